#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

class ElidedLabel;
class GreyableButton;
class LogManager;
class PrinterManager;
class QComboBox;
class QLabel;
class QPushButton;
class QTimer;
class QtPdfFileChooser;
class ScheduleManager;
class SheetHost;
class SwitchToggle;
class UpdaterManager;

// The popover's content: printer and test page, the automatic-print switch, the
// schedule editor, the print log, Print Now, and a footer with the language list, the
// update check, the help sheet and Exit. It keeps no data of its own: everything is
// read from the managers and written through them.
//
// "languageChanged" builds the whole content again (every text looked up anew);
// "etaCalculated" builds only the place of the next-print card again.
class MenuBarView : public QWidget {
    Q_OBJECT
public:
    enum class Sheet { none, scheduleConfig, logs, languageSelector, help };
    // What the Print Now button shows: its title, the job on its way, then the outcome
    // for a few seconds.
    enum class PrintNowState { idle, sending, printing, succeeded, failed };

    // The tray app builds its controls only when the popover first opens: most sessions
    // never open it, and building them loads the fonts and most of the widget code.
    enum class Building { now, whenShown };

    MenuBarView(PrinterManager* printerManager, ScheduleManager* scheduleManager, LogManager* logManager,
        UpdaterManager* updaterManager, QWidget* parent = nullptr, Building building = Building::now);
    ~MenuBarView() override;

    // Sheets and the file chooser cover this view's window unless another is given.
    void setSheetParent(QWidget* window);
    SheetHost* sheetHost() const { return m_sheets; }
    Sheet shownSheet() const { return m_shownSheet; }
    PrintNowState printNowState() const { return m_printNowState; }
    // A print is on its way (from Print Now or the schedule): Print Now takes no click.
    bool isPrintNowBusy() const;

    // The current build of the content and of the card's place (replaced on rebuild).
    QWidget* content() const { return m_content; }
    // Builds the controls (in the in-app language's direction and font) if not yet built.
    void ensureContent();
    QWidget* cardPlace() const { return m_cardPlace; }

    void showScheduleConfig();
    void showLogs();
    void showLanguageSelector();
    void showHelpView();
    void printNow();
    void clearCustomPDF();

private:
    void rebuildContent();
    QWidget* buildContent();
    QWidget* buildPrinterSection(QWidget* parent);
    QWidget* buildPrintFileSection(QWidget* parent);
    QWidget* buildAutoPrintRow(QWidget* parent);
    QWidget* buildScheduleAndLogsRow(QWidget* parent);
    QWidget* buildPrintNowButton(QWidget* parent);
    QWidget* buildMenuFooter(QWidget* parent);
    QWidget* makeCardPlace(QWidget* parent);
    void rebuildCardPlace();

    void updatePrinterPicker();
    void updateFileRow();
    void updateSwitch();
    void updatePrintNow();
    void setPrintNowState(PrintNowState state, const QString& detail = {});
    template <typename View> void presentSheet(Sheet sheet, View* view);

    QPointer<PrinterManager> m_printerManager;
    QPointer<ScheduleManager> m_scheduleManager;
    QPointer<LogManager> m_logManager;
    QPointer<UpdaterManager> m_updaterManager;

    SheetHost* m_sheets;
    std::unique_ptr<QtPdfFileChooser> m_fileChooser;
    Sheet m_shownSheet = Sheet::none;
    int m_printsInFlight = 0; // Print Now and scheduled prints
    PrintNowState m_printNowState = PrintNowState::idle;
    QString m_printNowDetail; // why the last Print Now failed, in the in-app language
    QTimer* m_outcomeTimer;

    // Parts of the current content.
    QWidget* m_content = nullptr;
    QComboBox* m_printerPicker = nullptr;
    QLabel* m_defaultPageLabel = nullptr;
    ElidedLabel* m_fileNameLabel = nullptr;
    QPushButton* m_selectButton = nullptr;
    QPushButton* m_clearButton = nullptr;
    SwitchToggle* m_switch = nullptr;
    QWidget* m_cardPlace = nullptr;
    GreyableButton* m_printNowButton = nullptr;
    QLabel* m_printOutcomeLabel = nullptr;
};
