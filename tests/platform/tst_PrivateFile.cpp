// The app's own files under a careless umask and with links planted at their paths.
#include "platform/Analytics.h"
#include "platform/PrivateFile.h"
#include "platform/UserDefaults.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// Returns the permission bits of the path itself, including setuid, setgid and sticky, without
// following a link. It returns 0 when lstat fails, so a missing file never matches an expected
// mode.
mode_t modeOf(const QString& path)
{
    struct stat info { };
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode & 07777;
}

// Returns the file's bytes, or "(unreadable)" when the file can't be opened, so a failed read
// shows up in a comparison instead of passing for empty content.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Replaces any content, then sets the mode with chmod so the result does not depend on the umask.
// A failing QVERIFY or QCOMPARE here returns only from this helper: the failure is recorded, but
// the calling test carries on.
void writeFile(const QString& path, const QByteArray& bytes, mode_t mode = 0644)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

} // namespace

class TestPrivateFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A umask of 0 grants every bit asked for at creation, so the 0700 and 0600 modes checked
    // below can only come from the code under test narrowing them itself.
    void init() { m_oldUmask = ::umask(0); }
    void cleanup() { ::umask(m_oldUmask); }

    void folderAndFilesAreOwnerOnly()
    {
        QTemporaryDir dir;
        // The parent folders a and b don't exist yet. The check on a shows that parents created
        // along the way are made 0700 too.
        const QString folder = dir.filePath(QStringLiteral("a/b/Inkovara"));
        QString error;
        QVERIFY2(PrivateFile::makeFolder(folder, &error), qPrintable(error));
        QCOMPARE(modeOf(folder), mode_t(0700));
        QCOMPARE(modeOf(dir.filePath(QStringLiteral("a"))), mode_t(0700));

        // A folder an earlier version left open is narrowed.
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
        QVERIFY(PrivateFile::makeFolder(folder, &error));
        QCOMPARE(modeOf(folder), mode_t(0700));

        const QString file = QDir(folder).filePath(QStringLiteral("f.json"));
        QVERIFY2(PrivateFile::writeAtomically(file, "[]", 0600, &error), qPrintable(error));
        QCOMPARE(modeOf(file), mode_t(0600));
        // A rewrite of a file left 0666 is 0600 again.
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0666), 0);
        QVERIFY(PrivateFile::writeAtomically(file, "[1]", 0600, &error));
        QCOMPARE(modeOf(file), mode_t(0600));
        QCOMPARE(contentOf(file), QByteArray("[1]"));

        const QString appended = QDir(folder).filePath(QStringLiteral("a.jsonl"));
        PrivateFile::Error appendError;
        // append creates the file 0600 when it is absent, and a file left 0666 is 0600 again after
        // the next append.
        QVERIFY(PrivateFile::append(appended, "one\n", &appendError));
        QCOMPARE(modeOf(appended), mode_t(0600));
        QCOMPARE(::chmod(QFile::encodeName(appended).constData(), 0666), 0);
        QVERIFY(PrivateFile::append(appended, "two\n", &appendError));
        QCOMPARE(modeOf(appended), mode_t(0600));
        QCOMPARE(contentOf(appended), QByteArray("one\ntwo\n"));
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 2); // no temporary file left
    }

    void linksAreNeverFollowed()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("target"));
        writeFile(target, "the user's own file", 0644);
        const QString link = dir.filePath(QStringLiteral("planted"));
        QVERIFY(QFile::link(target, link));

        PrivateFile::Error error;
        // read and append refuse the link and report it through error.symlink instead of reaching
        // the target.
        QVERIFY(!PrivateFile::read(link, &error));
        QVERIFY(error.symlink);
        QVERIFY(!PrivateFile::append(link, "x", &error));
        QVERIFY(error.symlink);

        QString writeError;
        // writeAtomically succeeds instead: it puts a new regular file in place of the link, so
        // the target keeps its content and its 0644 mode.
        QVERIFY(PrivateFile::writeAtomically(link, "[]", 0600, &writeError));
        QVERIFY(!PrivateFile::isSymlink(link)); // the link itself was replaced
        QCOMPARE(contentOf(link), QByteArray("[]"));
        QCOMPARE(contentOf(target), QByteArray("the user's own file"));
        QCOMPARE(modeOf(target), mode_t(0644));
    }

    void leftoverTemporaryFilesAreRemoved()
    {
        QTemporaryDir dir;
        // Both leftovers have the form .<base>.inkovara-tmp.<six letters or digits>. Each kept
        // name misses that form in some way: no leading dot, another base name, five or seven
        // characters, a hyphen, or a non-ASCII letter.
        const QStringList leftovers { ".print_logs.json.inkovara-tmp.Ab12Cd", ".print_logs.json.inkovara-tmp.zzzzzz" };
        // A user's own copies beside the log look like temporary names of other tools,
        // never like the writer's own.
        const QStringList kept { "print_logs.json", "print_logs.json.backup", "print_logs.json.2025Q1",
            "print_logs.json.Ab12Cd", ".print_logs.json.inkovara-tmp.Ab12C", ".other.json.inkovara-tmp.Ab12Cd",
            "print_logs.json.inkovara-tmp.Ab12Cd", "print_logs.backup.json", ".print_logs.json.inkovara-tmp.Ab12Cde",
            ".print_logs.json.inkovara-tmp.Ab-2Cd", ".print_logs.json.inkovara-tmp.Ab12Cé" };
        for (const QString& name : leftovers + kept)
            writeFile(dir.filePath(name), "x");
        // The removed names are returned; sorting both lists makes the comparison independent of
        // directory order.
        QStringList removed = PrivateFile::removeLeftoverTemporaryFiles(dir.path(), QStringLiteral("print_logs.json"));
        removed.sort();
        QStringList expectedRemoved = leftovers;
        expectedRemoved.sort();
        QCOMPARE(removed, expectedRemoved);
        QStringList expected = kept;
        expected.sort();
        // QDir::Hidden is needed for the dot-names to be listed at all.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);

        // What the writer leaves when it is killed mid-save is such a name.
        const QString log = dir.filePath(QStringLiteral("print_logs.json"));
        QString error;
        QVERIFY(PrivateFile::writeAtomically(log, "[]", 0600, &error));
        // After a successful save the folder lists exactly the kept names again, because the
        // save's temporary file ended up as print_logs.json, which is already among them.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    }

    void analyticsFileIsPrivateAndNeverFollowsALink()
    {
        const QString path = Analytics::filePath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("bashrc"));
        writeFile(target, "keep me\n");
        // Whatever is at the analytics path is removed first so that QFile::link can plant the
        // link there.
        QFile::remove(path);
        QVERIFY(QFile::link(target, path));

        // Logging one event must leave the link's target untouched, write the event into a new
        // 0600 file at the path, and make its folder 0700.
        Analytics::configure();
        Analytics::logEvent(QStringLiteral("Inkovara_Start"));
        QCOMPARE(contentOf(target), QByteArray("keep me\n"));
        QVERIFY(!PrivateFile::isSymlink(path));
        QVERIFY(contentOf(path).contains("\"Inkovara_Start\""));
        QCOMPARE(modeOf(path), mode_t(0600));
        QCOMPARE(modeOf(QFileInfo(path).absolutePath()), mode_t(0700));
        // The planted link is kept aside, still a link.
        QVERIFY(PrivateFile::isSymlink(QFileInfo(path).dir().filePath(QStringLiteral("analytics.damaged.jsonl"))));
    }

    void settingsFileIsPrivate()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("config/morvane/Inkovara.conf"));
        {
            // The inner scope destroys the first store, and the checks after it expect the value
            // on disk with mode 0600 by then.
            UserDefaults defaults(path);
            defaults.setBool(DefaultsKey::printScheduleEnabled, true);
        }
        QCOMPARE(modeOf(path), mode_t(0600));
        QCOMPARE(modeOf(QFileInfo(path).absolutePath()), mode_t(0700));
        // A file an earlier version left 0666 is narrowed at the next write.
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0666), 0);
        UserDefaults defaults(path);
        defaults.setString(DefaultsKey::customPDFPath, QStringLiteral("/a.pdf"));
        defaults.flush();
        QCOMPARE(modeOf(path), mode_t(0600));
        QVERIFY(defaults.boolValue(DefaultsKey::printScheduleEnabled));
        // Every other file in the settings folder must also be 0600.
        for (const QString& name : QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files))
            QCOMPARE(modeOf(QFileInfo(path).dir().filePath(name)), mode_t(0600));
    }

private:
    // Holds the umask from before each test; cleanup puts it back.
    mode_t m_oldUmask = 022;
};

INKOVARA_TEST_MAIN(TestPrivateFile)
#include "tst_PrivateFile.moc"
