#pragma once

#include "platform/CupsPrintSystem.h"
#include "printing/PrinterManager.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QTimer>

// One print from the printer check to its outcome: make sure a printer is chosen (the
// printers are listed again once when none is, or when the chosen queue is gone), check
// that the queue can print, send the document, then follow the job until CUPS completes
// it. A job that ends otherwise, is held or stopped, or does not complete in time is a
// failure; one that is left waiting is cancelled so its page does not come out days later.
class PrintRun : public QObject {
    Q_OBJECT
public:
    PrintRun(PrinterManager* manager, const PdfDocument& document, const QString& fileName,
        PrinterManager::PrintDone done, PrinterManager::JobAccepted accepted = {});
    // Follows a job sent earlier (by a run of the app that has ended) to its outcome;
    // `timeoutSeconds` is what is left of its time to complete.
    PrintRun(PrinterManager* manager, const QString& queue, int jobId, const QString& fileName, int timeoutSeconds,
        PrinterManager::PrintDone done);

    void start();

private:
    void choosePrinter();
    void checkQueue(const QString& queue);
    void onQueueState(const QString& queue, const CupsPrintSystem::QueueState& state);
    void submit(const QString& queue);
    void poll();
    void onJobStatus(const CupsPrintSystem::JobStatus& status);
    void cancelAndFail(const PrintError::Reason& reason);
    // Lists the printers again, once per print; false when that was done already.
    bool relistThen(void (PrintRun::*next)());
    void succeed();
    void fail(const PrintError& error);
    void finish(const PrinterManager::PrintOutcome& outcome);
    PrintError::Reason jobDescription(const CupsPrintSystem::JobStatus& status) const;

    PrinterManager* m_manager;
    CupsWorker::Hold m_hold; // the module stays loaded from the start to the outcome
    QByteArray m_pdf;
    QString m_title;
    QString m_fileName;
    PrinterManager::PrintDone m_done;
    PrinterManager::JobAccepted m_accepted;
    bool m_following = false;
    bool m_relisted = false;
    bool m_started = false;
    QString m_queue;
    int m_jobId = 0;
    int m_timeoutSeconds = 0;
    QDeadlineTimer m_deadline;
    QTimer m_pollTimer;
    int m_pollInterval = 0;
};
