#pragma once

#include "schedule/AppContext.h"

// The application delegate as the schedule sees it, with each part set by the test.
class TestAppContext : public AppContext {
public:
    HumidityService* fetcher() const override { return m_fetcher; }
    LogManager* logManager() const override { return m_logManager; }
    XPCClientProtocol* xpcClient() const override { return m_xpcClient; }

    void setFetcher(HumidityService* fetcher) { m_fetcher = fetcher; }
    void setLogManager(LogManager* logManager) { m_logManager = logManager; }
    void setXpcClient(XPCClientProtocol* client) { m_xpcClient = client; }

private:
    HumidityService* m_fetcher = nullptr;
    LogManager* m_logManager = nullptr;
    XPCClientProtocol* m_xpcClient = nullptr;
};
