#pragma once

#include <QString>

#include <optional>

class CupsCalls;

// The CUPS module (cups.so): loaded by the first thread that needs it and counted per
// thread. A thread that leases it lets go once it has ended (libcups frees its
// per-thread data when a thread ends, which it cannot do once unloaded); the module is
// unloaded when no lease is left, but only the first time: each unload leaves libcups's
// own data behind (its thread keys, avahi, nss: about 100 KB), so from the second load
// on (the first print after the launch's printer listing) it stays for the rest of the
// process. Any other thread's first call keeps it too.
class CupsModule {
public:
    // The module's calls for this thread, loading the module when it is not yet loaded;
    // nullptr (with `error` for the user) when it cannot be loaded. Tried again next call.
    static CupsCalls* calls(QString* error);
    // That text: "Unable to load the print module: " and the loader's reason.
    static QString loadFailure(const QString& reason);
    // The loader's reason within such a text; nothing for any other text.
    static std::optional<QString> loadFailureReason(const QString& error);

    // Marks the calling thread as one whose loads are let go once it has ended.
    static void beginLease();
    // Before the leasing thread ends: closes its connection. True when it loaded the
    // module, which then needs one release() after the thread has ended.
    static bool endLease();
    // From another thread, once the leasing thread has ended.
    static void release();

    // Times the module was loaded in this process.
    static int loadCount();
    // After this many unloads the module stays.
    static constexpr int defaultUnloadLimit = 1;
    static void setUnloadLimitForTesting(int limit);
};
