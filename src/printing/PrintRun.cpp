/*
 * Carries out one print as a chain of asynchronous steps: choosePrinter, checkQueue, onQueueState
 * and submit, then poll and onJobStatus repeated until the job has an outcome. Each step runs its
 * blocking CUPS call on the manager's worker, and the answer comes back to a callback on this
 * object. Every path ends in finish, reached through succeed or fail, with cancelAndFail
 * cancelling the job first. finish reports once, releases the worker hold and deletes the run. A
 * run made to follow an earlier job skips the printer and queue checks and starts polling at once.
 */
#include "printing/PrintRun.h"

#include "platform/Bundle.h"
#include "platform/Console.h"
#include "platform/PdfDocument.h"
#include "platform/StringFormat.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// Polling starts at 100 ms and doubles after each answer, up to 2000 ms: 100, 200, 400, 800, 1600,
// 2000, 2000 and so on.
constexpr int firstPollMs = 100;
constexpr int longestPollMs = 2000;

QString resultText(const char* key)
{
    return Bundle::main().localizedString(QString::fromLatin1(key));
}

// Fitted to the page, portrait, centred, no margins.
CupsPrintSystem::Options defaultJobOptions()
{
    // These are only the base options: submit inserts the saved settings over them, so a saved key
    // with the same name replaces its default.
    return {
        { QStringLiteral("print-scaling"), QStringLiteral("fit") },
        { QStringLiteral("fit-to-page"), QStringLiteral("true") },
        { QStringLiteral("orientation-requested"), QStringLiteral("3") },
        { QStringLiteral("page-top"), QStringLiteral("0") },
        { QStringLiteral("page-bottom"), QStringLiteral("0") },
        { QStringLiteral("page-left"), QStringLiteral("0") },
        { QStringLiteral("page-right"), QStringLiteral("0") },
    };
}

using Reason = PrintError::Reason;

QVariant own(const QString& key, const QVariantList& arguments = {})
{
    return PrintError::own(key, arguments);
}

// CUPS's keywords as they came; "none" is the app's word.
QVariant listOrNone(const QStringList& keywords)
{
    // For example, {"media-empty", "offline"} becomes the single text "media-empty, offline",
    // which is not looked up; an empty list becomes the own word "none".
    return keywords.isEmpty() ? own(QStringLiteral("none")) : QVariant(keywords.join(QStringLiteral(", ")));
}

// A queue's state in the app's words, or its number when CUPS gives an unknown one.
QVariant queueStateWord(int state)
{
    switch (state) {
    case 3:
        return own(QStringLiteral("idle"));
    case 4:
        return own(QStringLiteral("processing"));
    case 5:
        return own(QStringLiteral("stopped"));
    }
    // A state outside 3 to 5 keeps the print system's own name for it, which is a plain text and
    // is never looked up.
    return CupsPrintSystem::stateName(state);
}

QVariant jobStateWord(int state)
{
    switch (state) {
    case 3:
        return own(QStringLiteral("pending"));
    case 4:
        return own(QStringLiteral("held"));
    case 5:
        return own(QStringLiteral("processing"));
    case 6:
        return own(QStringLiteral("stopped"));
    case 7:
        return own(QStringLiteral("canceled"));
    case 8:
        return own(QStringLiteral("aborted"));
    case 9:
        return own(QStringLiteral("completed"));
    }
    // As for queues, any job state outside 3 to 9 falls back to the print system's name, kept as
    // it came.
    return CupsPrintSystem::jobStateName(state);
}

} // namespace

PrintRun::PrintRun(PrinterManager* manager, const PdfDocument& document, const QString& fileName,
    PrinterManager::PrintDone done, PrinterManager::JobAccepted accepted)
    : QObject(manager)
    , m_manager(manager)
    , m_hold(manager->worker().hold())
    , m_pdf(document.data())
    , m_title(QFileInfo(document.path()).fileName())
    , m_fileName(fileName)
    , m_done(std::move(done))
    , m_accepted(std::move(accepted))
{
    // The timer is single-shot and is started again only after each answer arrives, so two status
    // queries never overlap.
    m_pollTimer.setSingleShot(true);
    connect(&m_pollTimer, &QTimer::timeout, this, &PrintRun::poll);
}

PrintRun::PrintRun(PrinterManager* manager, const QString& queue, int jobId, const QString& fileName,
    int timeoutSeconds, PrinterManager::PrintDone done)
    : QObject(manager)
    , m_manager(manager)
    , m_hold(manager->worker().hold())
    , m_fileName(fileName)
    , m_done(std::move(done))
    , m_following(true)
    , m_queue(queue)
    , m_jobId(jobId)
    , m_timeoutSeconds(manager->jobTimeoutSeconds())
    , m_deadline(std::chrono::seconds(std::max(timeoutSeconds, 0)))
    , m_pollInterval(firstPollMs)
{
    m_pollTimer.setSingleShot(true);
    connect(&m_pollTimer, &QTimer::timeout, this, &PrintRun::poll);
}

void PrintRun::start()
{
    // The first query is queued for the next turn of the main loop rather than made inside start.
    // The QPointer skips it if the run has been deleted in between.
    if (m_following) {
        // Asked once at once: the job may have ended while nobody followed it.
        MainQueue::async([self = QPointer<PrintRun>(this)] {
            if (self)
                self->poll();
        });
        return;
    }
    // A listing still under way (at start, say) is waited for before a printer is checked.
    if (m_manager->isUpdatingPrinterList())
        m_manager->updatePrinterList([this] { choosePrinter(); });
    else
        MainQueue::async([self = QPointer<PrintRun>(this)] {
            if (self)
                self->choosePrinter();
        });
}

bool PrintRun::relistThen(void (PrintRun::*next)())
{
    // At most one relisting per run: a printer that is still missing afterwards ends in failure
    // instead of a loop.
    if (m_relisted)
        return false;
    // The list may be stale: cupsd was not up at start, or a printer came later.
    m_relisted = true;
    QPointer<PrintRun> self(this);
    // The run can be deleted before the listing answers; the QPointer turns the continuation into
    // nothing in that case.
    m_manager->updatePrinterList([self, next] {
        if (self)
            (self->*next)();
    });
    return true;
}

void PrintRun::choosePrinter()
{
    const std::optional<QString> selected = m_manager->selectedPrinter();
    if (!selected || selected->isEmpty()) {
        // The first time no printer is selected, the list is refreshed and this method runs again.
        // The second time the code falls through to report the failure.
        if (relistThen(&PrintRun::choosePrinter))
            return;
        // No printers because the print system cannot be reached at all: that is the reason.
        if (const QString moduleError = m_manager->printModuleError(); !moduleError.isEmpty()) {
            fail(PrintError::printOperationFailed(moduleError));
            return;
        }
        Console::print(resultText("printer_error_no_printer_selected"));
        finish({ PrintError::noPrinterSelected(), m_fileName });
        return;
    }
    // Re-entering after a relisting does not emit printingStarted twice; finish emits
    // printingFinished only when this flag is set, so the two signals stay paired.
    if (!m_started) {
        m_started = true;
        Q_EMIT m_manager->printingStarted();
    }
    checkQueue(*selected);
}

void PrintRun::checkQueue(const QString& queue)
{
    // The print system value is copied into the worker lambda, so the worker never reads this
    // object.
    const CupsPrintSystem printSystem;
    m_manager->worker().run<CupsPrintSystem::QueueState>(
        this, [printSystem, queue] { return printSystem.queueState(queue); },
        [this, queue](const CupsPrintSystem::QueueState& state) { onQueueState(queue, state); });
}

void PrintRun::onQueueState(const QString& queue, const CupsPrintSystem::QueueState& state)
{
    using Lookup = CupsPrintSystem::QueueState::Lookup;
    // A queue that has vanished triggers one relisting, after which choosePrinter runs again,
    // because the selection may have changed to another queue.
    if (state.lookup == Lookup::missing) {
        if (relistThen(&PrintRun::choosePrinter))
            return;
        fail(PrintError::printOperationFailed(
            Reason { own(QStringLiteral("The printer \"%@\" does not exist"), { queue }) }));
        return;
    }
    if (state.lookup == Lookup::failed) {
        fail(PrintError::printOperationFailed(state.error));
        return;
    }
    // A stopped queue would hold the job and a rejecting one refuse it; either way
    // nothing reaches paper, so it must not count as a success.
    if (state.stopped() || !state.acceptingJobs) {
        // The app's words go into the user's language; what CUPS says stays as it came.
        Reason reason { own(QStringLiteral("The printer \"%1$@\" is %2$@"), { queue, queueStateWord(state.state) }) };
        if (!state.acceptingJobs)
            reason << QStringLiteral(", ") << own(QStringLiteral("not accepting jobs"));
        if (!state.stateMessage.isEmpty())
            reason << QStringLiteral(": ") + state.stateMessage;
        reason << QStringLiteral(" (")
               << own(QStringLiteral("printer state reasons: %@"), { listOrNone(state.stateReasons) })
               << QStringLiteral(")");
        fail(PrintError::printOperationFailed(reason));
        return;
    }
    submit(queue);
}

void PrintRun::submit(const QString& queue)
{
    // The defaults go in first and the saved settings are inserted over them. loadPrintSettings
    // has already dropped every option that does not describe the page layout.
    CupsPrintSystem::Options options = defaultJobOptions();
    if (const auto saved = m_manager->loadPrintSettings()) {
        for (auto it = saved->cbegin(); it != saved->cend(); ++it)
            options.insert(it.key(), it.value());
    }
    m_queue = queue;
    // The timeout is read again at submit, so a value changed since the run began still applies.
    // m_queue is kept for the status and failure texts.
    m_timeoutSeconds = m_manager->jobTimeoutSeconds();
    const CupsPrintSystem printSystem;
    m_manager->worker().run<CupsPrintSystem::Submission>(
        this,
        [printSystem, queue, pdf = m_pdf, title = m_title, options] {
            return printSystem.submitPdf(queue, pdf, title, options);
        },
        [this](const CupsPrintSystem::Submission& submission) {
            if (!submission.accepted()) {
                fail(PrintError::printOperationFailed(submission.error));
                return;
            }
            m_jobId = submission.jobId;
            // The deadline starts when CUPS accepts the job, not when the run began, so checking
            // the printer and sending the file use none of the job's time.
            m_deadline = QDeadlineTimer(std::chrono::seconds(m_timeoutSeconds));
            m_pollInterval = firstPollMs;
            // The caller learns the queue and job id before the first poll.
            if (m_accepted)
                m_accepted(m_queue, m_jobId);
            Q_EMIT m_manager->printJobAccepted();
            m_pollTimer.start(m_pollInterval);
        });
}

void PrintRun::poll()
{
    const CupsPrintSystem printSystem;
    // The job id is copied, so the worker lambda reads no member of this object.
    const int jobId = m_jobId;
    m_manager->worker().run<CupsPrintSystem::JobStatus>(
        this, [printSystem, jobId] { return printSystem.jobStatus(jobId); },
        [this](const CupsPrintSystem::JobStatus& status) { onJobStatus(status); });
}

void PrintRun::onJobStatus(const CupsPrintSystem::JobStatus& status)
{
    // A job CUPS no longer knows cannot be cancelled, so the run fails at once without a cancel.
    if (status.missing) {
        fail(PrintError::printOperationFailed(Reason {
            own(QStringLiteral("Job %1$d on \"%2$@\" is no longer known to the print system; its outcome is unknown"),
                { m_jobId, m_queue }) }));
        return;
    }
    // The checks go in order: completed, then any other finished state, then waiting, then the
    // deadline. A status that is not known therefore fails only once the deadline has passed.
    if (status.known && status.completed()) {
        succeed();
        return;
    }
    if (status.known && status.finished()) {
        fail(PrintError::printOperationFailed(Reason { own(QStringLiteral("Job %1$d on \"%2$@\" was %3$@"),
                                                  { m_jobId, m_queue, jobStateWord(status.state) }) }
            + jobDescription(status)));
        return;
    }
    // Held or stopped: nothing will come out until someone steps in.
    if (status.known && status.waiting()) {
        // A held or stopped job is cancelled before failing, so it cannot print long after the run
        // has reported.
        cancelAndFail(Reason { own(QStringLiteral("Job %1$d on \"%2$@\" is %3$@"),
                          { m_jobId, m_queue, jobStateWord(status.state) }) }
            + jobDescription(status));
        return;
    }
    // The deadline is checked only after the job state. A job seen as completed at this answer
    // still succeeds even when the deadline has just passed.
    if (m_deadline.hasExpired()) {
        cancelAndFail(Reason { own(QStringLiteral("Job %1$d on \"%2$@\" did not complete within %3$d s"),
                          { m_jobId, m_queue, m_timeoutSeconds }) }
            + jobDescription(status));
        return;
    }
    // The timer is capped at what is left plus 1 ms, so the last query lands just after the
    // deadline. For example, with an interval of 2000 and 300 ms left, the timer is 301 ms, and
    // the next answer finds the deadline expired.
    m_pollInterval = std::min(m_pollInterval * 2, longestPollMs);
    const qint64 remaining = std::max<qint64>(m_deadline.remainingTime(), 0);
    m_pollTimer.start(static_cast<int>(std::min<qint64>(m_pollInterval, remaining + 1)));
}

PrintError::Reason PrintRun::jobDescription(const CupsPrintSystem::JobStatus& status) const
{
    // When the state could not be read, only the error text appears, inside parentheses.
    if (!status.known)
        return { QStringLiteral(" ("), own(QStringLiteral("job state unknown: %@"), { status.error }),
            QStringLiteral(")") };
    Reason details { QStringLiteral(" ("),
        own(QStringLiteral("job state: %1$@; job state reasons: %2$@; printer state reasons: %3$@"),
            { jobStateWord(status.state), listOrNone(status.reasons), listOrNone(status.printerReasons) }) };
    if (!status.printerMessage.isEmpty())
        details << QStringLiteral("; ") << own(QStringLiteral("printer message: %@"), { status.printerMessage });
    return details << QStringLiteral(")");
}

void PrintRun::cancelAndFail(const PrintError::Reason& reason)
{
    const CupsPrintSystem printSystem;
    const int jobId = m_jobId;
    m_manager->worker().run<std::optional<QString>>(
        this, [printSystem, jobId] { return printSystem.cancelJob(jobId); },
        [this, reason](const std::optional<QString>& error) {
            // The run fails in both cases; only the appended words differ: "; the job was
            // cancelled" or "; cancelling it failed: " followed by the error.
            const QVariant what = error ? own(QStringLiteral("cancelling it failed: %@"), { *error })
                                        : own(QStringLiteral("the job was cancelled"));
            fail(PrintError::printOperationFailed(reason + Reason { QStringLiteral("; "), what }));
        });
}

void PrintRun::succeed()
{
    Console::print(resultText("printer_operation_success"));
    finish({ std::nullopt, m_fileName });
}

void PrintRun::fail(const PrintError& error)
{
    // Kept in pieces, so the popover can show the reason in the in-app language.
    const PrintError failure = error.reason().isEmpty()
        ? PrintError::printOperationFailed(resultText("printer_operation_failed_unknown"))
        : error;
    // The log gets the English composition of the reason, not the looked-up one.
    Console::print(StringFormat::format(resultText("printer_error_print_operation_failed"), { failure.reason() }));
    finish({ failure, m_fileName });
}

void PrintRun::finish(const PrinterManager::PrintOutcome& outcome)
{
    if (m_started)
        Q_EMIT m_manager->printingFinished();
    // `done` is moved to a local, and the hold is released and deletion scheduled before the
    // callback runs. A print that `done` starts therefore finds this run already finished, and
    // deleteLater keeps the object alive until control returns to the event loop.
    const PrinterManager::PrintDone done = std::move(m_done);
    m_hold = {};
    deleteLater();
    if (done)
        done(outcome);
}
