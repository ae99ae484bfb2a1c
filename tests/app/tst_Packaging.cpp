// What `cmake --install` puts into a prefix and what the .deb holds: the app, the
// helper in the privileged folder with its client record, the D-Bus service and
// policy, the systemd unit, the polkit action, the desktop and autostart entries and
// the icon.
#include "support/HelperFixture.h"
#include "support/TestEnvironment.h"

#include <QDirIterator>
#include <QProcess>
#include <QTest>

namespace {

// Relative to the install prefix of a default build (/usr/local).
const QStringList expectedFiles {
    QStringLiteral("bin/inkovara"),
    QStringLiteral("lib/inkovara/pdf.so"), // poppler, loaded when a PDF is first opened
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

QString run(const QString& program, const QStringList& arguments, int* status)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(240000);
    *status = finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAll());
}

QString prefix()
{
    // The prefix the build was configured with, as cmake's cache has it.
    QFile cache(QDir(HelperFixture::buildDirectory()).filePath(QStringLiteral("CMakeCache.txt")));
    cache.open(QIODevice::ReadOnly);
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("^CMAKE_INSTALL_PREFIX:PATH=(.*)$"), QRegularExpression::MultilineOption)
              .match(QString::fromUtf8(cache.readAll()));
    return match.captured(1).trimmed();
}

} // namespace

class TestPackaging : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        if (prefix() != QLatin1String("/usr/local"))
            QSKIP("the expected layout is the default prefix's");
    }

    void installIntoATemporaryPrefix()
    {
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
    }
};

INKOVARA_TEST_MAIN(TestPackaging)
#include "tst_Packaging.moc"
