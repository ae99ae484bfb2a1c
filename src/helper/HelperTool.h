#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <optional>

#include <memory>

class DemoService;
class ServiceDelegate;
class WakeScheduler;

// The helper program: start-up lines, the heartbeat, and the service on the system
// bus. Runs until a caller sends close (exit status 0).
class HelperTool : public QObject {
    Q_OBJECT
public:
    struct Options {
        QString rtcWakealarm; // for tests: this file and the RTC backend
        QString clientExecutable; // for tests: the executable that counts as the app
        int systemdTimeoutMs = 0; // for tests: how long systemd may take; 0: the default
    };
    // Nothing when the arguments are not understood; *error says why.
    static std::optional<Options> parseArguments(const QStringList& arguments, QString* error);

    // Where the installation records the application's executable: beside the helper.
    static QString clientRecordPath(const QString& helperPath);

    explicit HelperTool(Options options);
    ~HelperTool() override;

    // False when the bus or the name cannot be had; the reason is logged.
    bool start();

private:
    void heartbeat();
    void quit();

    Options m_options;
    QTimer m_heartbeat;
    std::unique_ptr<ServiceDelegate> m_delegate;
    std::unique_ptr<WakeScheduler> m_scheduler;
    std::unique_ptr<DemoService> m_service;
};
