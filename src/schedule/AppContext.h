#pragma once

class HumidityService;
class LogManager;
class XPCClientProtocol;

// What the schedule reaches through the application delegate, which implements this.
// Each may be absent (not yet created, or not available on this machine).
class AppContext {
public:
    virtual ~AppContext() = default;

    virtual HumidityService* fetcher() const = 0;
    virtual LogManager* logManager() const = 0;
    virtual XPCClientProtocol* xpcClient() const = 0;
};
