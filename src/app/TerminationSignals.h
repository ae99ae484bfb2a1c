#pragma once

#include <QObject>

#include <memory>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP (logout, kill, Ctrl-C) into a normal quit of the
// event loop, so the termination steps run. The handler only writes a byte to a pipe;
// the rest happens on the main thread.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    // Catches the signals from now on, before there is an event loop to hear them: one
    // that comes meanwhile is kept in the pipe and reported once a TerminationSignals
    // exists and the loop runs. A signal before this call still ends the process.
    static bool catchSignals();

    // False when the pipe or the handlers could not be set up.
    bool isInstalled() const { return m_installed; }

Q_SIGNALS:
    void received(int signalNumber);

private:
    void readSignal();

    std::unique_ptr<QSocketNotifier> m_notifier;
    bool m_installed = false;
};
