#include "schedule/ScheduleManager.h"

#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/UserDefaults.h"
#include "printing/PrintError.h"
#include "printing/PrinterManager.h"
#include "schedule/PendingPrint.h"

#include <QPointer>
#include <QTimeZone>

#include <algorithm>
#include <limits>

void ScheduleManager::resumeInterruptedPrint()
{
    const std::optional<PendingPrint> pending = PendingPrint::load();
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
    // Its page may be out: this moment is never fired again.
    m_firedDeadline = std::max(m_firedDeadline.value_or(pending->firedAt), pending->firedAt);
    if (pending->reported) {
        settlePendingPrint();
        return;
    }

    const qint64 firedAt = pending->firedAt;
    const QString fileName = pending->fileName;
    if (!pending->hasJob()) {
        // The page may or may not have reached the print system: printing it again
        // could give two pages, so the outcome is logged as unknown.
        queue([firedAt, fileName] {
            postPrintResult(fileName,
                PrintError::printOperationFailed(
                    QStringLiteral("The app ended before the print system confirmed the job; its outcome is unknown"))
                    .resultDescription());
            PendingPrint::markReported(firedAt);
            settlePendingPrint();
        });
        return;
    }

    if (!m_printerManager)
        m_printerManager = new PrinterManager(this);
    const qint64 limit = static_cast<qint64>(m_printerManager->jobTimeoutSeconds());
    const qint64 left = std::clamp<qint64>(
        pending->acceptedAt + limit - Clock::now().toSecsSinceEpoch(), 0, std::numeric_limits<int>::max());
    Console::print(QStringLiteral("Following scheduled print job %1 on \"%2\" of %3, sent before the app last ended")
                       .arg(pending->jobId)
                       .arg(pending->queue, moment));
    QPointer<ScheduleManager> self(this);
    m_printerManager->followJob(pending->queue, pending->jobId, fileName, static_cast<int>(left),
        [self, firedAt](const PrinterManager::PrintOutcome& outcome) {
            if (!self)
                return;
            postPrintResult(outcome.fileName,
                outcome.error ? std::optional<QString>(outcome.error->resultDescription()) : std::nullopt);
            PendingPrint::markReported(firedAt);
            settlePendingPrint();
        });
}
