// What `cmake --install` puts into a prefix and what the .deb holds: the app, the
// helper in the privileged folder with its client record, the D-Bus service and
// policy, the systemd unit, the polkit action, the desktop and autostart entries and
// the icon. And the package as a distribution ships it (prefix /usr), built in a
// tree of its own and checked by lintian.
#include "support/HelperFixture.h"
#include "support/TestEnvironment.h"

#include <QDirIterator>
#include <QLibraryInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {

// Relative to the install prefix of a default build (/usr/local).
const QStringList expectedFiles {
    QStringLiteral("bin/inkovara"),
    QStringLiteral("lib/inkovara/pdf.so"), // poppler, loaded when a PDF is first opened
    QStringLiteral("lib/inkovara/cups.so"), // libcups, loaded while CUPS is talked to
    QStringLiteral("libexec/com.morvane.InkovaraHelper"),
    QStringLiteral("libexec/com.morvane.InkovaraHelper.client"),
    QStringLiteral("share/dbus-1/system-services/com.morvane.InkovaraHelper.service"),
    QStringLiteral("share/dbus-1/system.d/com.morvane.InkovaraHelper.conf"),
    QStringLiteral("lib/systemd/system/com.morvane.InkovaraHelper.service"),
    QStringLiteral("share/polkit-1/actions/com.morvane.Inkovara.install-helper.policy"),
    QStringLiteral("share/applications/inkovara.desktop"),
    QStringLiteral("etc/xdg/autostart/inkovara.desktop"),
    QStringLiteral("share/icons/hicolor/scalable/apps/inkovara.svg"),
};

// The Qt plugins the app loads at run time (seen with QT_DEBUG_PLUGINS=1) and the
// Debian package of each: nothing links them, so dpkg-shlibdeps cannot find them.
struct PluginPackage {
    const char* plugin; // under Qt's plugin folder
    const char* package;
};
const PluginPackage pluginPackages[] = {
    { "platforms/libqxcb.so", "libqt6gui6" }, // the X11 display and its tray
    { "platforminputcontexts/libcomposeplatforminputcontextplugin.so", "libqt6gui6" },
    { "imageformats/libqsvg.so", "libqt6svg6" }, // the SVG icons
    { "iconengines/libqsvgicon.so", "libqt6svg6" },
    { "tls/libqopensslbackend.so", "libqt6network6" }, // HTTPS to the weather service
    { "position/libqtposition_geoclue2.so", "libqt6positioning6-plugins" }, // Smart mode's location
    { "position/libqtposition_nmea.so", "libqt6positioning6-plugins" },
};

QString run(const QString& program, const QStringList& arguments, int* status, int timeoutMs = 240000)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(timeoutMs);
    *status = finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAll());
}

// A setting the build was configured with, as cmake's cache has it.
QString cached(const QString& name)
{
    QFile cache(QDir(HelperFixture::buildDirectory()).filePath(QStringLiteral("CMakeCache.txt")));
    cache.open(QIODevice::ReadOnly);
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(name) + QStringLiteral(":[A-Z]+=(.*)$"),
            QRegularExpression::MultilineOption)
              .match(QString::fromUtf8(cache.readAll()));
    return match.captured(1).trimmed();
}

QString prefix()
{
    return cached(QStringLiteral("CMAKE_INSTALL_PREFIX"));
}

} // namespace

class TestPackaging : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void installIntoATemporaryPrefix()
    {
        if (prefix() != QLatin1String("/usr/local"))
            QSKIP("the expected layout is the default prefix's");
        QTemporaryDir target;
        int status = 0;
        const QString output = run(QStringLiteral("cmake"),
            { QStringLiteral("--install"), HelperFixture::buildDirectory(), QStringLiteral("--prefix"), target.path() },
            &status);
        QVERIFY2(status == 0, qPrintable(output));
        for (const QString& file : expectedFiles)
            QVERIFY2(QFileInfo(QDir(target.path()).filePath(file)).isFile(), qPrintable(file + '\n' + output));
        // Nothing escaped the prefix.
        QVERIFY2(!output.contains(QStringLiteral("Installing: /usr")), qPrintable(output));

        const QString record
            = QDir(target.path()).filePath(QStringLiteral("libexec/com.morvane.InkovaraHelper.client"));
        QFile file(record);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("/usr/local/bin/inkovara\n"));
        QFile service(QDir(target.path())
                          .filePath(QStringLiteral("share/dbus-1/system-services/com.morvane.InkovaraHelper.service")));
        QVERIFY(service.open(QIODevice::ReadOnly));
        QVERIFY(service.readAll().contains("\nExec=/usr/local/libexec/com.morvane.InkovaraHelper\n"));
        QFile policy(
            QDir(target.path())
                .filePath(QStringLiteral("share/polkit-1/actions/com.morvane.Inkovara.install-helper.policy")));
        QVERIFY(policy.open(QIODevice::ReadOnly));
        const QByteArray action = policy.readAll();
        QVERIFY(action.contains("<action id=\"com.morvane.Inkovara.install-helper\">"));
        QVERIFY(action.contains(">/usr/local/bin/inkovara</annotate>"));
        QVERIFY(action.contains("<allow_active>auth_admin</allow_active>"));
    }

    void debianPackage()
    {
        if (prefix() != QLatin1String("/usr/local"))
            QSKIP("the expected layout is the default prefix's");
        QTemporaryDir target;
        int status = 0;
        const QString output = run(QStringLiteral("cpack"),
            { QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), target.path(),
                QStringLiteral("--config"),
                QDir(HelperFixture::buildDirectory()).filePath(QStringLiteral("CPackConfig.cmake")) },
            &status);
        QVERIFY2(status == 0, qPrintable(output));
        const QStringList packages = QDir(target.path()).entryList({ QStringLiteral("*.deb") }, QDir::Files);
        QCOMPARE(packages.size(), 1);
        const QString listing = run(QStringLiteral("dpkg-deb"),
            { QStringLiteral("--contents"), QDir(target.path()).filePath(packages.first()) }, &status);
        QVERIFY2(status == 0, qPrintable(listing));
        for (const QString& file : expectedFiles)
            QVERIFY2(listing.contains(QStringLiteral(" ./usr/local/") + file + QLatin1Char('\n')),
                qPrintable(file + '\n' + listing));

        // A machine with only the package loads every plugin the app needs.
        const QString depends = run(QStringLiteral("dpkg-deb"),
            { QStringLiteral("--field"), QDir(target.path()).filePath(packages.first()), QStringLiteral("Depends") },
            &status);
        QVERIFY2(status == 0, qPrintable(depends));
        QStringList dependencies;
        for (const QString& relation : depends.split(QLatin1Char(','))) {
            for (const QString& alternative : relation.split(QLatin1Char('|')))
                dependencies.append(
                    alternative.trimmed().section(QLatin1Char(' '), 0, 0).section(QLatin1Char(':'), 0, 0));
        }
        const QString pluginFolder = QLibraryInfo::path(QLibraryInfo::PluginsPath);
        for (const PluginPackage& entry : pluginPackages) {
            const QString package = QString::fromLatin1(entry.package);
            QVERIFY2(dependencies.contains(package), qPrintable(package + QStringLiteral(" missing from: ") + depends));
            // The plugin is that package's on this machine too.
            const QString path = QDir(pluginFolder).filePath(QString::fromLatin1(entry.plugin));
            const QString owner = run(QStringLiteral("dpkg-query"), { QStringLiteral("--search"), path }, &status);
            QVERIFY2(status == 0 && owner.startsWith(package + QLatin1Char(':')),
                qPrintable(path + QStringLiteral(": ") + owner));
        }
    }

    // The package a distribution would ship: configured for /usr in a tree of its own
    // beside this build (kept, so a second run only builds what changed), then
    // lintian may report nothing worse than information.
    void packageForUsrPassesLintian()
    {
        if (cached(QStringLiteral("INKOVARA_SANITIZE")) == QLatin1String("ON"))
            QSKIP("the package is checked in the plain build only");
        const QString tree = QDir(HelperFixture::buildDirectory()).filePath(QStringLiteral("package-check"));
        int status = 0;
        QString output = run(QStringLiteral("cmake"),
            { QStringLiteral("-S"), QStringLiteral(INKOVARA_SOURCE_DIR), QStringLiteral("-B"), tree,
                QStringLiteral("-G"), cached(QStringLiteral("CMAKE_GENERATOR")),
                QStringLiteral("-DCMAKE_BUILD_TYPE=") + cached(QStringLiteral("CMAKE_BUILD_TYPE")),
                QStringLiteral("-DCMAKE_INSTALL_PREFIX=/usr"), QStringLiteral("-DINKOVARA_TESTS=OFF") },
            &status, 600000);
        QVERIFY2(status == 0, qPrintable(output));
        output = run(
            QStringLiteral("cmake"), { QStringLiteral("--build"), tree, QStringLiteral("-j3") }, &status, 1500000);
        QVERIFY2(status == 0, qPrintable(output.right(4000)));
        QTemporaryDir out;
        output = run(QStringLiteral("cpack"),
            { QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), out.path(), QStringLiteral("--config"),
                QDir(tree).filePath(QStringLiteral("CPackConfig.cmake")) },
            &status);
        QVERIFY2(status == 0, qPrintable(output));
        const QStringList packages = QDir(out.path()).entryList({ QStringLiteral("*.deb") }, QDir::Files);
        QCOMPARE(packages.size(), 1);
        const QString deb = QDir(out.path()).filePath(packages.first());

        const QString lintian = QStandardPaths::findExecutable(QStringLiteral("lintian"));
        QVERIFY2(!lintian.isEmpty(), "lintian is not installed (scripts/install-deps.sh installs it)");
        const QString report
            = run(lintian, { QStringLiteral("--tag-display-limit"), QStringLiteral("0"), deb }, &status);
        QStringList complaints;
        for (const QString& line : report.split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1String("E: ")) || line.startsWith(QLatin1String("W: ")))
                complaints.append(line);
        }
        QVERIFY2(complaints.isEmpty(), qPrintable(report));
        QVERIFY2(status == 0, qPrintable(report));

        // The helper in the distribution's libexec, serving the packaged app; nothing
        // under /usr/local; the autostart entry the administrator's to change.
        const QString listing = run(QStringLiteral("dpkg-deb"), { QStringLiteral("--contents"), deb }, &status);
        QVERIFY(listing.contains(QStringLiteral(" ./usr/libexec/inkovara/com.morvane.InkovaraHelper\n")));
        QVERIFY(listing.contains(QStringLiteral(" ./usr/share/man/man1/inkovara.1.gz\n")));
        QVERIFY2(!listing.contains(QStringLiteral("./usr/local")), qPrintable(listing));
        QProcess extract;
        extract.start(QStringLiteral("sh"),
            { QStringLiteral("-c"),
                QStringLiteral(
                    "dpkg-deb --fsys-tarfile \"$1\" | tar -xO ./usr/libexec/inkovara/com.morvane.InkovaraHelper.client "
                    "./usr/lib/systemd/system/com.morvane.InkovaraHelper.service"),
                QStringLiteral("sh"), deb });
        QVERIFY(extract.waitForFinished(60000));
        const QString files = QString::fromUtf8(extract.readAllStandardOutput());
        QVERIFY2(files.split(QLatin1Char('\n')).contains(QStringLiteral("/usr/bin/inkovara")), qPrintable(files));
        for (const QString& line : { QStringLiteral("ExecStart=/usr/libexec/inkovara/com.morvane.InkovaraHelper"),
                 QStringLiteral("ProtectSystem=strict"), QStringLiteral("ProtectHome=yes"),
                 QStringLiteral("PrivateNetwork=yes"), QStringLiteral("RestrictAddressFamilies=AF_UNIX"),
                 QStringLiteral("CapabilityBoundingSet=CAP_SYS_PTRACE"),
                 QStringLiteral("ReadWritePaths=-/sys/class/rtc/rtc0/wakealarm") })
            QVERIFY2(files.split(QLatin1Char('\n')).contains(line), qPrintable(line + QLatin1Char('\n') + files));
        const QString control = run(QStringLiteral("dpkg-deb"), { QStringLiteral("--info"), deb }, &status);
        QVERIFY2(control.contains(QStringLiteral("\n Recommends: pkexec, fonts-noto-core, fonts-noto-cjk\n")),
            qPrintable(control));
        QVERIFY2(control.contains(QStringLiteral(" conffiles")), qPrintable(control));
    }
};

INKOVARA_TEST_MAIN(TestPackaging)
#include "tst_Packaging.moc"
