/*
 * Forwards each print-system request to the CUPS module's calls for the calling thread, with the
 * timeout fixed at construction. When the module cannot load, each request returns a default
 * result carrying the load error: a failed queue lookup, job id 0, an unknown job status, or the
 * error as cancelJob's reason.
 */
#include "platform/CupsPrintSystem.h"

#include "platform/CupsCalls.h"
#include "platform/CupsModule.h"

CupsPrintSystem::CupsPrintSystem(int timeoutMilliseconds)
    : m_timeout(timeoutMilliseconds)
{
}

CupsPrintSystem::Destinations CupsPrintSystem::destinations() const
{
    Destinations result;
    if (CupsCalls* calls = CupsModule::calls(&result.error))
        return calls->destinations(m_timeout);
    // Only destinations marks a module failure apart from an ordinary server error.
    result.moduleFailed = true;
    return result;
}

CupsPrintSystem::QueueState CupsPrintSystem::queueState(const QString& queue) const
{
    QueueState result;
    if (CupsCalls* calls = CupsModule::calls(&result.error))
        return calls->queueState(queue, m_timeout);
    return result;
}

CupsPrintSystem::Submission CupsPrintSystem::submitPdf(
    const QString& queue, const QByteArray& pdf, const QString& title, const Options& options) const
{
    Submission result;
    if (CupsCalls* calls = CupsModule::calls(&result.error))
        return calls->submitPdf(queue, pdf, cleanJobName(title), options, m_timeout);
    return result;
}

CupsPrintSystem::JobStatus CupsPrintSystem::jobStatus(int jobId) const
{
    JobStatus result;
    if (CupsCalls* calls = CupsModule::calls(&result.error))
        return calls->jobStatus(jobId, m_timeout);
    return result;
}

std::optional<QString> CupsPrintSystem::cancelJob(int jobId) const
{
    QString error;
    if (CupsCalls* calls = CupsModule::calls(&error))
        return calls->cancelJob(jobId, m_timeout);
    // A load failure comes back as the reason the job was not cancelled.
    return error;
}

QString CupsPrintSystem::serverName() const
{
    QString error;
    CupsCalls* calls = CupsModule::calls(&error);
    // The load error is dropped here; an empty name is the only sign of failure.
    return calls ? calls->serverName() : QString();
}

// IPP's printer-state and job-state values.
QString CupsPrintSystem::stateName(int state)
{
    // Any value other than 3, 4 or 5 comes back as its decimal number, so 6 gives "6".
    switch (state) {
    case 3:
        return QStringLiteral("idle");
    case 4:
        return QStringLiteral("processing");
    case 5:
        return QStringLiteral("stopped");
    }
    return QString::number(state);
}

QString CupsPrintSystem::jobStateName(int state)
{
    // Only 3 to 9 have names; the default 0 of an unfilled JobStatus gives "0".
    switch (state) {
    case 3:
        return QStringLiteral("pending");
    case 4:
        return QStringLiteral("held");
    case 5:
        return QStringLiteral("processing");
    case 6:
        return QStringLiteral("stopped");
    case 7:
        return QStringLiteral("canceled");
    case 8:
        return QStringLiteral("aborted");
    case 9:
        return QStringLiteral("completed");
    }
    return QString::number(state);
}

QString CupsPrintSystem::cleanJobName(const QString& name)
{
    QString clean = name;
    for (QChar& character : clean) {
        // Other_Control is Unicode category Cc (C0 controls, DEL and C1 controls); format
        // characters such as bidi marks stay. Each UTF-16 unit is swapped for one blank, so the
        // length is unchanged.
        if (character.category() == QChar::Other_Control)
            character = QLatin1Char(' ');
    }
    return clean;
}
