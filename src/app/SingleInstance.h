#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLockFile;

// One instance per user session and profile: the first start holds a lock file and
// listens on a local socket in the user's runtime folder; a later start finds the
// lock held, asks the first instance to show itself and ends. A lock left by a
// killed instance names a dead process and is taken over.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Role {
        primary, // this process is the one instance
        handedOver, // another instance runs and was asked to show itself
        unanswered, // another instance holds the lock but never answered
    };

    explicit SingleInstance(QObject* parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock or hands over; waits up to waitMs for an instance that is
    // still starting to listen. Prints one console line unless primary.
    Role claim(int waitMs = 10000);

    QString lockPath() const;
    QString socketPath() const;

Q_SIGNALS:
    // A later start asked this instance to show itself.
    void activationRequested();

private:
    bool handOver();
    void listen();

    QString m_folder;
    QString m_key;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
};
