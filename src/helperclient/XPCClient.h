#pragma once

#include "helperclient/XPCClientProtocol.h"

#include <QThread>

class XPCConnection;

// The app's connection to the wake helper over the system bus. Calls return at once:
// the bus work runs on the connection's own thread, where the reply callback is
// called too (callers move to the main queue themselves). A request that fails
// because the helper was ending (another session's close, a crash) is sent once
// more, which starts a fresh helper. A request that cannot be delivered, or is
// refused, prints "Error during remote connection:  <error>" and its callback is
// never called. Creating the client does not contact the helper; destroying it
// after close waits a moment at most for the helper to act on it.
class XPCClient : public XPCClientProtocol {
public:
    XPCClient();
    ~XPCClient() override;
    XPCClient(const XPCClient&) = delete;
    XPCClient& operator=(const XPCClient&) = delete;

    void HelperSetWakeupTime(const QString& wakeTime, std::function<void(const QString&)> reply) override;
    void close() override;

private:
    QThread m_thread;
    XPCConnection* m_connection = nullptr; // lives on m_thread
};
