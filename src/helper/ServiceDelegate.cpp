/*
 * Judges each incoming bus call by the caller's credentials. shouldAccept asks the bus daemon for
 * the sender's uid and pid and applies the per-uid call count first. It then requires the
 * process's /proc executable to equal the configured path and /proc/PID to still be owned by that
 * uid. Refusals are logged with whatever was learned, and the first acceptance of each sender is
 * logged once.
 */
#include "helper/ServiceDelegate.h"

#include "helper/HelperLog.h"

#include <QDBusReply>
#include <QFile>
#include <QVariantMap>

#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Caller {
    uint uid = 0;
    uint pid = 0;
};

std::optional<Caller> askBus(const QDBusConnection& connection, const QString& sender)
{
    QDBusMessage query = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
        QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus"),
        QStringLiteral("GetConnectionCredentials"));
    query << sender;
    // This is a blocking call to the bus daemon. A failed reply, or a map missing either key,
    // leaves the caller unknown.
    const QDBusReply<QVariantMap> reply = connection.call(query);
    if (!reply.isValid())
        return std::nullopt;
    const QVariantMap credentials = reply.value();
    if (!credentials.contains(QStringLiteral("UnixUserID")) || !credentials.contains(QStringLiteral("ProcessID")))
        return std::nullopt;
    return Caller { credentials.value(QStringLiteral("UnixUserID")).toUInt(),
        credentials.value(QStringLiteral("ProcessID")).toUInt() };
}

QString executableOf(uint pid)
{
    const QByteArray link = "/proc/" + QByteArray::number(pid) + "/exe";
    char target[4096];
    const ssize_t length = ::readlink(link.constData(), target, sizeof target);
    // A failed readlink, or one that fills the whole buffer so the path may be cut off, yields an
    // empty path, which never matches.
    if (length <= 0 || length == static_cast<ssize_t>(sizeof target))
        return {};
    return QFile::decodeName(QByteArray(target, length));
}

// A pid that was reused by another user's process since the call was sent.
bool belongsTo(uint pid, uint uid)
{
    struct stat info { };
    const QByteArray path = "/proc/" + QByteArray::number(pid);
    return ::stat(path.constData(), &info) == 0 && info.st_uid == uid;
}

} // namespace

ServiceDelegate::ServiceDelegate(QString clientExecutable, const StateFolder* state)
    : m_clientExecutable(std::move(clientExecutable))
    , m_rate(state)
{
}

ServiceDelegate::Decision ServiceDelegate::shouldAccept(const QDBusConnection& connection, const QDBusMessage& call)
{
    const QString sender = call.service();
    const std::optional<Caller> caller = askBus(connection, sender);
    // Only a known caller is counted. An unknown one falls through to the refusal below with uid
    // 0.
    if (caller && !m_rate.admit(caller->uid)) {
        if (m_rate.firstRefusal(caller->uid))
            HelperLog::log(
                QStringLiteral("XPCDemo Listener refuses calls for a while: more than ten a second from uid %1")
                    .arg(caller->uid));
        return { Decision::Kind::tooManyCalls, caller->uid };
    }
    QString executable;
    bool accepted = false;
    if (caller) {
        executable = executableOf(caller->pid);
        // A replaced binary reads "<path> (deleted)" and no longer counts as the app.
        accepted
            = !m_clientExecutable.isEmpty() && executable == m_clientExecutable && belongsTo(caller->pid, caller->uid);
    }
    if (!accepted) {
        HelperLog::log(QStringLiteral("XPCDemo Listener refused a caller: ") + HelperLog::value(sender)
            + (caller ? QStringLiteral(", uid = %1, pid = %2, executable = ").arg(caller->uid).arg(caller->pid)
                        + (executable.isEmpty() ? QStringLiteral("unknown") : HelperLog::value(executable))
                      : QStringLiteral(", credentials unknown")));
        return { Decision::Kind::refused, caller ? caller->uid : 0 };
    }
    // Once more than 1000 senders have been recorded, the set is emptied all at once, so a sender
    // seen before may log "triggered" a second time.
    if (!m_accepted.contains(sender)) {
        // Bounded: one entry per bus connection ever seen is small, but not unlimited.
        if (m_accepted.size() > 1000)
            m_accepted.clear();
        m_accepted.insert(sender);
        HelperLog::log(QStringLiteral("XPCDemo Listener triggered"));
    }
    // caller is set here, because accepted can only be true when it was.
    return { Decision::Kind::accepted, caller->uid };
}
