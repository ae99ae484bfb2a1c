#pragma once

#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <optional>
#include <sys/types.h>

class Popover;
class PrinterManager;
class QProcess;
class ScheduleManager;

// Notices that the app's own executable was replaced on disk (a package upgrade, a
// rebuild) and restarts into the new one at a quiet moment: no print in flight, the
// popover closed, and the next planned print not about to fire. The old binary no
// longer counts as the app for the wake helper, so without this the wakes stop.
// The restart is the normal way out (everything is saved, the lock is released),
// then the same process runs the new executable with the same arguments; all state
// is in the settings and the log, so the new run carries on from it.
//
// Only a file that has stopped changing and that answers the check option is run:
// a half-written or broken upgrade leaves this run going on the old code, and it
// tries again at the next change of the file or after a growing pause. Nothing
// polls while the folder is quiet: its changes come from the kernel.
class UpgradeRestarter : public QObject {
    Q_OBJECT
public:
    UpgradeRestarter(
        PrinterManager* printerManager, ScheduleManager* scheduleManager, Popover* popover, QObject* parent = nullptr);
    ~UpgradeRestarter() override;

    // Run with this as its only argument, the executable answers with answerCheck().
    static constexpr const char* checkOption = "--check-executable";
    // Prints "Inkovara <version> (<build>), Qt <version>" and returns 0. Touches no
    // display, lock, settings or log, so a candidate binary can prove it starts.
    static int answerCheck();

Q_SIGNALS:
    // Sent just before the app quits to restart.
    void restarting();

private:
    // What tells one file at the path from another, or from itself mid-write.
    struct FileState {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        qint64 modifiedNs = 0;
        bool operator==(const FileState&) const = default;
    };
    enum class Phase { idle, settling, waitingForQuiet, checking, confirming, restarting };

    static QByteArray describe(const FileState& state);
    std::optional<FileState> stateOnDisk() const;
    bool isRunningFile(const FileState& state) const;
    void changed();
    void settle();
    void sample();
    void proceed();
    bool isQuiet() const;
    void waitForQuiet();
    void startCheck();
    void checkEnded(const QString& failure);
    void fail(const QString& reason);
    void restart();

    QString m_path;
    std::optional<FileState> m_running;
    QPointer<PrinterManager> m_printerManager;
    QPointer<ScheduleManager> m_scheduleManager;
    QPointer<Popover> m_popover;
    int m_printsInFlight = 0;
    Phase m_phase = Phase::idle;
    QFileSystemWatcher m_watcher;
    QTimer m_sampler; // only while the file settles
    QElapsedTimer m_unchangedFor;
    std::optional<FileState> m_seen; // last state sampled
    std::optional<FileState> m_checked; // the state that answered the check
    std::optional<FileState> m_failed; // the state that last failed it
    int m_failures = 0;
    QTimer m_retry; // back-off after a failed check
    QTimer m_quietWait; // the next print's window has passed
    QTimer m_checkTimeout;
    QProcess* m_check = nullptr;
    QByteArray m_answer;
};
