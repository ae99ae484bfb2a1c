/*
 * Keeps a single process-wide record of the dlopen'd CUPS module behind a mutex: its handle, its
 * entry object, its lease count, a pinned flag and load and unload counts. calls() caches the
 * entry object per thread, so later calls skip the lock. A thread's first call adds a lease if the
 * thread called beginLease(), and pins the module otherwise. endLease() closes the thread's
 * connection, and release() drops the lease, unloading only below the unload limit.
 */
#include "platform/CupsModule.h"

#include "platform/CupsCalls.h"
#include "platform/ModuleLocation.h"

#include <dlfcn.h>

#include <mutex>
#include <optional>
#include <utility>

namespace {

struct Loaded {
    std::mutex mutex;
    void* handle = nullptr;
    CupsCalls* calls = nullptr;
    int leases = 0;
    bool pinned = false;
    int loads = 0;
    int unloads = 0;
    int unloadLimit = CupsModule::defaultUnloadLimit;
};

Loaded& loaded()
{
    static Loaded instance;
    return instance;
}

const QLatin1String loadFailurePrefix("Unable to load the print module: ");

// Once set, calls() returns this without locking. endLease() clears it.
thread_local CupsCalls* threadCalls = nullptr;
thread_local bool threadLeases = false;

CupsCalls* loadLocked(Loaded& module, QString* error)
{
    if (module.calls)
        return module.calls;
    QString reason;
    if (const std::optional<QString> path = ModuleLocation::find(QStringLiteral("cups.so"), &reason)) {
        // A handle can outlive a failed symbol lookup once the unload limit is reached. It is then
        // reused rather than opened again, and loads is not counted twice.
        if (!module.handle) {
            module.handle = dlopen(path->toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
            if (module.handle)
                ++module.loads;
        }
        if (module.handle) {
            if (auto entry = reinterpret_cast<CupsCallsEntry>(dlsym(module.handle, INKOVARA_CUPS_CALLS_SYMBOL)))
                module.calls = entry();
        }
        if (!module.calls) {
            reason = QString::fromLocal8Bit(dlerror());
            // A module of another build is no use; it went in, so it counts as a load.
            if (module.handle && module.unloads < module.unloadLimit) {
                dlclose(std::exchange(module.handle, nullptr));
                ++module.unloads;
            }
        }
    }
    if (!module.calls)
        *error = CupsModule::loadFailure(reason);
    return module.calls;
}

} // namespace

CupsCalls* CupsModule::calls(QString* error)
{
    if (threadCalls)
        return threadCalls;
    Loaded& module = loaded();
    const std::lock_guard lock(module.mutex);
    CupsCalls* calls = loadLocked(module, error);
    if (!calls)
        return nullptr;
    // For a leasing thread, endLease() later returns true, and one release() undoes this
    // increment.
    if (threadLeases)
        ++module.leases;
    else
        module.pinned = true; // nobody can tell when this thread's libcups data is gone
    threadCalls = calls;
    return calls;
}

QString CupsModule::loadFailure(const QString& reason)
{
    return loadFailurePrefix + reason;
}

std::optional<QString> CupsModule::loadFailureReason(const QString& error)
{
    // Strips exactly what loadFailure added, so loadFailureReason(loadFailure(r)) gives back r.
    if (!error.startsWith(loadFailurePrefix))
        return std::nullopt;
    return error.mid(loadFailurePrefix.size());
}

void CupsModule::beginLease()
{
    threadLeases = true;
}

bool CupsModule::endLease()
{
    CupsCalls* calls = std::exchange(threadCalls, nullptr);
    if (calls)
        calls->closeConnection();
    return calls != nullptr;
}

void CupsModule::release()
{
    Loaded& module = loaded();
    const std::lock_guard lock(module.mutex);
    // The lease is decremented even when the module stays. With the default limit of 1, the first
    // drop to zero unloads and sets unloads to 1. After a reload, the next drop to zero finds
    // unloads >= limit and keeps the module. A pinned module is never unloaded.
    if (--module.leases > 0 || module.pinned || module.unloads >= module.unloadLimit || !module.handle)
        return;
    // Cleared before dlclose, so the next calls() loads again through loadLocked instead of using
    // an object inside the closed library.
    module.calls = nullptr;
    dlclose(std::exchange(module.handle, nullptr));
    ++module.unloads;
}

int CupsModule::loadCount()
{
    Loaded& module = loaded();
    const std::lock_guard lock(module.mutex);
    return module.loads;
}

void CupsModule::setUnloadLimitForTesting(int limit)
{
    Loaded& module = loaded();
    const std::lock_guard lock(module.mutex);
    module.unloadLimit = limit;
}
