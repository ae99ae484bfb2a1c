#include "ui/MenuBarView.h"

#include "localization/LocalizationManager.h"
#include "platform/Analytics.h"
#include "platform/Console.h"
#include "platform/NotificationCenter.h"
#include "platform/StringFormat.h"
#include "printing/PrinterManager.h"
#include "printlog/LogManager.h"
#include "schedule/ScheduleManager.h"
#include "ui/HelpView.h"
#include "ui/LanguageSelectorView.h"
#include "ui/LogView.h"
#include "ui/QtPdfFileChooser.h"
#include "ui/ScheduleConfigView.h"
#include "ui/popup/LanguageDirection.h"
#include "ui/popup/SheetHost.h"
#include "ui/popup/SheetWindow.h"
#include "ui/widgets/ElidedLabel.h"
#include "ui/widgets/GreyableButton.h"
#include "ui/widgets/SwitchToggle.h"
#include "ui/widgets/ViewStyle.h"
#include "update/UpdaterManager.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// How long Print Now shows the outcome before it reads "Print Now" again.
constexpr int outcomeShownMs = 8000;

// A text of the app's own words in the in-app language. The loader's reason for a print
// module that would not load is a path and English words: in a right-to-left language it
// is isolated, or the path's leading slash and its colon land on the wrong side.
QString inAppText(const QString& key)
{
    const LocalizationManager& localization = LocalizationManager::shared();
    QString text = localization.localizedString(key, QString());
    if (key == QLatin1String("Unable to load the print module: %@") && localization.isRightToLeft())
        text.replace(QLatin1String("%@"), QStringLiteral("\u2068%@\u2069"));
    return text;
}

// The outcome line of a failed Print Now: the reason itself (the printer's or the
// job's state), not the generic error text; the log keeps both.
QString failureLine(const PrintError& error)
{
    auto localized = [](const char* key) {
        return LocalizationManager::shared().localizedString(QString::fromUtf8(key), QString());
    };
    switch (error.kind()) {
    case PrintError::Kind::noPrinterSelected:
        return localized("printer_error_no_printer_selected");
    case PrintError::Kind::pdfLoadFailed:
        return localized("printer_error_pdf_load_failed");
    case PrintError::Kind::printOperationFailed:
        break;
    }
    // The app's own words of the reason in the in-app language; CUPS's stay as they came.
    const QString reason
        = error.reason().isEmpty() ? localized("printer_operation_failed_unknown") : error.reason(inAppText);
    return StringFormat::format(localized("printer_error_print_operation_failed"), { reason });
}

// Why no print can work at all (the print module would not load), in the in-app
// language around the loader's own text; empty while the module is in order.
QString printModuleLine(const PrinterManager& printerManager)
{
    const QString error = printerManager.printModuleError();
    if (error.isEmpty())
        return {};
    return PrintError::printOperationFailed(error).reason(inAppText);
}

} // namespace

MenuBarView::MenuBarView(PrinterManager* printerManager, ScheduleManager* scheduleManager, LogManager* logManager,
    UpdaterManager* updaterManager, QWidget* parent, Building building)
    : QWidget(parent)
    , m_printerManager(printerManager)
    , m_scheduleManager(scheduleManager)
    , m_logManager(logManager)
    , m_updaterManager(updaterManager)
    , m_sheets(new SheetHost(this))
    , m_fileChooser(std::make_unique<QtPdfFileChooser>(m_sheets,
          [this]() -> std::optional<QString> {
              return m_printerManager ? m_printerManager->customPDFPath() : std::nullopt;
          }))
    , m_outcomeTimer(new QTimer(this))
{
    setFixedWidth(300);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    connect(m_sheets, &SheetHost::dismissed, this, [this] { m_shownSheet = Sheet::none; });
    m_printerManager->setFileChooser(m_fileChooser.get());

    connect(m_printerManager, &PrinterManager::availablePrintersChanged, this, &MenuBarView::updatePrinterPicker);
    connect(m_printerManager, &PrinterManager::selectedPrinterChanged, this, [this] {
        updatePrinterPicker();
        updatePrintNow();
    });
    connect(m_printerManager, &PrinterManager::customPDFPathChanged, this, &MenuBarView::updateFileRow);
    connect(m_printerManager, &PrinterManager::printModuleErrorChanged, this, &MenuBarView::updatePrintNow);
    connect(m_printerManager, &PrinterManager::printingStarted, this, [this] {
        ++m_printsInFlight;
        updatePrintNow();
    });
    connect(m_printerManager, &PrinterManager::printJobAccepted, this, [this] {
        if (m_printNowState == PrintNowState::sending)
            setPrintNowState(PrintNowState::printing);
    });
    connect(m_printerManager, &PrinterManager::printingFinished, this, [this] {
        m_printsInFlight = std::max(m_printsInFlight - 1, 0);
        updatePrintNow();
    });
    m_outcomeTimer->setSingleShot(true);
    m_outcomeTimer->setInterval(outcomeShownMs);
    connect(m_outcomeTimer, &QTimer::timeout, this, [this] { setPrintNowState(PrintNowState::idle); });
    connect(m_scheduleManager, &ScheduleManager::isEnabledChanged, this, [this] {
        updateSwitch();
        rebuildCardPlace();
    });

    NotificationCenter& center = NotificationCenter::defaultCenter();
    center.addObserver(NotificationName::languageChanged, this, [this](const Notification&) {
        if (!m_content)
            return; // the first build takes the new language
        LanguageDirection::apply();
        rebuildContent();
    });
    center.addObserver(NotificationName::etaCalculated, this, [this](const Notification&) {
        rebuildCardPlace();
        Console::print(QStringLiteral("✅ 收到ETA计算完成通知，仅刷新ETA相关部分"));
    });

    if (building == Building::now)
        ensureContent();
}

MenuBarView::~MenuBarView()
{
    if (m_printerManager)
        m_printerManager->setFileChooser(nullptr);
}

void MenuBarView::setSheetParent(QWidget* window)
{
    m_sheets->setHostWindow(window);
}

void MenuBarView::ensureContent()
{
    if (m_content)
        return;
    LanguageDirection::apply();
    rebuildContent();
}

void MenuBarView::rebuildContent()
{
    QWidget* old = m_content;
    setFont(ViewStyle::bodyFont()); // in the font of the language's script
    m_content = buildContent();
    if (old) {
        delete layout()->replaceWidget(old, m_content);
        old->hide();
        // Deleted later: the rebuild may come from inside one of its buttons' handlers.
        old->deleteLater();
    } else {
        layout()->addWidget(m_content);
    }
    updatePrinterPicker();
    updateFileRow();
    updateSwitch();
    updatePrintNow();
}

void MenuBarView::updatePrinterPicker()
{
    if (!m_printerPicker)
        return;
    const QSignalBlocker blocker(m_printerPicker);
    const QStringList printers = m_printerManager->availablePrinters();
    m_printerPicker->clear();
    m_printerPicker->addItems(printers);
    // No selection, or a name that is not listed, shows no row as selected.
    const std::optional<QString> selected = m_printerManager->selectedPrinter();
    m_printerPicker->setCurrentIndex(selected ? static_cast<int>(printers.indexOf(*selected)) : -1);
}

void MenuBarView::updateFileRow()
{
    if (!m_fileNameLabel)
        return;
    const std::optional<QString> path = m_printerManager->customPDFPath();
    m_defaultPageLabel->setVisible(!path);
    m_fileNameLabel->setVisible(path.has_value());
    m_fileNameLabel->setFullText(path ? QFileInfo(*path).fileName() : QString());
    m_clearButton->setVisible(path.has_value());
}

void MenuBarView::updateSwitch()
{
    if (m_switch)
        m_switch->setChecked(m_scheduleManager->isEnabled());
}

bool MenuBarView::isPrintNowBusy() const
{
    return m_printsInFlight > 0 || m_printNowState == PrintNowState::sending
        || m_printNowState == PrintNowState::printing;
}

void MenuBarView::updatePrintNow()
{
    if (!m_printNowButton)
        return;
    // Busy, the button stays enabled but inert and drawn greyed: a disabled button
    // would hand the keyboard on to the footer, where the next Space opens a sheet.
    const bool busy = isPrintNowBusy();
    m_printNowButton->setEnabled(m_printerManager->selectedPrinter().has_value());
    m_printNowButton->setGreyed(busy);
    const char* title = "Print Now";
    switch (m_printNowState) {
    case PrintNowState::idle:
        break;
    case PrintNowState::sending:
        title = "Sending to printer\u2026";
        break;
    case PrintNowState::printing:
        title = "Printing\u2026";
        break;
    case PrintNowState::succeeded:
        title = "\u2713 Printed";
        break;
    case PrintNowState::failed:
        title = "\u2717 Not printed";
        break;
    }
    m_printNowButton->setText(LocalizationManager::shared().localizedString(QString::fromUtf8(title), QString()));
    if (m_printOutcomeLabel) {
        // The outcome of the last Print Now, else why printing cannot work at all.
        const bool failed = m_printNowState == PrintNowState::failed && !m_printNowDetail.isEmpty();
        const QString line = failed ? m_printNowDetail : printModuleLine(*m_printerManager);
        m_printOutcomeLabel->setText(line);
        m_printOutcomeLabel->setVisible(!line.isEmpty());
    }
}

void MenuBarView::setPrintNowState(PrintNowState state, const QString& detail)
{
    m_printNowState = state;
    m_printNowDetail = detail;
    if (state == PrintNowState::succeeded || state == PrintNowState::failed)
        m_outcomeTimer->start();
    else
        m_outcomeTimer->stop();
    updatePrintNow();
}

template <typename View> void MenuBarView::presentSheet(Sheet sheet, View* view)
{
    if (m_sheets->present(view))
        m_shownSheet = sheet;
}

void MenuBarView::showScheduleConfig()
{
    QPointer<ScheduleManager> scheduleManager = m_scheduleManager;
    auto onSave = [scheduleManager](const ScheduleOption& option) {
        if (scheduleManager)
            scheduleManager->updateScheduleOption(option);
    };
    presentSheet(
        Sheet::scheduleConfig, new ScheduleConfigView(m_scheduleManager->scheduleOption(), onSave, m_scheduleManager));
}

void MenuBarView::showLogs()
{
    // Opened just after start, the sheet waits for the file rather than show it empty.
    m_logManager->waitUntilLoaded();
    presentSheet(Sheet::logs, new LogView(m_logManager->logs()));
}

void MenuBarView::showLanguageSelector()
{
    presentSheet(Sheet::languageSelector, new LanguageSelectorView);
}

void MenuBarView::showHelpView()
{
    presentSheet(Sheet::help, new HelpView(m_updaterManager));
}

void MenuBarView::clearCustomPDF()
{
    const bool hadFocus = m_clearButton && m_clearButton->hasFocus();
    m_printerManager->setCustomPDFPath(std::nullopt);
    m_printerManager->saveCustomPDFPath();
    // The hidden Clear button would hand the keyboard on to the switch, where a stray
    // Space turns automatic printing off: it goes back to "Select" instead.
    if (m_selectButton && (hadFocus || !focusWidget() || focusWidget() == m_switch))
        m_selectButton->setFocus(Qt::OtherFocusReason);
}

void MenuBarView::printNow()
{
    if (isPrintNowBusy())
        return;
    Analytics::logEvent(QStringLiteral("Inkovara_printPageByPrintNowButton"), {});
    setPrintNowState(PrintNowState::sending);
    // The outcome comes once the job has completed, or failed; the popover stays free.
    m_printerManager->printTestPage([self = QPointer<MenuBarView>(this)](const PrinterManager::PrintOutcome& outcome) {
        const QString& fileName = outcome.fileName;
        if (outcome.succeeded()) {
            Console::print(QStringLiteral("Print file [") + fileName + QStringLiteral("] result: success"));
            NotificationCenter::defaultCenter().post(
                NotificationName::printResult, QStringLiteral("Success printed: ") + fileName);
        } else {
            const QString description = outcome.error->resultDescription();
            Console::print(
                QStringLiteral("Print file [") + fileName + QStringLiteral("] result: failed - ") + description);
            NotificationCenter::defaultCenter().post(NotificationName::printResult,
                QStringLiteral("Failed to print: ") + fileName + QStringLiteral(": ") + description);
        }
        if (self) {
            self->setPrintNowState(outcome.succeeded() ? PrintNowState::succeeded : PrintNowState::failed,
                outcome.error ? failureLine(*outcome.error) : QString());
        }
    });
}
