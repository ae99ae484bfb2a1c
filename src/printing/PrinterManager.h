#pragma once

#include "platform/CupsPrintSystem.h"
#include "printing/PrintError.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class PdfDocument;
class PdfFileChooser;

// The app's only contact with the print system (CUPS): lists the printers and picks
// one (an Epson first), remembers which PDF is the test page, and prints it with no
// dialog.
class PrinterManager : public QObject {
    Q_OBJECT
public:
    struct PrintOutcome {
        std::optional<PrintError> error; // nothing on success
        QString fileName;
        bool succeeded() const { return !error.has_value(); }
    };

    explicit PrinterManager(QObject* parent = nullptr);
    ~PrinterManager() override;

    std::optional<QString> selectedPrinter() const;
    void setSelectedPrinter(const std::optional<QString>& name);
    QStringList availablePrinters() const;
    std::optional<QString> customPDFPath() const;
    void setCustomPDFPath(const std::optional<QString>& path);

    void updatePrinterList();
    std::optional<PdfDocument> loadTestPagePDF() const;
    // "default file", or the custom PDF's file name.
    QString testPageFileName() const;
    // Synchronous; never shows a dialog.
    PrintOutcome printTestPage();
    PrintOutcome printPDF(const PdfDocument& document, const QString& fileName);

    // Shows the PDF chooser; a choice becomes the custom page at once.
    void selectCustomPDF();
    void saveCustomPDFPath();
    void loadCustomPDFPath();
    // The CUPS job options stored under "SavedPrintInfo" (a JSON object of option name
    // to text), or nothing when absent, empty or unreadable.
    std::optional<CupsPrintSystem::Options> loadPrintSettings() const;

    // The views hand in their chooser; without one selectCustomPDF does nothing.
    void setFileChooser(PdfFileChooser* chooser);

    static inline const QString customPDFPathKey = QStringLiteral("CustomPDFPath");
    static inline const QString printInfoKey = QStringLiteral("SavedPrintInfo");

Q_SIGNALS:
    void selectedPrinterChanged();
    void availablePrintersChanged();
    void customPDFPathChanged();
    // Tells the views a job is being handed to the print system (and when it is done).
    void printingStarted();
    void printingFinished();

private:
    // Nothing when CUPS accepted the job, else the reason it did not.
    std::optional<QString> submit(const PdfDocument& document);

    CupsPrintSystem m_printSystem;
    std::optional<QString> m_selectedPrinter;
    QStringList m_availablePrinters;
    std::optional<QString> m_customPDFPath;
    PdfFileChooser* m_fileChooser = nullptr;
};
