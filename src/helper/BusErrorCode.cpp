/*
 * Turns a D-Bus error name into a negative errno, so a failed bus call can be reported with the
 * same kind of code as a failed system call. One fixed table, built on the first call, holds the
 * standard freedesktop error names and three systemd manager ones. Any name not in the table gives
 * -EIO.
 */
#include "helper/BusErrorCode.h"

#include <QHash>

#include <cerrno>

int BusErrorCode::fromName(const QString& errorName)
{
    // The table is built once and kept for the life of the process. Several names share a code:
    // the three timeout names give ETIMEDOUT, the four unknown method, object, interface and
    // property names give EBADR, and the access and authentication names give EACCES.
    static const QHash<QString, int> codes {
        { QStringLiteral("org.freedesktop.DBus.Error.NoMemory"), ENOMEM },
        { QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown"), EHOSTUNREACH },
        { QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner"), ENXIO },
        { QStringLiteral("org.freedesktop.DBus.Error.NoReply"), ETIMEDOUT },
        { QStringLiteral("org.freedesktop.DBus.Error.Timeout"), ETIMEDOUT },
        { QStringLiteral("org.freedesktop.DBus.Error.TimedOut"), ETIMEDOUT },
        { QStringLiteral("org.freedesktop.DBus.Error.IOError"), EIO },
        { QStringLiteral("org.freedesktop.DBus.Error.NotSupported"), EOPNOTSUPP },
        { QStringLiteral("org.freedesktop.DBus.Error.LimitsExceeded"), ENOBUFS },
        { QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"), EACCES },
        { QStringLiteral("org.freedesktop.DBus.Error.AuthFailed"), EACCES },
        { QStringLiteral("org.freedesktop.DBus.Error.InteractiveAuthorizationRequired"), EACCES },
        { QStringLiteral("org.freedesktop.DBus.Error.NoServer"), EHOSTDOWN },
        { QStringLiteral("org.freedesktop.DBus.Error.Disconnected"), ECONNRESET },
        { QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"), EINVAL },
        { QStringLiteral("org.freedesktop.DBus.Error.InvalidSignature"), EINVAL },
        { QStringLiteral("org.freedesktop.DBus.Error.FileNotFound"), ENOENT },
        { QStringLiteral("org.freedesktop.DBus.Error.FileExists"), EEXIST },
        { QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"), EBADR },
        { QStringLiteral("org.freedesktop.DBus.Error.UnknownObject"), EBADR },
        { QStringLiteral("org.freedesktop.DBus.Error.UnknownInterface"), EBADR },
        { QStringLiteral("org.freedesktop.DBus.Error.UnknownProperty"), EBADR },
        { QStringLiteral("org.freedesktop.DBus.Error.PropertyReadOnly"), EROFS },
        { QStringLiteral("org.freedesktop.systemd1.UnitExists"), EEXIST },
        { QStringLiteral("org.freedesktop.systemd1.NoSuchUnit"), ENOENT },
        { QStringLiteral("org.freedesktop.systemd1.TransactionIsDestructive"), EDEADLK },
    };
    // The table holds positive values and the sign is applied only here. For example, NoReply
    // returns -ETIMEDOUT, while an empty or unknown name such as "org.example.Error" falls to the
    // default and returns -EIO.
    return -codes.value(errorName, EIO);
}
