#pragma once

#include "platform/CupsPrintSystem.h"

// What the CUPS module (cups.so, the only part of the app that links libcups) does for
// CupsPrintSystem. Each call runs on the calling thread against the server that thread
// names now (CUPS_SERVER, client.conf, else the local scheduler), on the thread's kept
// connection. Nothing returned may point into the module: it may be unloaded once idle.
class CupsCalls {
public:
    virtual CupsPrintSystem::Destinations destinations(int timeoutMilliseconds) = 0;
    virtual CupsPrintSystem::QueueState queueState(const QString& queue, int timeoutMilliseconds) = 0;
    virtual CupsPrintSystem::Submission submitPdf(const QString& queue, const QByteArray& pdf, const QString& title,
        const CupsPrintSystem::Options& options, int timeoutMilliseconds)
        = 0;
    virtual CupsPrintSystem::JobStatus jobStatus(int jobId, int timeoutMilliseconds) = 0;
    virtual std::optional<QString> cancelJob(int jobId, int timeoutMilliseconds) = 0;
    virtual QString serverName() = 0;
    // Closes the calling thread's kept connection.
    virtual void closeConnection() = 0;

protected:
    ~CupsCalls() = default;
};

// The module's one entry point; the version in its name keeps a stale module from
// being used with another build's interface.
#define INKOVARA_CUPS_CALLS_SYMBOL "inkovara_cups_calls_1"
using CupsCallsEntry = CupsCalls* (*)();
