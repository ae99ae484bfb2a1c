#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <optional>

#include <memory>

class DemoService;
class ServiceDelegate;
class StateFolder;
class WakeScheduler;

// The helper program: start-up lines, the heartbeat, and the service on the system
// bus. Runs until a caller sends close, or SIGTERM or SIGINT arrives (exit status 0);
// it ends only once every request it has taken is answered and the follow-up
// calls to the wake backend are done, and (RTC) once no later wake still waits
// for the armed alarm to pass.
class HelperTool : public QObject {
    Q_OBJECT
public:
    struct Options {
        QString rtcWakealarm; // for tests: this file and the RTC backend
        QString clientExecutable; // for tests: the executable that counts as the app
        int systemdTimeoutMs = 0; // for tests: how long systemd may take; 0: the default
        QString stateDirectory; // for tests: in place of the folder under /run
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
    void finishWhenIdle();
    bool watchSignals();

    Options m_options;
    QTimer m_heartbeat;
    // After the name is given back: calls already on their way here are still served.
    QTimer m_drain;
    bool m_closing = false;
    bool m_nameReleased = false;
    std::unique_ptr<StateFolder> m_state;
    std::unique_ptr<ServiceDelegate> m_delegate;
    std::unique_ptr<WakeScheduler> m_scheduler;
    std::unique_ptr<DemoService> m_service;
};
