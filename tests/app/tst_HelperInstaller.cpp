// Installing the helper: the app's install step into a temporary root (then loaded by
// a private system bus, whose activation starts the installed helper), and the
// consent through a fake pkexec.
#include "app/HelperInstaller.h"
#include "app/HelperInstallerStep.h"
#include "support/FakeConsent.h"
#include "support/HelperFixture.h"
#include "support/TestEnvironment.h"

#include <QProcess>
#include <QTest>

#include <unistd.h>

namespace {

// Gives the whole file, or an empty array when the file cannot be opened.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An error reply becomes its error name and a normal reply becomes its first argument as text, so
// denials and results compare the same way.
QString answer(const QDBusMessage& reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage)
        return reply.errorName();
    return reply.arguments().value(0).toString();
}

// The connection is named after the address, so every call to one bus reuses a single connection,
// which the test drops at its end; the 20 s wait leaves time for bus activation to start the
// helper.
QDBusMessage call(
    const QString& address, const QString& interface, const QString& method, const QVariantList& arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(
        QStringLiteral("com.morvane.InkovaraHelper"), QStringLiteral("/com/morvane/InkovaraHelper"), interface, method);
    message.setArguments(arguments);
    QDBusMessage reply = QDBusConnection::connectToBus(address, address).call(message, QDBus::Block, 20000);
    return reply;
}

const QString helperInterface = QStringLiteral("com.morvane.InkovaraHelper");

} // namespace

class TestHelperInstaller : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void installStepIntoATemporaryRootIsLoadedByTheBus()
    {
        QTemporaryDir root;
        // Each installed path is derived from the temporary root, so nothing is written outside
        // it.
        const QString helperPath = HelperInstallerStep::installedHelperPath(root.path());
        const QString serviceDirectory = QFileInfo(HelperInstallerStep::dbusServicePath(root.path())).path();
        const QString policyDirectory = QFileInfo(HelperInstallerStep::dbusPolicyPath(root.path())).path();
        QVERIFY(helperPath.startsWith(root.path() + QStringLiteral("/")));
        // The service and policy directories must exist before the bus starts, because the bus is
        // given them as its configuration.
        QVERIFY(QDir().mkpath(serviceDirectory) && QDir().mkpath(policyDirectory));

        // Deny by default, as on a real system bus: only the installed policy lets the
        // helper own its name and callers reach its methods.
        PrivateSystemBus bus({ { serviceDirectory }, { policyDirectory }, true });
        QVERIFY2(bus.isReady(), qPrintable(bus.errorString()));
        bus.watchService(QStringLiteral("com.morvane.InkovaraHelper"));

        // The install step is the app itself, run with its install arguments; the system bus
        // address in its environment points it at the private bus.
        QProcess step;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), bus.address());
        step.setProcessEnvironment(environment);
        step.start(HelperFixture::appPath(),
            { QStringLiteral("--install-helper"), QStringLiteral("--target-root"), root.path() });
        QVERIFY(step.waitForFinished(60000));
        QVERIFY2(step.exitCode() == 0, step.readAllStandardError().constData());

        // The files, with paths inside the root.
        QCOMPARE(contents(helperPath), contents(HelperFixture::helperPath()));
        // The installed helper must be executable by others but never writable by them.
        QVERIFY(QFileInfo(helperPath).permissions().testFlag(QFile::ExeOther));
        QVERIFY(!QFileInfo(helperPath).permissions().testFlag(QFile::WriteOther));
        // The .client record holds the canonical path of the app plus a newline; it is the one
        // client the installed helper admits.
        QCOMPARE(contents(helperPath + QStringLiteral(".client")),
            QFileInfo(HelperFixture::appPath()).canonicalFilePath().toUtf8() + '\n');
        const QString service = QString::fromUtf8(contents(HelperInstallerStep::dbusServicePath(root.path())));
        // Each expected line must appear as a whole line of the service file, not merely as a
        // substring.
        for (const QString& line :
            { QStringLiteral("Name=com.morvane.InkovaraHelper"), QStringLiteral("Exec=") + helperPath,
                QStringLiteral("User=root"), QStringLiteral("SystemdService=com.morvane.InkovaraHelper.service") })
            QVERIFY2(service.split(QLatin1Char('\n')).contains(line), qPrintable(service));
        const QString unit = QString::fromUtf8(contents(HelperInstallerStep::systemdUnitPath(root.path())));
        // The surrounding newlines make ExecStart and BusName match only complete lines.
        QVERIFY2(unit.contains(QStringLiteral("\nExecStart=") + helperPath + QLatin1Char('\n')), qPrintable(unit));
        QVERIFY(unit.contains(QStringLiteral("\nBusName=com.morvane.InkovaraHelper\n")));
        // The policy is installed byte for byte as it is in the source tree.
        QCOMPARE(contents(HelperInstallerStep::dbusPolicyPath(root.path())),
            contents(QStringLiteral(INKOVARA_SOURCE_DIR "/packaging/dbus/com.morvane.InkovaraHelper.conf")));

        // Everything above holds for any user; only the bus activation part needs root.
        if (::getuid() != 0)
            QSKIP("the installed policy lets only root own the helper's name");

        // The bus activates the installed helper, which admits only the recorded app.
        QCOMPARE(answer(call(
                     bus.address(), helperInterface, QStringLiteral("uppercaseWithString"), { QStringLiteral("x") })),
            QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"));
        // Once the denied call has activated the helper, the owner of the name is checked through
        // /proc: its executable must be the installed copy, not the build's.
        const qint64 pid = bus.ownerPid(QStringLiteral("com.morvane.InkovaraHelper"));
        QVERIFY(pid > 0);
        QCOMPARE(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid)), helperPath);
        // Polled, since the helper's refusal line may reach the bus output after the denial reply.
        QTRY_VERIFY(
            bus.output().contains(QStringLiteral("com.morvane.InkovaraHelper XPCDemo Listener refused a caller: ")));
        // The policy lets nothing but the three methods through.
        QCOMPARE(answer(call(bus.address(), QStringLiteral("org.freedesktop.DBus.Introspectable"),
                     QStringLiteral("Introspect"), {})),
            QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"));

        // Recorded as the client, this program is served by the next helper started.
        bus.stopService(QStringLiteral("com.morvane.InkovaraHelper"));
        // The record is rewritten only after the service has stopped, so the next activation reads
        // the new client, which is this program; then "hello" comes back as "HELLO".
        QFile record(helperPath + QStringLiteral(".client"));
        QVERIFY(record.open(QIODevice::WriteOnly | QIODevice::Truncate));
        record.write(QCoreApplication::applicationFilePath().toUtf8() + '\n');
        record.close();
        QCOMPARE(answer(call(bus.address(), helperInterface, QStringLiteral("uppercaseWithString"),
                     { QStringLiteral("hello") })),
            QStringLiteral("HELLO"));
        // Drops the named connection opened by call().
        QDBusConnection::disconnectFromBus(bus.address());
    }

    // The step runs as root and copies the helper from where the app runs: a tree that
    // someone other than the asking user (or root) can change is refused.
    void installFromATreeOthersCanChange_data()
    {
        // The change names a command, then what it acts on: its last word, "helper", "app" or
        // "tree", chooses the target below.
        QTest::addColumn<QString>("change"); // what is done to the copied tree
        // The reason is the tail that the refusal message must end with, after the target's path.
        QTest::addColumn<QString>("reason"); // empty: installed
        QTest::newRow("the user's own") << "" << "";
        QTest::newRow("helper writable by the group") << "chmod helper g+w" << " can be changed by other users";
        QTest::newRow("app writable by anyone") << "chmod app o+w" << " can be changed by other users";
        QTest::newRow("folder writable by anyone") << "chmod tree o+w" << " can be changed by other users";
        // 65534 is the owner the chown below gives the helper, so the message names it.
        QTest::newRow("helper of another user") << "chown helper" << " belongs to another user (uid 65534)";
    }

    void installFromATreeOthersCanChange()
    {
        QFETCH(QString, change);
        QFETCH(QString, reason);
        // Giving a file to another user needs root; the other rows run as any user.
        if (change.startsWith(QLatin1String("chown")) && ::geteuid() != 0)
            QSKIP("only root can give a file away");
        QTemporaryDir tree;
        QTemporaryDir root;
        // A fresh copy of the app and its helper, laid out where the step looks for the helper
        // relative to the app, so the rights of this tree alone decide.
        const QString app = QDir(tree.path()).filePath(QStringLiteral("inkovara"));
        const QString helper = HelperInstallerStep::helperSourceFor(app);
        QVERIFY(QDir().mkpath(QFileInfo(helper).path()));
        QVERIFY(QFile::copy(HelperFixture::appPath(), app));
        QVERIFY(QFile::copy(HelperFixture::helperPath(), helper));
        // For example "chmod tree o+w" ends in neither "helper" nor "app", so the tree's folder
        // itself becomes world-writable.
        const QString target = change.endsWith(QLatin1String("helper")) ? helper
            : change.endsWith(QLatin1String("app"))                   ? app
                                                                      : tree.path();
        if (change.startsWith(QLatin1String("chmod"))) {
            // Only "g+w" adds the group write bit; every other chmod row adds the write bit for
            // others.
            const QFileDevice::Permissions extra = change.contains(QLatin1String("g+w")) ? QFileDevice::WriteGroup
                                                                                          : QFileDevice::WriteOther;
            QVERIFY(QFile::setPermissions(target, QFile::permissions(target) | extra));
        } else if (change.startsWith(QLatin1String("chown"))) {
            QVERIFY(::chown(QFile::encodeName(target).constData(), 65534, 65534) == 0);
        }

        QProcess step;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A path in the temporary root where no bus listens, so the step never reaches a real
        // system bus.
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), "unix:path=" + root.path() + "/no-bus");
        // PKEXEC_UID is how pkexec passes the asking user to the program it runs; here it is the
        // current user, so the untouched tree counts as that user's own.
        environment.insert(QStringLiteral("PKEXEC_UID"), QString::number(::getuid()));
        step.setProcessEnvironment(environment);
        step.start(app, { QStringLiteral("--install-helper"), QStringLiteral("--target-root"), root.path() });
        QVERIFY(step.waitForFinished(60000));
        const QString error = QString::fromUtf8(step.readAllStandardError());
        const QString installed = HelperInstallerStep::installedHelperPath(root.path());
        // On success the record holds the app's path exactly as it was started.
        if (reason.isEmpty()) {
            QVERIFY2(step.exitCode() == 0, qPrintable(error));
            QCOMPARE(contents(installed + QStringLiteral(".client")), app.toUtf8() + '\n');
            return;
        }
        // A refusal exits with 1, and its message starts with the fixed prefix and ends with, for
        // example, the helper's path followed by " can be changed by other users"; neither the
        // helper nor its record is installed.
        QCOMPARE(step.exitCode(), 1);
        QVERIFY2(error.startsWith(QStringLiteral("Refusing to install the helper from ")), qPrintable(error));
        QVERIFY2(error.trimmed().endsWith(target + reason), qPrintable(error));
        QVERIFY(!QFileInfo::exists(installed));
        QVERIFY(!QFileInfo::exists(installed + QStringLiteral(".client")));
    }

    void consent_data()
    {
        QTest::addColumn<QString>("consent");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("installed");
        QTest::newRow("granted") << "grant" << QStringList { QStringLiteral("Helper installed successfully") } << true;
        QTest::newRow("refused") << "refuse"
                                 << QStringList { QStringLiteral(
                                        "Failed to install helper: The administrator's consent was refused or "
                                        "cancelled (pkexec status 126)") }
                                 << false;
        // PATH is pointed at a missing directory so pkexec cannot be found, and the installer
        // reports the failure to create an authorization.
        QTest::newRow("no pkexec") << "none" << QStringList { QStringLiteral("Failed to create authorization: -2") }
                                   << false;
    }

    void consent()
    {
        QFETCH(QString, consent);
        QFETCH(QStringList, expected);
        QFETCH(bool, installed);
        QTemporaryDir root;
        // HelperInstaller runs inside this process, so the environment is changed here rather than
        // for a child.
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + root.path().toUtf8() + "/no-bus");
        // PATH is saved and put back right after installHelper, before any comparison can end the
        // function early.
        const QByteArray path = qgetenv("PATH");
        // Stays null in the "none" row, which skips the check of pkexec's arguments.
        std::unique_ptr<FakeConsent> fake;
        if (consent == QLatin1String("none"))
            qputenv("PATH", "/nonexistent");
        else
            fake = std::make_unique<FakeConsent>(
                consent == QLatin1String("grant") ? FakeConsent::Answer::grant : FakeConsent::Answer::refuse);

        HelperInstaller installer(root.path(), HelperFixture::appPath());
        // Created before the first installer call so that every line it logs is caught.
        LineCapture log(LineCapture::Target::systemLog);
        QVERIFY(!installer.isHelperInstalled());
        installer.installHelper();
        qputenv("PATH", path);

        const QString helperPath = HelperInstallerStep::installedHelperPath(root.path());
        // Every row shares the three lines of the check and the attempt; only the outcome line
        // differs.
        QCOMPARE(log.lines(),
            QStringList({ QStringLiteral("Checking if helper is installed..."),
                QStringLiteral("Helper not found at path: ") + helperPath, QStringLiteral("Installing helper...") })
                + expected);
        if (fake) {
            // The fake pkexec must be asked to run the app's install step for this root, without
            // its internal agent.
            QCOMPARE(fake->arguments(),
                QStringList({ QStringLiteral("--disable-internal-agent"), HelperFixture::appPath(),
                    QStringLiteral("--install-helper"), QStringLiteral("--target-root"), root.path() }));
        }
        // Cleared so that the last captured line comes from the second check alone.
        log.clear();
        QCOMPARE(installer.isHelperInstalled(), installed);
        QCOMPARE(log.lines().last(),
            (installed ? QStringLiteral("Helper found at path: ") : QStringLiteral("Helper not found at path: "))
                + helperPath);
    }
};

INKOVARA_TEST_MAIN(TestHelperInstaller)
#include "tst_HelperInstaller.moc"
