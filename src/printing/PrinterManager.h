#pragma once

#include "platform/CupsPrintSystem.h"
#include "platform/CupsWorker.h"
#include "platform/PdfDocument.h"
#include "printing/PrintError.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <optional>
#include <vector>

class PdfFileChooser;

// The app's only contact with the print system (CUPS): lists the printers and picks
// one (an Epson first), remembers which PDF is the test page, and prints it with no
// dialog. Every CUPS call runs on a worker thread; answers come back on the main queue.
// A print counts as a success only once CUPS reports the job completed.
class PrinterManager : public QObject {
    Q_OBJECT
public:
    struct PrintOutcome {
        std::optional<PrintError> error; // nothing on success
        QString fileName;
        bool succeeded() const { return !error.has_value(); }
    };

    using PrintDone = std::function<void(const PrintOutcome&)>;
    // The queue and the id of the job CUPS took, as soon as it took it.
    using JobAccepted = std::function<void(const QString& queue, int jobId)>;

    enum class Listing {
        atOnce, // the printers are asked for as the manager is made
        later, // its first line now, the question to CUPS once something needs the list
    };

    explicit PrinterManager(QObject* parent = nullptr, Listing listing = Listing::atOnce);
    ~PrinterManager() override;

    std::optional<QString> selectedPrinter() const;
    void setSelectedPrinter(const std::optional<QString>& name);
    // The user's pick: selected and kept for the next start.
    void choosePrinter(const QString& name);
    QStringList availablePrinters() const;
    std::optional<QString> customPDFPath() const;
    void setCustomPDFPath(const std::optional<QString>& path);

    // Asks CUPS for the printers; the list, its console lines and the choice follow
    // when the answer is in, then `done` runs.
    void updatePrinterList(std::function<void()> done = {});
    bool isUpdatingPrinterList() const { return m_listing; }
    // Why the last listing could not ask the print system at all ("Unable to load the
    // print module: <reason>"); empty once the module loads. The printer list is empty
    // then, and a print fails with this reason rather than for want of a printer.
    QString printModuleError() const { return m_printModuleError; }
    // Runs `done` once the printers have been listed at least once: at once when they
    // have and no listing is under way, else after the listing (asked for if it was not).
    void whenPrintersListed(std::function<void()> done);
    std::optional<PdfDocument> loadTestPagePDF() const;
    // "default file", or the custom PDF's file name.
    QString testPageFileName() const;
    // Never shows a dialog. `done` gets the outcome on the main thread, never before
    // this returns: success once the job has completed, else why it did not.
    void printTestPage(PrintDone done, JobAccepted accepted = {});
    void printPDF(const PdfDocument& document, const QString& fileName, PrintDone done, JobAccepted accepted = {});
    // Follows a job sent before (by an earlier run) until CUPS ends it or the seconds
    // left run out; a job CUPS no longer knows is a failure whose outcome is unknown.
    void followJob(const QString& queue, int jobId, const QString& fileName, int secondsLeft, PrintDone done);
    // A print is planned for `date`: the CUPS module is loaded a few seconds ahead and kept
    // until a print begins (or a while after the date, when none came), and the PDF module
    // with it, so that loading them does not delay the job.
    void expectPrintAt(const QDateTime& date);

    // Shows the PDF chooser; a choice becomes the custom page at once.
    void selectCustomPDF();
    void saveCustomPDFPath();
    void loadCustomPDFPath();
    // The CUPS job options stored under "SavedPrintInfo" (a JSON object of option name
    // to text), or nothing when absent, empty or unreadable.
    // Only options that describe how the page is laid out are taken; the others are
    // named in one console line and left out.
    std::optional<CupsPrintSystem::Options> loadPrintSettings() const;
    // How long a job may take to complete ("PrintJobTimeoutSeconds", default 15 min).
    int jobTimeoutSeconds() const;
    CupsWorker& worker() { return m_worker; }

    // The views hand in their chooser; without one selectCustomPDF does nothing.
    void setFileChooser(PdfFileChooser* chooser);

    static inline const QString customPDFPathKey = QStringLiteral("CustomPDFPath");
    static inline const QString printInfoKey = QStringLiteral("SavedPrintInfo");

Q_SIGNALS:
    void selectedPrinterChanged();
    void availablePrintersChanged();
    void customPDFPathChanged();
    void printerListUpdated();
    void printModuleErrorChanged();
    // Tells the views a job is being handed to the print system, that CUPS took it and
    // is printing it, and when its outcome is known.
    void printingStarted();
    void printJobAccepted();
    void printingFinished();

private:
    void askForPrinters();
    void showPrinterList(const CupsPrintSystem::Destinations& destinations);
    // The custom PDF when it opens, else the built-in page; read once (any thread).
    static std::optional<PdfDocument> openTestPage(
        const std::optional<QString>& customPath, const std::optional<QString>& builtInPath);

    void prepareForExpectedPrint();

    static constexpr int defaultJobTimeoutSeconds = 15 * 60;
    static constexpr qint64 prepareAheadMs = 3000;
    static constexpr qint64 prepareGraceMs = 5000;

    CupsWorker m_worker;
    QDateTime m_expectedPrint;
    QTimer m_prepareTimer;
    std::optional<CupsWorker::Hold> m_prepared;
    bool m_listing = false;
    bool m_asked = false; // the listing's call is with the worker
    bool m_listedOnce = false;
    std::vector<std::function<void()>> m_listed; // waiting for the listing in flight
    std::optional<QString> m_selectedPrinter;
    QStringList m_availablePrinters;
    QString m_printModuleError;
    std::optional<QString> m_customPDFPath;
    PdfFileChooser* m_fileChooser = nullptr;
};
