/*
 * Installs the helper as root. run reads the command line after the step's option and fills a
 * Paths record with the target root, this executable, the asking user's uid and the helper built
 * beside it, then hands the record to install. install checks that both source files can be
 * changed only by that user or root. It then writes the client record, the helper, the systemd
 * unit, the D-Bus policy and the D-Bus service file under the target root, each through writeFile.
 * Only after all five writes succeed does run ask D-Bus, then systemd, to reload.
 */
#include "app/HelperInstallerStep.h"

#include "app/HelperInstallerTemplates.h"
#include "platform/BuildInfo.h"
#include "platform/PathTrust.h"
#include "platform/PrivateFile.h"
#include "shared/HelperIdentity.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Places an absolute path under the root. For root "/" the prefix is emptied, so "/etc/x" stays
// "/etc/x" rather than becoming "//etc/x". For "/tmp/stage/", cleanPath drops the trailing slash,
// giving "/tmp/stage/etc/x".
QString underRoot(const QString& root, const QString& absolutePath)
{
    QString prefix = QDir::cleanPath(root);
    if (prefix == QLatin1String("/"))
        prefix.clear();
    return prefix + absolutePath;
}

// Written beside the target and renamed over it, so nobody sees half a file; the
// folders on the way are readable by everyone, as system folders are.
bool writeFile(const QString& path, const QByteArray& content, mode_t mode, QString* error)
{
    const QString folder = QFileInfo(path).path();
    const QFileDevice::Permissions folderPermissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner
        | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
        | QFileDevice::ExeOther;
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("Cannot create the folder ") + folder;
        return false;
    }
    // The extra bits are ORed into the folder's current ones, so an existing folder gains read and
    // search access for group and others and loses nothing.
    QFile::setPermissions(folder, QFile::permissions(folder) | folderPermissions);
    QString reason;
    if (!PrivateFile::writeAtomically(path, content, mode, &reason)) {
        *error = QStringLiteral("Cannot write ") + path + QStringLiteral(": ") + reason;
        return false;
    }
    return true;
}

QByteArray withHelperPath(const QString& text, const QString& helperPath)
{
    QString filled = text;
    return filled.replace(QStringLiteral("@HELPER_PATH@"), helperPath).toUtf8();
}

// Asks a system service to reload its configuration, waiting up to 25 s for the reply. Nothing
// happens when the system bus is unreachable or the service is not registered. An error reply is
// only printed, so the install still counts as done.
void reload(const QString& service, const QString& path, const QString& interface, const QString& method)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected() || !bus.interface()->isServiceRegistered(service))
        return;
    const QDBusMessage reply
        = bus.call(QDBusMessage::createMethodCall(service, path, interface, method), QDBus::Block, 25000);
    if (reply.type() == QDBusMessage::ErrorMessage)
        std::fprintf(stderr, "%s: %s\n", qPrintable(method), qPrintable(reply.errorMessage()));
}

} // namespace

QString HelperInstallerStep::option()
{
    return QStringLiteral("--install-helper");
}

QString HelperInstallerStep::targetRootOption()
{
    return QStringLiteral("--target-root");
}

bool HelperInstallerStep::isInvocation(int argc, char** argv)
{
    // Only the first argument is examined: "app --install-helper" matches, "app -v
    // --install-helper" does not.
    return argc >= 2 && QString::fromLocal8Bit(argv[1]) == option();
}

QString HelperInstallerStep::helperSourceFor(const QString& appExecutable)
{
    // For "/home/u/build/inkovara" this gives "/home/u/build/helper/" followed by the helper
    // identifier.
    return QFileInfo(appExecutable).path() + QStringLiteral("/helper/") + HelperIdentity::helperIdentifier;
}

QString HelperInstallerStep::installedHelperPath(const QString& targetRoot)
{
    return underRoot(
        targetRoot, QStringLiteral(INKOVARA_SELF_INSTALL_HELPER_DIR "/") + HelperIdentity::helperIdentifier);
}

QString HelperInstallerStep::packagedHelperPath(const QString& targetRoot)
{
    return underRoot(targetRoot, QStringLiteral(INKOVARA_HELPER_DIR "/") + HelperIdentity::helperIdentifier);
}

QString HelperInstallerStep::packagedAppPath()
{
    return QStringLiteral(INKOVARA_INSTALLED_APP);
}

QString HelperInstallerStep::dbusServicePath(const QString& targetRoot)
{
    return underRoot(targetRoot,
        QStringLiteral("/usr/local/share/dbus-1/system-services/") + HelperIdentity::helperIdentifier
            + QStringLiteral(".service"));
}

QString HelperInstallerStep::dbusPolicyPath(const QString& targetRoot)
{
    return underRoot(targetRoot,
        QStringLiteral("/etc/dbus-1/system.d/") + HelperIdentity::helperIdentifier + QStringLiteral(".conf"));
}

QString HelperInstallerStep::systemdUnitPath(const QString& targetRoot)
{
    return underRoot(targetRoot,
        QStringLiteral("/etc/systemd/system/") + HelperIdentity::helperIdentifier + QStringLiteral(".service"));
}

bool HelperInstallerStep::install(const Paths& paths, QString* error)
{
    // Both paths must be absolute before anything is checked or read.
    if (!QDir::isAbsolutePath(paths.targetRoot) || !QDir::isAbsolutePath(paths.appExecutable)) {
        *error = QStringLiteral("The target root and the application must be absolute paths");
        return false;
    }
    // Run as root: the files must be the asking user's (or root's) alone.
    for (const QString& file : { paths.helperSource, paths.appExecutable }) {
        // An empty reason means the check passed. The helper and the app it will admit are both
        // checked against the uid that run found.
        const QString reason = PathTrust::changeableByOthers(file, paths.requestingUid);
        if (!reason.isEmpty()) {
            *error = QStringLiteral("Refusing to install the helper from ") + file + QStringLiteral(": ") + reason;
            return false;
        }
    }
    QFile source(paths.helperSource);
    if (!source.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Cannot read the helper ") + paths.helperSource + QStringLiteral(": ")
            + source.errorString();
        return false;
    }
    const QByteArray helper = source.readAll();
    const QString helperPath = installedHelperPath(paths.targetRoot);
    // The writes are chained with &&, so the first failure stops the rest and leaves its own
    // message in error. Files already written stay in place. Only the helper is executable.
    constexpr mode_t readable = 0644;
    constexpr mode_t executable = 0755;

    // The record first: a helper never runs without knowing its client.
    return writeFile(helperPath + QStringLiteral(".client"), (paths.appExecutable + QLatin1Char('\n')).toUtf8(),
               readable, error)
        && writeFile(helperPath, helper, executable, error)
        && writeFile(systemdUnitPath(paths.targetRoot),
            withHelperPath(HelperInstallerTemplates::systemdUnit(), helperPath), readable, error)
        && writeFile(dbusPolicyPath(paths.targetRoot), HelperInstallerTemplates::dbusPolicy().toUtf8(), readable, error)
        && writeFile(dbusServicePath(paths.targetRoot),
            withHelperPath(HelperInstallerTemplates::dbusService(), helperPath), readable, error);
}

int HelperInstallerStep::run(int argc, char** argv)
{
    ::umask(022);
    // With umask 022 set just above, nothing created here is writable by group or others, whatever
    // mask the caller passed on.
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    Paths paths;
    paths.targetRoot = QStringLiteral("/");
    // Options start after the step's own option at index 1. "--target-root /mnt" sets the root. A
    // --target-root with no value after it, or any other word, is reported as unknown and ends the
    // step with 1.
    for (int i = 2; i < arguments.size(); ++i) {
        if (arguments.at(i) == targetRootOption() && i + 1 < arguments.size()) {
            paths.targetRoot = arguments.at(++i);
        } else {
            std::fprintf(stderr, "Unknown option: %s\n", qPrintable(arguments.at(i)));
            return 1;
        }
    }
    paths.appExecutable = QCoreApplication::applicationFilePath();
    // pkexec names the user who asked; run otherwise, it is whoever runs it.
    bool known = false;
    // known stays false when the variable is unset or is not a number; the real uid is used then.
    const uint asking = qEnvironmentVariableIntValue("PKEXEC_UID", &known);
    paths.requestingUid = known ? asking : ::getuid();
    paths.helperSource = helperSourceFor(paths.appExecutable);

    QString error;
    if (!install(paths, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    // The bus reload comes first so the new policy and service file are known, then systemd
    // reloads to pick up the new unit.
    reload(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ReloadConfig"));
    reload(QStringLiteral("org.freedesktop.systemd1"), QStringLiteral("/org/freedesktop/systemd1"),
        QStringLiteral("org.freedesktop.systemd1.Manager"), QStringLiteral("Reload"));
    return 0;
}
