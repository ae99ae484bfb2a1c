/*
 * Keeps one running instance per profile. claim takes a lock file in a private runtime folder and,
 * when it wins, listen opens a local socket next to it. When the lock is held by another process,
 * handOver sends "show\n" to that socket and expects "ok\n" back. The lock and socket names share
 * a key hashed from the config and data folders, so starts with other settings run side by side.
 * The server answers each complete request on its own connection and raises activationRequested.
 */
#include "app/SingleInstance.h"

#include "platform/Console.h"
#include "platform/PrivateFile.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Both messages end in a newline, which is how each side knows the other has finished.
const QByteArray showRequest = QByteArrayLiteral("show\n");
const QByteArray acknowledgement = QByteArrayLiteral("ok\n");

// The session's runtime folder when it is a private folder of ours; otherwise a
// private folder of ours under the temporary folder.
QString privateRuntimeFolder()
{
    // lstat does not follow links, so a link to a folder is refused. The folder must belong to the
    // effective user and grant nothing to group or others.
    auto isPrivateFolder = [](const QString& path) {
        struct stat info { };
        return !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode)
            && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
    };
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (isPrivateFolder(runtime))
        return runtime;
    const QString fallback = QDir(QDir::tempPath()).filePath(QStringLiteral("inkovara-%1").arg(::geteuid()));
    QString error;
    PrivateFile::makeFolder(fallback, &error);
    // The creation result is not relied on: the folder is checked again, and an empty string tells
    // claim there is no private place.
    return isPrivateFolder(fallback) ? fallback : QString();
}

// Instances that share the settings and the data folder are the same instance.
QString profileKey()
{
    // The NUL separator keeps "a"+"bc" and "ab"+"c" apart. The key is the first 16 hex digits of
    // the SHA-256, that is, 64 bits.
    const QByteArray profile = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toUtf8() + '\0'
        + QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(profile, QCryptographicHash::Sha256).toHex().left(16));
}

} // namespace

SingleInstance::SingleInstance(QObject* parent)
    : QObject(parent)
    , m_folder(privateRuntimeFolder())
    , m_key(profileKey())
{
}

SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close();
}

QString SingleInstance::lockPath() const
{
    return QDir(m_folder).filePath(QStringLiteral("inkovara-%1.lock").arg(m_key));
}

QString SingleInstance::socketPath() const
{
    return QDir(m_folder).filePath(QStringLiteral("inkovara-%1.socket").arg(m_key));
}

SingleInstance::Role SingleInstance::claim(int waitMs)
{
    if (m_folder.isEmpty()) {
        // No private place for the lock: run rather than refuse to start.
        Console::print(QStringLiteral("[启动] No private runtime folder; not checking for another instance"));
        return Role::primary;
    }
    m_lock = std::make_unique<QLockFile>(lockPath());
    // Only a lock whose process is gone is stale, however old it is.
    m_lock->setStaleLockTime(0);
    // Each round tries the lock without waiting, then a hand-over, then sleeps 100 ms. A hand-over
    // is tried at least once even when waitMs is 0.
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        if (m_lock->tryLock(0)) {
            listen();
            return Role::primary;
        }
        // Any error other than a held lock, such as a folder that cannot be written, leaves this
        // start primary with neither lock nor server.
        if (m_lock->error() != QLockFile::LockFailedError) {
            Console::print(QStringLiteral("[启动] Cannot take the instance lock; not checking for another instance"));
            return Role::primary;
        }
        // The holder may still be starting and not listen yet.
        if (handOver()) {
            Console::print(
                QStringLiteral("[启动] Inkovara is already running; its popover was opened and this start ends"));
            return Role::handedOver;
        }
        if (deadline.hasExpired()) {
            Console::print(QStringLiteral("[启动] Inkovara is already running but does not answer; this start ends"));
            return Role::unanswered;
        }
        QThread::msleep(100);
    }
}

bool SingleInstance::handOver()
{
    QLocalSocket socket;
    socket.connectToServer(socketPath());
    if (!socket.waitForConnected(1000))
        return false;
    socket.write(showRequest);
    if (!socket.waitForBytesWritten(1000))
        return false;
    QByteArray answer;
    // Reads until a newline arrives or 2 s pass with nothing new. The whole answer must be exactly
    // "ok\n"; any extra byte counts as a failed hand-over.
    while (!answer.contains('\n') && socket.waitForReadyRead(2000))
        answer += socket.readAll();
    return answer == acknowledgement;
}

void SingleInstance::listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket left by a killed instance: ours to replace, as we hold the lock.
    QLocalServer::removeServer(socketPath());
    if (!m_server->listen(socketPath())) {
        Console::print(QStringLiteral("[启动] Later starts cannot reach this instance: ") + m_server->errorString());
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        // Each connection keeps the bytes received so far in a property. More than 64 bytes aborts
        // it, a request without a newline waits for more, and any complete request other than
        // "show\n" is closed without an answer.
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                QByteArray request = socket->property("inkovaraRequest").toByteArray() + socket->readAll();
                if (request.size() > 64) {
                    socket->abort();
                    return;
                }
                socket->setProperty("inkovaraRequest", request);
                if (!request.contains('\n'))
                    return;
                if (request == showRequest) {
                    socket->write(acknowledgement);
                    Q_EMIT activationRequested();
                }
                socket->disconnectFromServer();
            });
        }
    });
}
