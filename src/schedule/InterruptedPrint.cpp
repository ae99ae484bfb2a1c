#include "schedule/ScheduleManager.h"

#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/UserDefaults.h"
#include "printing/PrintError.h"
#include "printing/PrinterManager.h"
#include "printlog/LogManager.h"
#include "schedule/AppContext.h"
#include "schedule/PendingPrint.h"

#include <QPointer>
#include <QTimeZone>

#include <algorithm>

void ScheduleManager::resumeInterruptedPrint()
{
    bool corrupt = false;
    const std::optional<PendingPrint> pending = PendingPrint::load(&corrupt);
    if (corrupt) {
        // It can only be there because a date fired: one that has passed may have given
        // its page already, so it is not fired again.
        Console::print(QStringLiteral("The stored scheduled print in flight could not be read; it is dropped"));
        PendingPrint::clear();
        if (m_nextPrintDate && *m_nextPrintDate <= Clock::now()) {
            m_nextPrintDate.reset();
            UserDefaults::standard().remove(nextPrintDateKey);
        }
        return;
    }
    if (!pending)
        return;
    const QString moment = Console::date(QDateTime::fromSecsSinceEpoch(pending->firedAt, QTimeZone::utc()));
    if (!pending->printStarted()) {
        // Nothing was sent for it (the app was killed right after the timer fired): the
        // stored date fires again, which can give no second page.
        Console::print(QStringLiteral("The scheduled print of ") + moment
            + QStringLiteral(" ended before anything was sent; it is made now"));
        PendingPrint::clear();
        return;
    }
    // Its page may be out: a stored date that is still the fired one is spent, and the
    // next one is planned afresh, after that moment unless it fired under a clock far
    // ahead.
    if (m_nextPrintDate && m_nextPrintDate->toMSecsSinceEpoch() / 1000 <= pending->firedAt) {
        m_nextPrintDate.reset();
        UserDefaults::standard().remove(nextPrintDateKey);
    }
    if (countsAsRecorded(*pending, loggedMoment()))
        m_firedDeadline = pending->firedAt;
    if (pending->reported && !pending->hasResult()) {
        // Left by an older version, which posted the outcome without keeping it.
        PendingPrint::clear();
        return;
    }
    // The log must be read before it can tell whether the outcome already reached it.
    queue([this, pending = *pending] {
        LogManager* log = m_appDelegate ? m_appDelegate->logManager() : nullptr;
        QPointer<ScheduleManager> self(this);
        auto followUp = [self, pending] {
            if (self)
                self->followUpInterruptedPrint(pending);
        };
        if (log)
            log->afterLoad(followUp);
        else
            followUp();
    });
}

void ScheduleManager::followUpInterruptedPrint(const PendingPrint& pending)
{
    const QString moment = Console::date(QDateTime::fromSecsSinceEpoch(pending.firedAt, QTimeZone::utc()));
    if (pending.hasResult()) {
        const QDateTime at = QDateTime::fromMSecsSinceEpoch(pending.resultAt, QTimeZone::utc());
        LogManager* log = m_appDelegate ? m_appDelegate->logManager() : nullptr;
        if (log && log->holdsRecord(pending.result, at)) {
            PendingPrint::clear(pending.firedAt);
            return;
        }
        Console::print(QStringLiteral("The outcome of the scheduled print of ") + moment
            + QStringLiteral(" was not in the log when the app last ended; it is logged now"));
        postResultText(pending.result, at);
        clearOnceLogged(pending.firedAt);
        return;
    }

    if (!pending.hasJob()) {
        // The page may or may not have reached the print system: printing it again
        // could give two pages, so the outcome is logged as unknown.
        reportPrintResult(pending.firedAt, pending.fileName,
            PrintError::printOperationFailed(
                QStringLiteral("The app ended before the print system confirmed the job; its outcome is unknown"))
                .resultDescription());
        return;
    }

    if (!m_printerManager)
        m_printerManager = new PrinterManager(this);
    // Values were checked when read; a clock that is behind gives no more than the limit.
    const qint64 limit = static_cast<qint64>(m_printerManager->jobTimeoutSeconds());
    const qint64 left = std::clamp<qint64>(pending.acceptedAt + limit - Clock::now().toSecsSinceEpoch(), 0, limit);
    Console::print(QStringLiteral("Following scheduled print job %1 on \"%2\" of %3, sent before the app last ended")
                       .arg(pending.jobId)
                       .arg(pending.queue, moment));
    QPointer<ScheduleManager> self(this);
    const qint64 firedAt = pending.firedAt;
    m_printerManager->followJob(pending.queue, pending.jobId, pending.fileName, static_cast<int>(left),
        [self, firedAt](const PrinterManager::PrintOutcome& outcome) {
            if (!self)
                return;
            self->reportPrintResult(firedAt, outcome.fileName,
                outcome.error ? std::optional<QString>(outcome.error->resultDescription()) : std::nullopt);
        });
}
