#pragma once

#include "schedule/AppContext.h"

#include <QObject>

#include <memory>

class HumidityService;
class LogManager;
class Popover;
class PrinterManager;
class QThread;
class ScheduleManager;
class StatusItem;
class UpdaterManager;
class XPCClientProtocol;

// Builds and owns every long-lived object of the app at launch (managers, the popover
// with the main view, the status item) and runs the termination steps.
class AppDelegate : public QObject, public AppContext {
    Q_OBJECT
public:
    AppDelegate();
    ~AppDelegate() override;

    void applicationDidFinishLaunching();
    void togglePopover();
    void applicationWillTerminate();
    // The termination steps when the display server has gone: nothing is closed or
    // drawn on it; an open editor's change is saved directly.
    void applicationWillTerminateWithoutDisplay();
    // Still reading fonts after the termination steps gave up waiting for it.
    bool isReadingFonts() const;
    // Leaves the helper's bus now (after a close, once the helper acted on it or a
    // moment passed), for an end of the process that skips the destructors.
    void leaveHelperConnection();

    StatusItem* statusItem() const { return m_statusItem.get(); }
    Popover* popover() const { return m_popover.get(); }
    PrinterManager* printerManager() const { return m_printerManager.get(); }
    ScheduleManager* scheduleManager() const { return m_scheduleManager.get(); }
    UpdaterManager* updaterManager() const { return m_updaterManager.get(); }

    // AppContext
    HumidityService* fetcher() const override { return m_fetcher.get(); }
    LogManager* logManager() const override { return m_logManager.get(); }
    XPCClientProtocol* xpcClient() const override { return m_xpcClient.get(); }

    // The one place an exit runs what is still pending before the process ends: an
    // open editor's save, the re-plan, next date, log records and wake time it queued,
    // and CUPS calls under way (a job id still to be recorded). Bounded in time.
    enum class Display { present, gone };
    void finishPendingWork(Display display = Display::present);

private:
    void terminate(Display display);
    void printBundleVersion();
    void listPrintersOnceShown();

    std::unique_ptr<StatusItem> m_statusItem;
    std::unique_ptr<Popover> m_popover;
    std::unique_ptr<QThread> m_fontReader;
    std::unique_ptr<PrinterManager> m_printerManager;
    std::unique_ptr<ScheduleManager> m_scheduleManager;
    std::unique_ptr<LogManager> m_logManager;
    std::unique_ptr<XPCClientProtocol> m_xpcClient;
    std::unique_ptr<HumidityService> m_fetcher;
    std::unique_ptr<UpdaterManager> m_updaterManager;
    bool m_terminated = false;
};
