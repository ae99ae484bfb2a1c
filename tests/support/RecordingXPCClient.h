#pragma once

#include "helperclient/XPCClientProtocol.h"

#include <QStringList>

#include <thread>

// Stands for the privileged helper this machine cannot run yet: records each wake
// time and answers from another thread, as a real connection does.
class RecordingXPCClient : public XPCClientProtocol {
public:
    void HelperSetWakeupTime(const QString& wakeTime, std::function<void(const QString&)> reply) override
    {
        m_wakeTimes.append(wakeTime);
        const QString answer = m_reply;
        std::thread connectionThread([reply = std::move(reply), answer] { reply(answer); });
        connectionThread.join();
    }
    void close() override { ++m_closeCount; }

    void setReply(const QString& reply) { m_reply = reply; }
    QStringList wakeTimes() const { return m_wakeTimes; }
    int closeCount() const { return m_closeCount; }

private:
    QString m_reply = QStringLiteral("Wakeup time set");
    QStringList m_wakeTimes;
    int m_closeCount = 0;
};
