#include "platform/CupsModule.h"
#include "platform/ModuleLocation.h"
#include "platform/PdfDocument.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>

#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString plantedModule = QStringLiteral(INKOVARA_BINARY_DIR "/tests/planted.so");
const QString markerVariable = QStringLiteral("INKOVARA_PLANTED_MARKER");
const char* childOption = "--look-for-modules";

// The modules' folder as the app has it: <root>/bin beside <root>/lib/inkovara.
QString moduleFolder(const QString& root)
{
    return root + QStringLiteral("/lib/inkovara");
}

bool plant(const QString& folder)
{
    return QDir().mkpath(folder) && QFile::copy(plantedModule, folder + QStringLiteral("/pdf.so"))
        && QFile::copy(plantedModule, folder + QStringLiteral("/cups.so"));
}

QStringList ranModules(const QString& marker)
{
    QFile file(marker);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The child: a copy of this program that may have lost its own file (an upgrade put a
// new one in its place, or removed it) by the time it first looks for a module.
int lookForModules(const char* what)
{
    char self[4096] = {};
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0)
        return 2;
    const QByteArray path(self, static_cast<int>(length));
    if (std::strcmp(what, "replaced") == 0) {
        const QByteArray next = path + ".new";
        QFile file(QString::fromLocal8Bit(next));
        if (!file.open(QIODevice::WriteOnly) || file.write("#!/bin/sh\n") < 0)
            return 2;
        file.close();
        if (::rename(next.constData(), path.constData()) != 0)
            return 2;
    } else if (std::strcmp(what, "deleted") == 0) {
        if (::unlink(path.constData()) != 0)
            return 2;
    }
    QString error;
    const std::optional<QString> pdf = ModuleLocation::find(QStringLiteral("pdf.so"), &error);
    std::printf("pdf: %s\n", qPrintable(pdf.value_or(error)));
    std::printf("loaded: %s\n", PdfDocument::loadModule() ? "yes" : "no");
    CupsModule::calls(&error);
    std::fflush(stdout);
    return 0;
}

} // namespace

// The app's modules come from its own folder, found from where it was started, and
// only when nobody but root and the user running it can change them: not from the
// working directory, and not from a folder someone else controls.
class TestModuleLocation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(QFileInfo(plantedModule).isFile(), qPrintable(plantedModule));
        // Each row loads or refuses afresh.
        CupsModule::setUnloadLimitForTesting(1000);
    }

    void cleanup()
    {
        ModuleLocation::setFolderForTesting({});
        qunsetenv(qPrintable(markerVariable));
    }

    void refusesAModuleOthersCanChange_data();
    void refusesAModuleOthersCanChange();
    void findsModulesFromTheAppsOwnFolder_data();
    void findsModulesFromTheAppsOwnFolder();
};

void TestModuleLocation::refusesAModuleOthersCanChange_data()
{
    // <private dir>/shared/lib/inkovara/{cups,pdf}.so, with the modes and owners below
    // (uid 0: the user running the tests owns it).
    QTest::addColumn<int>("sharedMode");
    QTest::addColumn<uint>("folderOwner");
    QTest::addColumn<int>("fileMode");
    QTest::addColumn<uint>("fileOwner");
    QTest::addColumn<QString>("refusal"); // empty: the module is loaded
    constexpr uint other = 4242;
    QTest::newRow("only the user can change it") << 0755 << 0u << 0644 << 0u << QString();
    QTest::newRow("a sticky folder above, like /tmp") << 01777 << 0u << 0644 << 0u << QString();
    QTest::newRow("a folder above anyone can write")
        << 0777 << 0u << 0644 << 0u << QStringLiteral("/shared can be changed by other users");
    QTest::newRow("a folder above its group can write")
        << 0775 << 0u << 0644 << 0u << QStringLiteral("/shared can be changed by other users");
    QTest::newRow("the module folder is another user's")
        << 0755 << other << 0644 << 0u << QStringLiteral("/lib/inkovara belongs to another user (uid 4242)");
    QTest::newRow("the module anyone can write")
        << 0755 << 0u << 0666 << 0u << QStringLiteral("/cups.so can be changed by other users");
    QTest::newRow("the module is another user's")
        << 0755 << 0u << 0644 << other << QStringLiteral("/cups.so belongs to another user (uid 4242)");
}

void TestModuleLocation::refusesAModuleOthersCanChange()
{
    QFETCH(int, sharedMode);
    QFETCH(uint, folderOwner);
    QFETCH(int, fileMode);
    QFETCH(uint, fileOwner);
    QFETCH(QString, refusal);

    QTemporaryDir dir;
    const QString shared = dir.filePath(QStringLiteral("shared"));
    const QString folder = moduleFolder(shared);
    const QString module = folder + QStringLiteral("/cups.so");
    QVERIFY(plant(folder));
    const QString pdfModule = folder + QStringLiteral("/pdf.so");
    for (const QString& file : { module, pdfModule })
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), fileMode), 0);
    QCOMPARE(::chmod(QFile::encodeName(shared).constData(), sharedMode), 0);
    const auto owned = [](const QString& path, uint uid) {
        return uid == 0 || ::chown(QFile::encodeName(path).constData(), uid, -1) == 0;
    };
    if (!owned(folder, folderOwner) || !owned(module, fileOwner) || !owned(pdfModule, fileOwner))
        QSKIP("giving a file to another user takes root");
    const QString marker = dir.filePath(QStringLiteral("ran"));
    qputenv(qPrintable(markerVariable), QFile::encodeName(marker));
    ModuleLocation::setFolderForTesting(folder);

    QString error;
    QVERIFY(!CupsModule::calls(&error));
    if (refusal.isEmpty()) {
        // Loaded (it is no CUPS module, so it is of no use): its code ran.
        QCOMPARE(ranModules(marker), QStringList { module });
        QVERIFY2(error.contains(QStringLiteral("inkovara_cups_calls_1")), qPrintable(error));
        return;
    }
    const QString expected
        = QStringLiteral("Unable to load the print module: refusing ") + module + QStringLiteral(": ");
    QVERIFY2(error.startsWith(expected) && error.endsWith(refusal), qPrintable(error));
    QVERIFY2(ranModules(marker).isEmpty(), qPrintable(ranModules(marker).join(QLatin1Char(' '))));
    // The PDF module is looked for the same way.
    QCOMPARE(ModuleLocation::find(QStringLiteral("pdf.so"), &error), std::nullopt);
    QVERIFY2(error.startsWith(QStringLiteral("refusing ") + pdfModule + QStringLiteral(": ")), qPrintable(error));
}

void TestModuleLocation::findsModulesFromTheAppsOwnFolder_data()
{
    QTest::addColumn<QString>("executable"); // what became of it before the first look
    QTest::newRow("still in place") << QStringLiteral("kept");
    QTest::newRow("replaced by an upgrade") << QStringLiteral("replaced");
    QTest::newRow("removed") << QStringLiteral("deleted");
}

void TestModuleLocation::findsModulesFromTheAppsOwnFolder()
{
    QFETCH(QString, executable);
    // The app in <dir>/app/bin, started from <dir>/work/bin, where <dir>/work/lib/inkovara
    // holds modules too: relative to the working directory they would be "../lib/inkovara".
    QTemporaryDir dir;
    const QString app = dir.filePath(QStringLiteral("app"));
    const QString work = dir.filePath(QStringLiteral("work"));
    QVERIFY(plant(moduleFolder(app)));
    QVERIFY(plant(moduleFolder(work)));
    QVERIFY(QDir().mkpath(app + QStringLiteral("/bin")) && QDir().mkpath(work + QStringLiteral("/bin")));
    const QString program = app + QStringLiteral("/bin/inkovara");
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program));
    const QString marker = dir.filePath(QStringLiteral("ran"));

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(markerVariable, marker);
    child.setProcessEnvironment(environment);
    child.setWorkingDirectory(work + QStringLiteral("/bin"));
    child.start(program, { QString::fromLatin1(childOption), executable });
    QVERIFY(child.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
        qPrintable(output + QString::fromLocal8Bit(child.readAllStandardError())));

    const QString own = moduleFolder(app);
    QVERIFY2(output.contains(QStringLiteral("pdf: ") + own + QStringLiteral("/pdf.so\n")), qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("loaded: yes\n")), qPrintable(output));
    const QStringList ran = ranModules(marker);
    QCOMPARE(ran, (QStringList { own + QStringLiteral("/pdf.so"), own + QStringLiteral("/cups.so") }));
}

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], childOption) == 0)
        return lookForModules(argv[2]);
    TestEnvironment::instance();
    QCoreApplication app(argc, argv);
    TestModuleLocation test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ModuleLocation.moc"
