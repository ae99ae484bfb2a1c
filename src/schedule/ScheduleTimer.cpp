#include "schedule/ScheduleManager.h"

#include "helperclient/XPCClientProtocol.h"
#include "platform/Analytics.h"
#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/MainQueue.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "platform/WallClockTimer.h"
#include "printing/PrinterManager.h"
#include "printlog/LogManager.h"
#include "schedule/AppContext.h"
#include "schedule/PendingPrint.h"
#include "shared/WakeTime.h"

#include <algorithm>

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QTimeZone>

namespace {

// The stored in-flight record, when it is the one of this fired moment.
std::optional<PendingPrint> pendingOf(qint64 firedAt)
{
    std::optional<PendingPrint> stored = PendingPrint::load();
    if (stored && stored->firedAt != firedAt)
        return std::nullopt;
    return stored;
}

} // namespace

void ScheduleManager::setupTimer()
{
    Console::print(QStringLiteral("setupTimer called"));
    if (!m_nextPrintDate || hasFired(*m_nextPrintDate)) {
        const quint64 switchOffs = m_switchOffs;
        queue([this, switchOffs] {
            if (m_switchOffs != switchOffs)
                return;
            calculateNextPrintDate([this, switchOffs] {
                if (m_switchOffs == switchOffs)
                    setupTimerInternal();
            });
        });
        return;
    }
    setupTimerInternal();
}

void ScheduleManager::setupTimerInternal()
{
    Console::print(QStringLiteral("setupTimerInternal called"));
    if (!m_nextPrintDate || hasFired(*m_nextPrintDate)) {
        Console::print(QStringLiteral("Error: Failed to calculate next print date"));
        return;
    }
    cancelTimer();

    const QDateTime date = *m_nextPrintDate;
    // Whole seconds, truncated toward zero (integer division does exactly that).
    const qint64 deadline = date.toMSecsSinceEpoch() / 1000;
    m_armedDeadline = deadline;
    m_timer = std::make_unique<WallClockTimer>();
    // Queued: the check may re-arm, which replaces the timer that tells of the change.
    connect(m_timer.get(), &WallClockTimer::clockChanged, this, &ScheduleManager::replanIfTooFarAhead,
        Qt::QueuedConnection);
    m_timer->schedule(deadline, [this] { timerFired(); });
    Console::print(QStringLiteral("Timer set to fire at wall time: ") + Console::date(date));
    if (m_printerManager)
        m_printerManager->expectPrintAt(date);

    scheduleHelperWakeup(date);
}

void ScheduleManager::scheduleHelperWakeup(const QDateTime& date)
{
    const QDateTime wakeTime = date.isValid() ? date.addSecs(-10) : QDateTime();
    if (!wakeTime.isValid()) {
        Console::print(QStringLiteral("Error: Failed to calculate wakeup time"));
        return;
    }
    const QString text = WakeTime::format(wakeTime);
    Console::print(QStringLiteral("nextPrint time: ") + Console::date(date));
    Console::print(QStringLiteral("nextWakeup time: ") + Console::date(wakeTime));

    if (!m_appDelegate)
        return;
    XPCClientProtocol* client = m_appDelegate->xpcClient();
    if (!client)
        return;
    client->HelperSetWakeupTime(text, [](const QString& reply) {
        // The reply comes on the connection's thread.
        MainQueue::async([reply] { Console::print(QStringLiteral("HelperSetWakeupTime result: ") + reply); });
    });
}

bool ScheduleManager::hasFired(const QDateTime& date) const
{
    return m_firedDeadline && date.toMSecsSinceEpoch() / 1000 <= *m_firedDeadline;
}

void ScheduleManager::timerFired()
{
    Console::print(QStringLiteral("Timer fired at: ") + Console::date(Clock::now()));
    // This moment is spent, even when the date behind it lies a fraction of a second ahead.
    m_firedDeadline = std::max(m_firedDeadline.value_or(m_armedDeadline), m_armedDeadline);
    // On disk before anything is printed: a quit from here on must not fire it again.
    PendingPrint { *m_firedDeadline }.store();
    queue([this] { handleTimerFired(); });
}

void ScheduleManager::handleTimerFired(Done done)
{
    // The next date is planned from the moment the print has finished, and not at all
    // when the switch went off meanwhile.
    const quint64 switchOffs = m_switchOffs;
    const std::optional<qint64> firedAt = m_firedDeadline;
    auto replan = [this, done, switchOffs, firedAt] {
        if (m_switchOffs != switchOffs) {
            settlePendingPrint(firedAt);
            if (done)
                done();
            return;
        }
        calculateNextPrintDate([this, done, switchOffs, firedAt] {
            settlePendingPrint(firedAt);
            if (m_switchOffs == switchOffs)
                setupTimer();
            if (done)
                done();
        });
    };
    if (m_scheduleOption.type == ScheduleType::automatic && !shouldPrintBasedOnHumidity()) {
        replan();
        return;
    }
    doPrint(replan);
}

void ScheduleManager::doPrint(Done done)
{
    Analytics::logEvent(QStringLiteral("Inkovara_doPrint"), {});
    Console::print(QStringLiteral("doPrint called"));

    queue([this, done = std::move(done)] {
        const bool onMainThread = QThread::currentThread() == QCoreApplication::instance()->thread();
        Console::print(QStringLiteral("Is executing on main thread: ") + Console::boolean(onMainThread));
        if (!m_printerManager)
            m_printerManager = new PrinterManager(this);
        if (!m_printerManager) {
            Console::print(QStringLiteral("No printer manager available"));
            if (done)
                done();
            return;
        }
        // The printer is named once the printers have been listed (at start the first
        // listing may still be under way), so the line names the one the job goes to.
        QPointer<ScheduleManager> self(this);
        m_printerManager->whenPrintersListed([self, done] {
            if (self)
                self->printOnSelectedPrinter(done);
        });
    });
}

void ScheduleManager::printOnSelectedPrinter(Done done)
{
    Console::print(
        QStringLiteral("Selected printer: ") + m_printerManager->selectedPrinter().value_or(QStringLiteral("nil")));
    Analytics::logEvent(QStringLiteral("Inkovara_printPageBySchedule"), {});

    // The result counts, and is posted, only once the job has completed (or failed).
    // A print of a fired moment keeps its record up to date on disk, so that a quit
    // while it is followed leaves the next start its job to follow.
    std::optional<PendingPrint> pending;
    if (m_firedDeadline) {
        pending = pendingOf(*m_firedDeadline);
        if (pending && !pending->printStarted()) {
            pending->fileName = m_printerManager->testPageFileName();
            pending->store();
        } else {
            pending.reset();
        }
    }
    QPointer<ScheduleManager> self(this);
    auto accepted = [pending](const QString& queue, int jobId) {
        if (!pending || !pendingOf(pending->firedAt))
            return;
        PendingPrint sent = *pending;
        sent.queue = queue;
        sent.jobId = jobId;
        sent.acceptedAt = Clock::now().toSecsSinceEpoch();
        sent.store();
        Console::print(QStringLiteral("Scheduled print sent as job %1 on \"%2\"; following it until it ends")
                           .arg(jobId)
                           .arg(queue));
    };
    auto finished = [self, done, pending](const PrinterManager::PrintOutcome& outcome) {
        if (!self)
            return;
        self->reportPrintResult(pending ? std::optional<qint64>(pending->firedAt) : std::nullopt, outcome.fileName,
            outcome.error ? std::optional<QString>(outcome.error->resultDescription()) : std::nullopt);
        if (done)
            done();
    };
    // The page goes to CUPS only once its in-flight record is on disk: a crash after
    // the send must find it there, or the next start would print the moment again.
    UserDefaults::standard().whenWritten([self, finished, accepted] {
        if (self)
            self->m_printerManager->printTestPage(finished, accepted);
    });
}

void ScheduleManager::settlePendingPrint(std::optional<qint64> firedAt)
{
    // Once the next date is planned, a firing that sent nothing (no print was due, or
    // the switch went off) is over. One whose page went out stays until its outcome is
    // on disk.
    if (!firedAt)
        return;
    const std::optional<PendingPrint> pending = pendingOf(*firedAt);
    if (pending && !pending->printStarted())
        PendingPrint::clear();
}

void ScheduleManager::reportPrintResult(
    std::optional<qint64> firedAt, const QString& fileName, const std::optional<QString>& failure)
{
    // The record's moment, to the millisecond, is kept with the in-flight entry before
    // the post, so a later start can find out whether the record reached the file.
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(Clock::now().toMSecsSinceEpoch(), QTimeZone::utc());
    QString text;
    if (!failure) {
        Console::print(QStringLiteral("Print file [") + fileName + QStringLiteral("] result: success"));
        UserDefaults::standard().setDate(DefaultsKey::lastSuccessfulPrintDate, at);
        Console::print(QStringLiteral("已保存成功打印时间到 UserDefaults"));
        text = QStringLiteral("Success printed: ") + fileName;
    } else {
        Console::print(QStringLiteral("Print file [") + fileName + QStringLiteral("] result: failed - ") + *failure);
        text = QStringLiteral("Failed to print: ") + fileName + QStringLiteral(": ") + *failure;
    }
    std::optional<PendingPrint> pending = firedAt ? pendingOf(*firedAt) : std::nullopt;
    if (pending) {
        pending->result = text;
        pending->resultAt = at.toMSecsSinceEpoch();
        pending->store();
    }
    postResultText(text, at);
    if (pending)
        clearOnceLogged(pending->firedAt);
}

void ScheduleManager::postResultText(const QString& text, const QDateTime& at)
{
    NotificationCenter::defaultCenter().post(NotificationName::printResult, text, { { LogManager::timestampKey, at } });
}

void ScheduleManager::clearOnceLogged(qint64 firedAt)
{
    LogManager* log = m_appDelegate ? m_appDelegate->logManager() : nullptr;
    if (!log) {
        // No log to wait for: the outcome went to whoever listens.
        PendingPrint::clear(firedAt);
        return;
    }
    // A failed save keeps the entry: the next start logs the outcome unless the file has it.
    log->whenWritten([firedAt](bool written) {
        if (written)
            PendingPrint::clear(firedAt);
    });
}
