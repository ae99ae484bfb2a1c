#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class Popover;
class PrinterManager;
class ScheduleManager;

// Notices that the app's own executable was replaced on disk (a package upgrade, a
// rebuild) and restarts into the new one at a quiet moment: no print in flight, the
// popover closed, and the next planned print not about to fire. The old binary no
// longer counts as the app for the wake helper, so without this the wakes stop.
// The restart is the normal way out (everything is saved, the lock is released),
// then the same process runs the new executable with the same arguments; all state
// is in the settings and the log, so the new run carries on from it.
class UpgradeRestarter : public QObject {
    Q_OBJECT
public:
    UpgradeRestarter(PrinterManager* printerManager, ScheduleManager* scheduleManager, Popover* popover,
        QObject* parent = nullptr);

    // Whether `path` now holds an executable other than the one running.
    static bool isReplaced(const QString& path);

Q_SIGNALS:
    // Sent just before the app quits to restart.
    void restarting();

private:
    void changed();
    void check();
    bool isQuiet() const;
    void restart();

    QString m_path;
    QPointer<PrinterManager> m_printerManager;
    QPointer<ScheduleManager> m_scheduleManager;
    QPointer<Popover> m_popover;
    int m_printsInFlight = 0;
    bool m_pending = false; // replaced; waiting for a quiet moment
    bool m_restarting = false;
    QFileSystemWatcher m_watcher;
    QTimer m_settle; // an upgrade writes several files: let it finish
    QTimer m_poll; // in case a change went unseen, and to retry when busy
};
