// What the private cupsd's queues hold, read with libcups; apart from CupsServer.cpp so
// a test that never reads them does not load libcups (the app loads it in a module).
#include "support/CupsServer.h"

#include <QDeadlineTimer>
#include <QThread>

#include <cups/cups.h>

#include <algorithm>

// Opens a fresh connection to this server's socket on each call, with a 5 s timeout, and closes it
// before returning. cupsGetJobs2 asks for every user's jobs in every state. Zero jobs can mean an
// empty queue or a failed request, so a zero count counts as failure only when the last status is
// above the OK range. The list is copied before it is freed, then sorted by job id.
std::optional<QList<CupsServer::Job>> CupsServer::jobs(const QString& name) const
{
    // A connection of our own: the process's default one may point elsewhere.
    http_t* http = httpConnect2(socketPath().toUtf8().constData(), ippPort(), nullptr, AF_UNSPEC,
        HTTP_ENCRYPTION_IF_REQUESTED, 1, 5000, nullptr);
    if (!http)
        return std::nullopt;
    cups_job_t* list = nullptr;
    const int count = cupsGetJobs2(http, &list, name.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
    const bool failed = count < 0 || (count == 0 && cupsLastError() > IPP_STATUS_OK_CONFLICTING);
    QList<Job> result;
    for (int i = 0; i < count; ++i)
        result.append({ list[i].id, static_cast<int>(list[i].state), QString::fromUtf8(list[i].title) });
    cupsFreeJobs(count, list);
    httpClose(http);
    if (failed)
        return std::nullopt;
    std::sort(result.begin(), result.end(), [](const Job& a, const Job& b) { return a.id < b.id; });
    return result;
}

// Returns zero both for an empty queue and for a server that cannot be asked.
int CupsServer::jobCount(const QString& name) const
{
    const auto list = jobs(name);
    return list ? static_cast<int>(list->size()) : 0;
}

// Watches the oldest job whose id is above the last one recorded for this queue, polling every 50
// ms. A completed job returns outputPath; canceled or any later state returns nothing. Both
// outcomes record the job, so the next call moves past it; a timeout records nothing. E.g. with
// jobs 3 and 4 after job 3 was waited for, only job 4 is watched.
std::optional<QString> CupsServer::waitForCompletedJob(const QString& name, int timeoutMs)
{
    const int after = m_lastWaitedJob.value(name, 0);
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (const auto list = jobs(name)) {
            const auto next
                = std::find_if(list->begin(), list->end(), [after](const Job& job) { return job.id > after; });
            if (next != list->end()) {
                if (next->state == IPP_JSTATE_COMPLETED) {
                    m_lastWaitedJob.insert(name, next->id);
                    return outputPath(name);
                }
                if (next->state >= IPP_JSTATE_CANCELED) {
                    m_lastWaitedJob.insert(name, next->id);
                    return std::nullopt;
                }
            }
        }
        QThread::msleep(50);
    }
    return std::nullopt;
}

// Empty when the server cannot be asked, like an empty queue.
QList<int> CupsServer::jobStates(const QString& name) const
{
    QList<int> states;
    for (const Job& job : jobs(name).value_or(QList<Job>()))
        states.append(job.state);
    return states;
}

QStringList CupsServer::jobTitles(const QString& name) const
{
    QStringList titles;
    for (const Job& job : jobs(name).value_or(QList<Job>()))
        titles.append(job.title);
    return titles;
}
