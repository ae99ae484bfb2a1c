#pragma once

#include "helperclient/XPCClientProtocol.h"

// A helper connection that does nothing: no request leaves, no reply comes.
class MockedXPCCLient : public XPCClientProtocol {
public:
    void HelperSetWakeupTime(const QString& wakeTime, std::function<void(const QString&)> reply) override;
    void close() override;
};
