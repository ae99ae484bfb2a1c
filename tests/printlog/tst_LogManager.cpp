/*
 * Exercises LogManager against a real log file in the test environment's data folder: start-up
 * checks, repairs or backs up print_logs.json, notifications posted to NotificationCenter become
 * records, and saves run behind the main thread. Before every test, init() wipes the folder and
 * resets the data-folder hook, the language and the clock. Additions are queued on the main event
 * loop, so tests call drainMainQueue to run them and flush to wait for the write, then compare
 * memory, file and LineCapture's console lines. The same binary also runs as a child: main calls
 * appendUntilKilled when given the append argument, which killedWriterLeavesAWholeFile uses to
 * kill writers mid-save.
 */
#include "printlog/LogManager.h"

#include "localization/LocalizationManager.h"
#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Given to this same executable, it runs appendUntilKilled instead of the test suite; main checks
// only argv[1].
const char* const appendArgument = "--append-until-killed";

// Recomputed on every call from TestEnvironment's data home, so folderThatCannotBeCreated's change
// to XDG_DATA_HOME does not move these paths.
QString folder()
{
    return QDir(TestEnvironment::instance().dataHome()).filePath(QStringLiteral("Inkovara"));
}

QString logPath()
{
    return QDir(folder()).filePath(QStringLiteral("print_logs.json"));
}

QString backupPath()
{
    return QDir(folder()).filePath(QStringLiteral("print_logs.backup.json"));
}

// Creates any missing parent folders first; the checks inside only return from this helper, so a
// failed write is recorded while the calling test goes on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Returns nullopt when the file cannot be opened, which callers turn into marker text with
// value_or.
std::optional<QByteArray> readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// lstat reports a symbolic link's own mode, not its target's; 07777 keeps the permission, setuid,
// setgid and sticky bits and drops the file type, and -1 means lstat failed.
int modeOf(const QString& path)
{
    struct stat info { };
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return static_cast<int>(info.st_mode & 07777);
}

void drainMainQueue()
{
    // Posted events go first so queued additions run, then processEvents handles whatever they
    // posted in turn.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Runs the queued additions and waits for their saves.
void drainMainQueue(LogManager& manager)
{
    drainMainQueue();
    // The additions must already be in the list before flush, or it would find nothing new to wait
    // for.
    manager.flush();
}

// Lines listed in `expected` must appear in this order; an entry ending in "*"
// matches any line that starts with the text before it.
bool linesInOrder(const QStringList& lines, const QStringList& expected)
{
    // at only moves forward, so each match must come after the previous one and no line is used
    // twice; {"a", "c*"} matches {"a", "b", "cd"}, with "b" skipped.
    qsizetype at = 0;
    for (const QString& want : expected) {
        const bool prefix = want.endsWith(QLatin1Char('*'));
        const QString text = prefix ? want.chopped(1) : want;
        bool found = false;
        for (; at < lines.size() && !found; ++at)
            found = prefix ? lines.at(at).startsWith(text) : lines.at(at) == text;
        if (!found) {
            qWarning("missing line: %s\n  got:\n    %s", qPrintable(want), qPrintable(lines.join("\n    ")));
            return false;
        }
    }
    return true;
}

// Every record gets the same fixed timestamp and the message "m" followed by its id, in the order
// given, so {3, 9, 4} stays unsorted on disk.
QByteArray records(std::initializer_list<qint64> ids)
{
    QList<PrintLog> logs;
    for (qint64 id : ids)
        logs.append(
            PrintLog { id, QDateTime::fromMSecsSinceEpoch(1749967200000, Qt::UTC), QStringLiteral("m%1").arg(id) });
    return PrintLog::encodeList(logs);
}

// Child mode: keep adding records to the log in XDG_DATA_HOME until killed.
int appendUntilKilled(int argc, char** argv)
{
    // The child needs its own QCoreApplication, since main returns here before creating one.
    QCoreApplication app(argc, argv);
    // Console output is thrown away; the parent also sends the child's stdout to the null device.
    Console::setSinkForTesting([](const QString&) {});
    LocalizationManager::shared().setCurrentLanguage(QStringLiteral("en"));
    LogManager manager;
    // Numbering continues after the records an earlier child saved, so "record n" always has id n,
    // which the parent relies on.
    qint64 next = manager.logs().size() + 1;
    // Never returns; only the parent's SIGKILL ends the child.
    for (;;) {
        NotificationCenter::defaultCenter().post(
            NotificationName::printResult, QStringLiteral("record %1").arg(next++));
        // No flush here, so saves stay in flight and a kill can land in the middle of a write.
        drainMainQueue();
    }
}

} // namespace

class TestLogManager : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        if (QFileInfo(logPath()).isFile()) // a test may have taken its permissions away
            QFile::setPermissions(logPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // Removes the whole app folder, with any backup, planted link, blocking folder or
        // temporary file an earlier test left.
        QDir(folder()).removeRecursively();
        // Restores the hooks tests change: the data folder comes back, console lines are English
        // again, and the clock reads real time.
        LogManager::setDataFolderUnavailableForTesting(false);
        LocalizationManager::shared().setCurrentLanguage(QStringLiteral("en"));
        Clock::setNowForTesting({});
    }

    void startUpRepairsTheFile_data()
    {
        // -1 writes no file; 0 and 0200 deny the owner reading, which only has an effect when not
        // running as root.
        QTest::addColumn<int>("mode"); // permission bits of the file, or -1: no file
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("expectedLines");
        QTest::addColumn<QByteArray>("expectedFile");
        // A non-null value also makes the test write an older backup first, to show it is replaced
        // and not appended to.
        QTest::addColumn<QByteArray>("expectedBackup"); // null: no backup is made
        QTest::addColumn<QList<qint64>>("expectedIds");
        QTest::addColumn<qint64>("expectedNextId");

        const int missing = -1;
        const int normal = 0600;
        const QByteArray repaired("[]");
        const QByteArray noBackup;
        const QList<qint64> empty;
        // The new file holds "[]", which is why the read that follows reports 2 bytes.
        QTest::newRow("first launch") << missing << QByteArray()
                                      << QStringList { "Log file does not exist, creating new log file",
                                             "Successfully created new log file", "Read log data: 2 bytes",
                                             "Successfully loaded 0 logs" }
                                      << repaired << noBackup << empty << qint64(1);
        QTest::newRow("zero bytes") << normal << QByteArray()
                                    << QStringList { "Log file is empty, reinitializing", "Read log data: 2 bytes",
                                           "Successfully loaded 0 logs" }
                                    << repaired << noBackup << empty << qint64(1);
        QTest::newRow("empty array") << normal << QByteArray("[]")
                                     << QStringList { "Log file is valid", "Read log data: 2 bytes",
                                            "Successfully loaded 0 logs" }
                                     << repaired << noBackup << empty << qint64(1);
        // An object is valid JSON, so the format check passes, but it does not decode as a list;
        // the object is kept as the backup and the log reset to [].
        QTest::newRow("empty object") << normal << QByteArray("{}")
                                      << QStringList { "Log file is valid", "Read log data: 2 bytes",
                                             "Failed to decode logs, trying to recreate log file: *" }
                                      << repaired << QByteArray("{}") << empty << qint64(1);
        // Cut off inside a key, so the JSON itself is invalid and the original is backed up before
        // the log is recreated.
        const QByteArray cut("[{\"id\":1,\"timestamp\":1749967200.5,\"mess");
        QTest::newRow("cut-off record")
            << normal << cut
            << QStringList { "Log file JSON format is invalid, trying to backup and recreate: *",
                   "Original log file backed up to: " + backupPath(), "Successfully recreated log file",
                   "Read log data: 2 bytes", "Successfully loaded 0 logs" }
            << repaired << cut << empty << qint64(1);
        const QByteArray textTime("[{\"id\":1,\"timestamp\":\"2025-06-15 06:00:00\",\"message\":\"x\"}]");
        // Valid JSON whose timestamp is text fails decoding, like the record without a message
        // below, and takes the same reset path.
        QTest::newRow("text timestamp") << normal << textTime
                                        << QStringList { "Log file is valid",
                                               "Failed to decode logs, trying to recreate log file: *" }
                                        << repaired << textTime << empty << qint64(1);
        const QByteArray noMessage("[{\"id\":1,\"timestamp\":1}]");
        QTest::newRow("record without message")
            << normal << noMessage
            << QStringList { "Log file is valid", "Failed to decode logs, trying to recreate log file: *" } << repaired
            << noMessage << empty << qint64(1);
        // Stored order is kept as is, and the next id is one past the largest: max(3, 9, 4) + 1 =
        // 10.
        QTest::newRow("ids 3, 9, 4") << normal << records({ 3, 9, 4 })
                                     << QStringList { "Log file is valid", "Successfully loaded 3 logs" }
                                     << records({ 3, 9, 4 }) << noBackup << QList<qint64> { 3, 9, 4 } << qint64(10);
        const QByteArray slash("[{\"id\":2,\"timestamp\":1.5,\"message\":\"a\\/b\"}]");
        // The file keeps its escaped slash byte for byte, so a clean load writes nothing; the next
        // id is 2 + 1 = 3.
        QTest::newRow("escaped slash") << normal << slash
                                       << QStringList { "Log file is valid", "Successfully loaded 1 logs" } << slash
                                       << noBackup << QList<qint64> { 2 } << qint64(3);
        // Unreadable and not ours to overwrite: left alone, the log runs in memory. A
        // replaced file keeps the mode the user gave the old one.
        QTest::newRow("no access") << 0 << records({ 5 })
                                   << QStringList { "Error checking log file: Permission denied",
                                          "Failed to recreate log file: *", "Failed to load logs: Permission denied" }
                                   << records({ 5 }) << noBackup << empty << qint64(1);
        // Writable but not readable: recreating replaces it with [], but the load right after
        // still cannot read it, so the list stays empty.
        QTest::newRow("write-only") << 0200 << records({ 5 })
                                    << QStringList { "Error checking log file: Permission denied",
                                           "Successfully recreated log file", "Failed to load logs: Permission denied" }
                                    << repaired << noBackup << empty << qint64(1);
    }

    void startUpRepairsTheFile()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, content);
        QFETCH(QStringList, expectedLines);
        QFETCH(QByteArray, expectedFile);
        QFETCH(QByteArray, expectedBackup);
        QFETCH(QList<qint64>, expectedIds);
        QFETCH(qint64, expectedNextId);

        // Tests the owner-read bit: the 0 and 0200 rows are unreadable, and -1 (no file) is never
        // counted as unreadable.
        const bool unreadable = mode >= 0 && !(mode & 0400);
        if (unreadable && ::geteuid() == 0)
            QSKIP("root reads and writes files whatever their mode");
        if (mode >= 0) {
            writeFile(logPath(), content);
            // The mode is set after writing, so the row's mode never blocks writing the content
            // itself.
            QVERIFY(::chmod(QFile::encodeName(logPath()).constData(), static_cast<mode_t>(mode)) == 0);
        }
        // An older backup is replaced, never appended to.
        if (!expectedBackup.isNull())
            writeFile(backupPath(), "older backup");

        LineCapture capture;
        LogManager manager;

        QVERIFY(linesInOrder(capture.lines(), expectedLines));
        QList<qint64> ids;
        for (const PrintLog& log : manager.logs())
            ids.append(log.id);
        QCOMPARE(ids, expectedIds);
        QCOMPARE(manager.nextId(), expectedNextId);
        QCOMPARE(manager.logFilePath(), logPath());

        // Back to 0600 so even the unreadable rows can be read and compared.
        QFile::setPermissions(logPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(readFile(logPath()).value_or("(unreadable)"), expectedFile);
        if (expectedBackup.isNull())
            QVERIFY(!QFileInfo::exists(backupPath()));
        else
            QCOMPARE(readFile(backupPath()).value_or("(none)"), expectedBackup);
    }

    // Root ignores file modes, so as root the two rows above run again in a copy of
    // this test dropped to an ordinary user.
    void fileModesAsAnOrdinaryUser()
    {
        if (::geteuid() != 0)
            QSKIP("the file-mode rows ran in startUpRepairsTheFile");
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv.isEmpty())
            QSKIP("setpriv is not installed");
        // Runs this executable under setpriv as uid and gid 65534 with no supplementary groups and
        // merged output; returns the exit code, or -1 on a crash or after 60 s.
        auto runAsNobody = [&setpriv](const QStringList& arguments, QString* output) {
            QProcess child;
            child.setWorkingDirectory(QDir::tempPath());
            child.setProcessChannelMode(QProcess::MergedChannels);
            child.start(setpriv,
                QStringList { QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                    QStringLiteral("--clear-groups"), QCoreApplication::applicationFilePath() }
                    + arguments);
            const bool finished = child.waitForFinished(60000);
            *output = QString::fromUtf8(child.readAll());
            return finished && child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
        };
        QString output;
        // Listing the functions is a cheap first run that shows the unprivileged user can start
        // this build at all.
        if (runAsNobody({ QStringLiteral("-functions") }, &output) != 0)
            QSKIP(qPrintable("an ordinary user cannot run this build here: " + output.trimmed()));
        // Each argument names one data row as function:row, so the child runs just those two rows.
        const int exitCode = runAsNobody(
            { QStringLiteral("startUpRepairsTheFile:no access"), QStringLiteral("startUpRepairsTheFile:write-only") },
            &output);
        // QtTest counts initTestCase and cleanupTestCase as passes, so the two rows make 4; "0
        // skipped" shows they were not skipped.
        QVERIFY2(exitCode == 0 && output.contains(QLatin1String("Totals: 4 passed, 0 failed, 0 skipped")),
            qPrintable(output));
    }

    // Whatever the umask: the folder is 0700, the log 0600, and the backup of a
    // damaged log never more open than the original (nor than 0600). A narrower mode
    // the user gave the log is kept.
    void filesAreOwnerOnlyUnderUmaskZero_data()
    {
        QTest::addColumn<int>("originalMode");
        QTest::addColumn<int>("backupMode");
        QTest::addColumn<int>("logMode");
        QTest::newRow("0644 original") << 0644 << 0600 << 0600;
        QTest::newRow("0666 original") << 0666 << 0600 << 0600;
        if (::geteuid() == 0) // only root may rewrite a read-only file
            QTest::newRow("0400 original") << 0400 << 0400 << 0400;
    }

    void filesAreOwnerOnlyUnderUmaskZero()
    {
        QFETCH(int, originalMode);
        QFETCH(int, backupMode);
        QFETCH(int, logMode);
        // With umask 0, created files keep whatever mode they are opened with; the scope guard
        // restores the old mask even when a check returns early.
        const mode_t oldUmask = ::umask(0);
        auto restore = qScopeGuard([oldUmask] { ::umask(oldUmask); });

        {
            // This manager creates the folder and file and saves one record, and is destroyed
            // before the damaged content is written over the file.
            LogManager fresh;
            NotificationCenter::defaultCenter().post(NotificationName::printResult, QStringLiteral("one"));
            drainMainQueue(fresh);
        }
        QCOMPARE(modeOf(folder()), 0700);
        QCOMPARE(modeOf(logPath()), 0600);

        // A cut-off array makes the next manager back the file up and recreate it, so the modes of
        // both can be checked.
        writeFile(logPath(), "[{\"id\":1,");
        QCOMPARE(::chmod(QFile::encodeName(logPath()).constData(), static_cast<mode_t>(originalMode)), 0);
        LogManager manager;
        QCOMPARE(readFile(backupPath()).value_or(""), QByteArray("[{\"id\":1,"));
        QCOMPARE(modeOf(backupPath()), backupMode);
        QCOMPARE(modeOf(logPath()), logMode);
        // Only the log and its backup: a temporary file left by the save would make this 3.
        QCOMPARE(QDir(folder()).entryList(QDir::Files).size(), 2); // no temporary file left
    }

    // A link planted at the log or the backup is never followed: its target stays as
    // it was, a link at the log is set aside as the backup.
    void plantedLinksAreNeverFollowed_data()
    {
        QTest::addColumn<bool>("atBackup");
        QTest::newRow("link at the log") << false;
        QTest::newRow("link at the backup, damaged log") << true;
    }

    void plantedLinksAreNeverFollowed()
    {
        QFETCH(bool, atBackup);
        QTemporaryDir elsewhere;
        // The link target lies outside the log folder, so a followed link would change a file the
        // log has no business touching.
        const QString target = elsewhere.filePath(QStringLiteral(".bashrc"));
        writeFile(target, "the user's own file");
        QDir().mkpath(folder());
        // Only the backup row damages the log, since a backup is written only when the log needs
        // repair.
        if (atBackup)
            writeFile(logPath(), "{broken");
        QVERIFY(QFile::link(target, atBackup ? backupPath() : logPath()));

        LineCapture capture;
        {
            LogManager manager;
            NotificationCenter::defaultCenter().post(NotificationName::printResult, QStringLiteral("after"));
            drainMainQueue(manager);
            // One record, the new one: nothing was read through the link.
            QCOMPARE(manager.logs().size(), 1);
        }
        QCOMPARE(readFile(target).value_or(""), QByteArray("the user's own file"));
        QVERIFY(!QFileInfo(logPath()).isSymLink());
        QCOMPARE(PrintLog::decodeList(readFile(logPath()).value_or("")).value_or(QList<PrintLog>()).size(), 1);
        if (atBackup) {
            QVERIFY(!QFileInfo(backupPath()).isSymLink());
            QCOMPARE(readFile(backupPath()).value_or(""), QByteArray("{broken"));
        } else {
            // The link at the log was moved aside unchanged to the backup path and still points at
            // the same target.
            QVERIFY(QFileInfo(backupPath()).isSymLink());
            QCOMPARE(QFileInfo(backupPath()).symLinkTarget(), target);
            QVERIFY(capture.contains(QStringLiteral("Error checking log file: The file is a symbolic link.")));
        }
    }

    // Only the writer's own temporary names go, with a console line; a user's copies
    // beside the log stay, however much they look like temporary files.
    void leftoverTemporaryFilesAreRemovedAtStart()
    {
        writeFile(logPath(), records({ 1 }));
        // Hidden names made of a dot, the log or backup name, a fixed temporary marker and a
        // suffix are the kind the start-up removes.
        writeFile(
            QDir(folder()).filePath(QStringLiteral(".print_logs.json.inkovara-tmp.aB3dE9")), "[{\"id\":1,\"timest");
        writeFile(
            QDir(folder()).filePath(QStringLiteral(".print_logs.backup.json.inkovara-tmp.Zz9Yy8")), "half a backup");
        // Near misses: the same base name with other endings, or the random-looking suffix without
        // the dot and marker.
        const QStringList usersOwn { QStringLiteral("notes.txt"), QStringLiteral("print_logs.json.2025Q1"),
            QStringLiteral("print_logs.json.backup"), QStringLiteral("print_logs.json.aB3dE9") };
        for (const QString& name : usersOwn)
            writeFile(QDir(folder()).filePath(name), "the user's own");
        LineCapture capture;
        LogManager manager;
        QCOMPARE(manager.logs().size(), 1);
        QStringList expected = usersOwn + QStringList { QStringLiteral("print_logs.json") };
        expected.sort();
        // QDir::Hidden is needed to list dot files; the result must be exactly the user's four
        // files plus the log, sorted by name.
        QCOMPARE(QDir(folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
        // Both removals are reported on one comma-separated line, the log's temporary file first.
        QCOMPARE(capture.lines().filter(QStringLiteral("Removed temporary files left by an interrupted save: ")),
            QStringList { QStringLiteral("Removed temporary files left by an interrupted save: "
                                         ".print_logs.json.inkovara-tmp.aB3dE9, "
                                         ".print_logs.backup.json.inkovara-tmp.Zz9Yy8") });
    }

    // A damaged log whose backup cannot be written stays as it is; the log runs in
    // memory and is saved once the backup can be made.
    void damagedLogWithoutBackupIsKept()
    {
        // The record's closing brace and the array's bracket are missing, so the JSON is invalid
        // and a backup would be needed.
        const QByteArray damaged = "[{\"id\":7,\"timestamp\":1,\"message\":\"hand-edited\"";
        writeFile(logPath(), damaged);
        // A non-empty folder in the backup's place: nothing can be renamed over it.
        writeFile(QDir(backupPath()).filePath(QStringLiteral("blocker")), "x");

        LineCapture capture;
        LogManager manager;
        QVERIFY(linesInOrder(capture.lines(),
            QStringList { "Log file JSON format is invalid, trying to backup and recreate: *",
                "Error checking log file: *", "Failed to load logs: *" }));
        QVERIFY(!capture.lines().contains(QStringLiteral("Successfully recreated log file")));
        QCOMPARE(readFile(logPath()).value_or(""), damaged);

        capture.clear();
        NotificationCenter::defaultCenter().post(NotificationName::printResult, QStringLiteral("first"));
        drainMainQueue(manager);
        QCOMPARE(manager.logs().size(), 1);
        // One failed save for the addition, and the damaged file is still untouched afterwards.
        QCOMPARE(capture.lines().filter(QStringLiteral("Failed to save logs: ")).size(), 1);
        QCOMPARE(readFile(logPath()).value_or(""), damaged);

        // With the blocking folder gone, the next save first backs up the damaged file, then
        // writes both in-memory records, newest first.
        QVERIFY(QDir(backupPath()).removeRecursively());
        NotificationCenter::defaultCenter().post(NotificationName::printResult, QStringLiteral("second"));
        drainMainQueue(manager);
        QCOMPARE(readFile(backupPath()).value_or(""), damaged);
        const auto saved = PrintLog::decodeList(readFile(logPath()).value_or(""));
        QVERIFY(saved);
        QCOMPARE(saved->size(), 2);
        QCOMPARE(saved->first().message, QStringLiteral("second"));
    }

    // An earlier version's finer timestamps survive a rewrite to the digit.
    void finerTimestampsSurviveARewrite()
    {
        // Microsecond fractions and a very large seconds value with a half fraction must be
        // written back exactly as read.
        writeFile(logPath(),
            "[{\"id\":2,\"timestamp\":1749967200.123456,\"message\":\"b\"},"
            "{\"id\":1,\"timestamp\":9000000000000.5,\"message\":\"a\"}]");
        LogManager manager;
        QCOMPARE(manager.logs().size(), 2);
        NotificationCenter::defaultCenter().post(NotificationName::printResult, QStringLiteral("c"));
        drainMainQueue(manager);
        const QByteArray file = readFile(logPath()).value_or("");
        // Only the tail is compared, since the new record's timestamp comes from the real clock.
        QVERIFY2(file.endsWith("{\"id\":2,\"timestamp\":1749967200.123456,\"message\":\"b\"},"
                               "{\"id\":1,\"timestamp\":9000000000000.5,\"message\":\"a\"}]"),
            file.constData());
    }

    void directoryInPlaceOfTheFile()
    {
        // mkpath turns the log's path into a folder, and the file placed inside shows whether its
        // contents survive.
        QVERIFY(QDir().mkpath(logPath()));
        writeFile(QDir(logPath()).filePath(QStringLiteral("keep")), "user data");

        LineCapture capture;
        LogManager manager;
        QVERIFY(linesInOrder(capture.lines(),
            QStringList { "Error checking log file: *", "Failed to recreate log file: *", "Failed to load logs: *" }));
        QVERIFY(manager.logs().isEmpty());

        // The log goes on in memory; the folder and what is in it stay untouched.
        capture.clear();
        NotificationCenter::defaultCenter().post(NotificationName::printResult, QStringLiteral("kept in memory"));
        drainMainQueue(manager);
        QCOMPARE(manager.logs().size(), 1);
        QVERIFY(capture.lines().filter(QStringLiteral("Failed to save logs: ")).size() == 1);
        // The count line still appears after a failed save.
        QVERIFY(capture.contains(QStringLiteral("Current log count: 1")));
        QCOMPARE(readFile(QDir(logPath()).filePath(QStringLiteral("keep"))).value_or(""), QByteArray("user data"));
    }

    void folderThatCannotBeCreated()
    {
        QTemporaryDir scratch;
        const QString blocker = scratch.filePath(QStringLiteral("a-file"));
        writeFile(blocker, "not a folder");
        const QByteArray savedDataHome = qgetenv("XDG_DATA_HOME");
        // A regular file as XDG_DATA_HOME makes creating the app folder under it fail with "Not a
        // directory"; the guard puts the variable back afterwards.
        qputenv("XDG_DATA_HOME", blocker.toUtf8());
        auto restore = qScopeGuard([&] { qputenv("XDG_DATA_HOME", savedDataHome); });

        LineCapture capture;
        LogManager manager;
        const QStringList expected { "Unable to create application directory: Not a directory",
            "Log file does not exist, creating new log file", "Failed to create log file: *",
            "Failed to load logs: *" };
        QVERIFY(linesInOrder(capture.lines(), expected));

        NotificationCenter::defaultCenter().post(NotificationName::printResult, QStringLiteral("in memory"));
        drainMainQueue(manager);
        QCOMPARE(manager.logs().size(), 1);
        QCOMPARE(manager.logs().first().message, QStringLiteral("in memory"));
    }

    void noDataFolderKeepsTheLogInMemory()
    {
        // With no data folder the file path is empty, one console line is printed, and no save is
        // tried, so no folder appears and no Failed line is logged.
        LogManager::setDataFolderUnavailableForTesting(true);
        LineCapture capture;
        LogManager manager;
        QVERIFY(manager.logFilePath().isEmpty());
        QCOMPARE(capture.lines(), QStringList { "Unable to create application directory: no user data folder" });
        QVERIFY(!QFileInfo::exists(folder()));

        capture.clear();
        NotificationCenter::defaultCenter().post(NotificationName::printResult, QStringLiteral("a"));
        NotificationCenter::defaultCenter().post(NotificationName::printResult, QStringLiteral("b"));
        drainMainQueue(manager);
        QCOMPARE(manager.logs().size(), 2);
        // "b" was posted last, so it comes first.
        QCOMPARE(manager.logs().first().message, QStringLiteral("b"));
        QVERIFY(capture.lines().filter(QStringLiteral("Failed")).isEmpty());
        QVERIFY(!QFileInfo::exists(folder()));
    }

    void notificationsBecomeRecords_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("object");
        QTest::addColumn<QVariantMap>("userInfo");
        // The text the record must hold: printResult takes its object when that is text, the other
        // names take userInfo's message, and otherwise a fixed fallback is used.
        QTest::addColumn<QString>("message");
        // Only lines that must appear, in order; other lines between them are allowed.
        QTest::addColumn<QStringList>("expectedLines");

        const QVariantMap noInfo;
        QTest::newRow("print result text")
            << NotificationName::printResult << QVariant(QStringLiteral("Success printed: default file")) << noInfo
            << "Success printed: default file"
            << QStringList { "Received print result notification: Success printed: default file",
                   "Created log: PrintLog(id: 1, timestamp: 2025-06-15 06:00:00 +0000, message: \"Success "
                   "printed: default file\")",
                   "Current log count: 1" };
        // An int object is not taken as text even though QVariant could convert it, so the
        // fallback is used.
        QTest::newRow("print result not text")
            << NotificationName::printResult << QVariant(42) << noInfo << "Print test page"
            << QStringList { "Received print result notification: Print test page", "Created log: *" };
        QTest::newRow("print result without object")
            << NotificationName::printResult << QVariant() << noInfo << "Print test page"
            << QStringList { "Received print result notification: Print test page" };
        QTest::newRow("schedule adjusted text")
            << NotificationName::scheduleAdjusted << QVariant()
            << QVariantMap { { "message", "User updated print schedule" } } << "User updated print schedule"
            << QStringList { "Received schedule adjusted notification", "Created schedule adjustment log: *",
                   "Current log count: 1" };
        // scheduleAdjusted ignores its object; only a text userInfo message counts, and the number
        // 7 below falls back like a missing one.
        QTest::newRow("schedule adjusted without user info")
            << NotificationName::scheduleAdjusted << QVariant(QStringLiteral("object is ignored")) << noInfo
            << "Schedule adjusted" << QStringList { "Received schedule adjusted notification" };
        QTest::newRow("schedule adjusted message not text")
            << NotificationName::scheduleAdjusted << QVariant() << QVariantMap { { "message", 7 } }
            << "Schedule adjusted" << QStringList { "Received schedule adjusted notification" };
        QTest::newRow("pdf not found text")
            << NotificationName::pdfFileNotFound << QVariant() << QVariantMap { { "message", "gone.pdf missing" } }
            << "gone.pdf missing"
            << QStringList { "Received PDF file not found notification", "Created PDF file not found log: *" };
        QTest::newRow("pdf not found without message")
            << NotificationName::pdfFileNotFound << QVariant() << QVariantMap { { "other", "x" } }
            << "Custom PDF file not found, using default test page"
            << QStringList { "Received PDF file not found notification" };
    }

    void notificationsBecomeRecords()
    {
        QFETCH(QString, name);
        QFETCH(QVariant, object);
        QFETCH(QVariantMap, userInfo);
        QFETCH(QString, message);
        QFETCH(QStringList, expectedLines);

        // The clock is fixed at 1749967200250 ms, and the record must carry exactly that, 250 ms
        // included.
        const QDateTime now = QDateTime::fromMSecsSinceEpoch(1749967200250, Qt::UTC);
        Clock::setNowForTesting([now] { return now; });
        LogManager manager;
        // Capture starts after construction, so the lines compared are the addition's only.
        LineCapture capture;
        NotificationCenter::defaultCenter().post(name, object, userInfo);

        // The id is taken at once; the record joins the list on the main queue.
        QCOMPARE(manager.nextId(), qint64(2));
        QVERIFY(manager.logs().isEmpty());
        drainMainQueue(manager);

        QCOMPARE(manager.logs(), (QList<PrintLog> { PrintLog { 1, now, message } }));
        QVERIFY(linesInOrder(capture.lines(), expectedLines));
        // The save writes exactly what encodeList gives for the list in memory.
        QCOMPARE(readFile(logPath()).value_or(""), PrintLog::encodeList(manager.logs()));
    }

    void newestFirstAndFileMatchesMemory()
    {
        writeFile(logPath(), records({ 3, 9, 4 }));
        // Each clock read adds 1500 ms: the first record gets 1749967201500 and the second
        // 1749967203000, written as seconds 1749967201.5 and 1749967203.0.
        qint64 tick = 1749967200000;
        Clock::setNowForTesting([&tick] { return QDateTime::fromMSecsSinceEpoch(tick += 1500, Qt::UTC); });

        auto manager = std::make_unique<LogManager>();
        QSignalSpy changed(manager.get(), &LogManager::logsChanged);
        NotificationCenter::defaultCenter().post(NotificationName::printResult, QStringLiteral("first \"quoted\" a/b"));
        NotificationCenter::defaultCenter().post(
            NotificationName::scheduleAdjusted, {}, { { QStringLiteral("message"), QStringLiteral("second\nline") } });
        // 12 because the largest stored id is 9 and the two additions take 10 and 11.
        QCOMPARE(manager->nextId(), qint64(12));
        drainMainQueue(*manager);

        // One logsChanged per addition.
        QCOMPARE(changed.count(), 2);
        const QList<PrintLog> logs = manager->logs();
        QCOMPARE(logs.size(), 5);
        QCOMPARE(logs.at(0).id, qint64(11));
        QCOMPARE(logs.at(0).message, QStringLiteral("second\nline"));
        QCOMPARE(logs.at(1).id, qint64(10));
        QCOMPARE(logs.at(2).id, qint64(3));
        QVERIFY(logs.at(0).timestamp > logs.at(1).timestamp);

        // The file holds exactly the list, compact, newest first.
        const QByteArray file = readFile(logPath()).value_or("");
        // Compact JSON: the newline and quotes are escaped, the slash is not, and whole-second
        // timestamps still carry ".0".
        const QByteArray expectedStart = "[{\"id\":11,\"timestamp\":1749967203.0,\"message\":\"second\\nline\"},"
                                         "{\"id\":10,\"timestamp\":1749967201.5,\"message\":\"first "
                                         "\\\"quoted\\\" a/b\"},{\"id\":3,";
        QVERIFY(file.startsWith(expectedStart));
        QCOMPARE(file, PrintLog::encodeList(logs));
        QCOMPARE(PrintLog::decodeList(file).value_or(QList<PrintLog>()), logs);

        // A restart reads the same list back and goes on after the largest id.
        manager.reset();
        LogManager restarted;
        QCOMPARE(restarted.logs(), logs);
        QCOMPARE(restarted.nextId(), qint64(12));
    }

    void anAdditionLeavesTheLoadedRecordsInPlace()
    {
        // Moving every record of a long log at an addition froze the popover: the loaded
        // list has room at its front, so the records stay where they are.
        writeFile(logPath(), records({ 3, 9, 4 }));
        LogManager manager;
        // If the addition moved the stored records, the oldest record's address would change.
        const void* oldest = &manager.logs().constLast();
        NotificationCenter::defaultCenter().post(NotificationName::printResult, QStringLiteral("printed"));
        drainMainQueue(manager);
        QCOMPARE(manager.logs().size(), 4);
        QCOMPARE(static_cast<const void*>(&manager.logs().constLast()), oldest);
    }

    void additionsBeforeTheLoadEnds_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("quitBeforeHandover"); // else the event loop hands the records over
        QTest::addColumn<QStringList>("loadLines");
        QTest::addColumn<QList<qint64>>("expectedIds");
        QTest::addColumn<QByteArray>("expectedBackup"); // null: no backup is made

        // A valid file: the largest stored id is 9, so the additions get 10 and 11 and sit before
        // the file's records, kept in stored order 3, 9, 4.
        const QStringList valid { "Log file is valid", "Read log data: *", "Successfully loaded 3 logs" };
        QTest::newRow("valid file") << records({ 3, 9, 4 }) << false << valid << QList<qint64> { 11, 10, 3, 9, 4 }
                                    << QByteArray();
        QTest::newRow("valid file, quit at once")
            << records({ 3, 9, 4 }) << true << valid << QList<qint64> { 11, 10, 3, 9, 4 } << QByteArray();
        // The damaged file's record 7 goes only to the backup, so the additions start again at ids
        // 1 and 2.
        const QByteArray cut("[{\"id\":7,\"timestamp\":1749967200.5,\"mess");
        QTest::newRow("damaged file")
            << cut << false
            << QStringList { "Log file JSON format is invalid, trying to backup and recreate: *",
                   "Original log file backed up to: " + backupPath(), "Successfully recreated log file",
                   "Successfully loaded 0 logs" }
            << QList<qint64> { 2, 1 } << cut;
    }

    // In the app the file is read behind the GUI: what comes meanwhile is neither lost
    // nor put out of order, and takes its ids after the file's.
    void additionsBeforeTheLoadEnds()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, quitBeforeHandover);
        QFETCH(QStringList, loadLines);
        QFETCH(QList<qint64>, expectedIds);
        QFETCH(QByteArray, expectedBackup);

        writeFile(logPath(), stored);
        qint64 tick = 1749967200000;
        Clock::setNowForTesting([&tick] { return QDateTime::fromMSecsSinceEpoch(tick += 1500, Qt::UTC); });
        LineCapture capture;

        // Background loading reads the file off the main thread and hands the records over through
        // the event loop.
        auto manager = std::make_unique<LogManager>(nullptr, LogManager::Loading::Background);
        // The records are handed over on the main queue, which has not turned yet.
        QVERIFY(!manager->isLoaded());
        NotificationCenter::defaultCenter().post(NotificationName::printResult, QStringLiteral("first"));
        NotificationCenter::defaultCenter().post(
            NotificationName::scheduleAdjusted, {}, { { QStringLiteral("message"), QStringLiteral("second") } });
        QVERIFY(manager->logs().isEmpty());

        QList<PrintLog> logs;
        if (quitBeforeHandover) {
            manager.reset(); // the way out waits for the file and writes what came
            logs = PrintLog::decodeList(readFile(logPath()).value_or("")).value_or(QList<PrintLog>());
        } else {
            QSignalSpy changed(manager.get(), &LogManager::logsChanged);
            // Spins the event loop for up to 60 s until the handover, then runs the queued
            // additions and waits for their save.
            QTRY_VERIFY_WITH_TIMEOUT(manager->isLoaded(), 60000);
            drainMainQueue(*manager);
            // At least two changes, one per addition.
            QVERIFY(changed.count() >= 2);
            logs = manager->logs();
            QCOMPARE(readFile(logPath()).value_or(""), PrintLog::encodeList(logs));
        }

        QList<qint64> ids;
        for (const PrintLog& log : std::as_const(logs))
            ids.append(log.id);
        QCOMPARE(ids, expectedIds);
        QCOMPARE(logs.at(0).message, QStringLiteral("second"));
        QCOMPARE(logs.at(1).message, QStringLiteral("first"));
        // Each keeps the time it came at, not the time the file was read.
        QCOMPARE(logs.at(1).timestamp, QDateTime::fromMSecsSinceEpoch(1749967201500, Qt::UTC));
        QCOMPARE(logs.at(0).timestamp, QDateTime::fromMSecsSinceEpoch(1749967203000, Qt::UTC));
        if (expectedBackup.isNull())
            QVERIFY(!QFileInfo::exists(backupPath()));
        else
            QCOMPARE(readFile(backupPath()).value_or("(none)"), expectedBackup);

        // The file's lines come first, in their order, then the additions' own.
        QVERIFY(linesInOrder(capture.lines(),
            loadLines
                + QStringList {
                    "Received print result notification: first",
                    "Created log: PrintLog(id: *",
                    "Received schedule adjusted notification",
                    "Created schedule adjustment log: *",
                    "Current log count: *",
                }));
    }

    void largestIdNeverWraps_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QList<qint64>>("newIds");

        constexpr qint64 max = std::numeric_limits<qint64>::max();
        // max stored: the next id would overflow, so additions take the smallest unused ids, 3 and
        // 4 after max, 1 and 2.
        QTest::newRow("largest id stored") << records({ max, 1, 2 }) << QList<qint64> { 3, 4 };
        // max - 1 stored: the first addition takes max itself, and the next ones move on to the
        // smallest unused, 2 and 3.
        QTest::newRow("largest id reached while running") << records({ max - 1, 1 }) << QList<qint64> { max, 2, 3 };
        QTest::newRow("only the largest id") << records({ max }) << QList<qint64> { 1, 2 };
    }

    void largestIdNeverWraps()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QList<qint64>, newIds);
        writeFile(logPath(), stored);

        auto manager = std::make_unique<LogManager>();
        for (qsizetype i = 0; i < newIds.size(); ++i)
            NotificationCenter::defaultCenter().post(NotificationName::printResult, QStringLiteral("n%1").arg(i));
        drainMainQueue(*manager);

        const QList<PrintLog> logs = manager->logs();
        QSet<qint64> ids;
        for (const PrintLog& log : logs)
            ids.insert(log.id);
        QCOMPARE(ids.size(), logs.size());
        // The list is newest first, so the i-th new id sits at index newIds.size() - 1 - i; with
        // two new ids, the first posted is at index 1.
        for (qsizetype i = 0; i < newIds.size(); ++i)
            QCOMPARE(logs.at(newIds.size() - 1 - i).id, newIds.at(i));

        // After a restart the ids still do not collide.
        manager.reset();
        LogManager restarted;
        // The restarted nextId must not repeat any id in the file, max included.
        QVERIFY(!ids.contains(restarted.nextId()));
    }

    void failedSaveKeepsTheRecordForTheNextSave()
    {
        LogManager manager;
        NotificationCenter::defaultCenter().post(NotificationName::printResult, QStringLiteral("saved"));
        drainMainQueue(manager);
        const QByteArray before = readFile(logPath()).value_or("");

        // A folder in the file's place makes the write fail.
        QVERIFY(QFile::remove(logPath()));
        QVERIFY(QDir().mkpath(logPath()));
        LineCapture capture;
        NotificationCenter::defaultCenter().post(NotificationName::printResult, QStringLiteral("not saved"));
        drainMainQueue(manager);
        QCOMPARE(capture.lines().filter(QStringLiteral("Failed to save logs: ")).size(), 1);
        // The record whose save failed stays in memory.
        QCOMPARE(manager.logs().size(), 2);
        QVERIFY(QFileInfo(logPath()).isDir());

        QVERIFY(QDir(logPath()).removeRecursively());
        // The earlier file, holding only "saved", is put back; the next save writes all three,
        // with "not saved" at index 1 between "third" and "saved".
        writeFile(logPath(), before);
        NotificationCenter::defaultCenter().post(NotificationName::printResult, QStringLiteral("third"));
        drainMainQueue(manager);
        const auto file = PrintLog::decodeList(readFile(logPath()).value_or(""));
        QVERIFY(file);
        QCOMPARE(file->size(), 3);
        QCOMPARE(file->at(1).message, QStringLiteral("not saved"));
    }

    // A poster that must know its record is on disk (a scheduled print's in-flight entry
    // goes only then) learns it once the file holds it, and learns of a failed save; the
    // record carries the moment it was posted with, and the newest moment is kept.
    void writtenRecordsAreReported_data()
    {
        QTest::addColumn<bool>("saveFails");
        QTest::newRow("saved") << false;
        QTest::newRow("save fails") << true;
    }

    void writtenRecordsAreReported()
    {
        QFETCH(bool, saveFails);
        // Cleared so the later check can only see this record's moment.
        UserDefaults::standard().remove(DefaultsKey::newestRecordedMoment);
        LogManager manager;
        if (saveFails) {
            // A folder in the file's place makes the write fail.
            QVERIFY(QFile::remove(logPath()));
            QVERIFY(QDir().mkpath(logPath()));
        }

        const QDateTime at = QDateTime::fromMSecsSinceEpoch(1765000000123, Qt::UTC);
        // timestampKey in userInfo sets the record's time, here with millisecond precision.
        NotificationCenter::defaultCenter().post(NotificationName::printResult,
            QStringLiteral("Success printed: default file"), { { LogManager::timestampKey, at } });
        std::optional<bool> written;
        std::optional<QList<PrintLog>> onDisk;
        // The callback reads the file itself, so when it runs on success the record must already
        // be on disk.
        manager.whenWritten([&](bool ok) {
            written = ok;
            onDisk = PrintLog::decodeList(readFile(logPath()).value_or(""));
        });
        QVERIFY(!written); // not before the write
        QTRY_VERIFY_WITH_TIMEOUT(written.has_value(), 30000);
        QCOMPARE(*written, !saveFails);
        if (!saveFails) {
            QVERIFY(onDisk && onDisk->size() == 1);
            QCOMPARE(onDisk->first().timestamp, at);
            QVERIFY(manager.holdsRecord(QStringLiteral("Success printed: default file"), at));
            // One millisecond off does not count: the record must match the exact moment.
            QVERIFY(!manager.holdsRecord(QStringLiteral("Success printed: default file"), at.addMSecs(1)));
        }
        // The newest moment is stored whether or not the save succeeded.
        QCOMPARE(UserDefaults::standard().date(DefaultsKey::newestRecordedMoment), std::optional(at));

        // Nothing left on its way: told at once, on the main queue.
        bool told = false;
        manager.whenWritten([&](bool) { told = true; });
        QTRY_VERIFY(told);
        if (saveFails)
            QVERIFY(QDir(logPath()).removeRecursively());
    }

    void consoleLinesFollowTheInAppLanguage()
    {
        writeFile(logPath(), "[]");
        // German is set before the manager exists, so its load lines are already looked up in
        // German.
        LocalizationManager::shared().setCurrentLanguage(QStringLiteral("de"));
        LineCapture capture;
        LogManager manager;
        // Fixed lines come from the table; composed ones have no entry and stay as they are.
        QCOMPARE(capture.lines(),
            (QStringList { "Protokolldatei ist gültig", "Read log data: 2 bytes", "Successfully loaded 0 logs" }));
    }

    // How long this takes is measured in scripts/benchmark.sh; here only what it gives.
    void hundredThousandRecords()
    {
        QList<PrintLog> logs;
        logs.reserve(100000);
        // Ids fall from 100000 to 1 while timestamps grow with the id, so the list is already
        // newest first.
        for (qint64 id = 100000; id >= 1; --id)
            logs.append(PrintLog { id, QDateTime::fromMSecsSinceEpoch(1600000000000 + id * 1000, Qt::UTC),
                QStringLiteral("Success printed: default file") });
        writeFile(logPath(), PrintLog::encodeList(logs));

        LineCapture capture;
        LogManager manager;
        QCOMPARE(manager.logs(), logs);
        NotificationCenter::defaultCenter().post(NotificationName::printResult, QStringLiteral("one more"));
        drainMainQueue(manager);

        QCOMPARE(manager.logs().size(), 100001);
        // The new record takes 100001, one past the largest stored id.
        QCOMPARE(manager.logs().first().id, qint64(100001));
        QVERIFY(linesInOrder(capture.lines(),
            { "Log file is valid", "Read log data: *", "Successfully loaded 100000 logs", "Created log: *",
                "Current log count: 100001" }));
        const auto file = PrintLog::decodeList(readFile(logPath()).value_or(""));
        QVERIFY(file);
        QCOMPARE(file->size(), 100001);
    }

    // Saves run behind the GUI: additions in quick succession all reach the file, in
    // order, and a manager going away first writes what it was given.
    void quickAdditionsAreAllWrittenBeforeTheManagerGoes()
    {
        writeFile(logPath(), records({ 2, 1 }));
        auto manager = std::make_unique<LogManager>();
        LineCapture capture;
        for (int i = 0; i < 200; ++i) {
            NotificationCenter::defaultCenter().post(NotificationName::printResult, QStringLiteral("quick %1").arg(i));
            // Every seventh addition (i = 0, 7, 14, ...) drains the queue while the later ones are
            // still being posted.
            if (i % 7 == 0)
                drainMainQueue(); // some additions run while earlier saves are still writing
        }
        drainMainQueue();
        const QList<PrintLog> inMemory = manager->logs();
        // 202 = the 2 stored records plus 200 additions.
        QCOMPARE(inMemory.size(), 202);
        // No flush first: the destructor itself must finish writing before the file is read.
        manager.reset();

        QCOMPARE(readFile(logPath()).value_or(""), PrintLog::encodeList(inMemory));
        // One count line per addition, in order, whether or not saves were merged.
        QStringList counts = capture.lines().filter(QStringLiteral("Current log count: "));
        QCOMPARE(counts.size(), 200);
        for (int i = 0; i < 200; ++i)
            QCOMPARE(counts.at(i), QStringLiteral("Current log count: %1").arg(i + 3));
    }

    void killedWriterLeavesAWholeFile()
    {
        QTemporaryDir dataHome;
        // The child gets its own data home through XDG_DATA_HOME, apart from the test's folder.
        const QString path = dataHome.filePath(QStringLiteral("Inkovara/print_logs.json"));
        const QString backup = dataHome.filePath(QStringLiteral("Inkovara/print_logs.backup.json"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.path());

        qsizetype kept = 0;
        // How long a child takes to its first save here (much longer in a sanitizer
        // build); the kills then land from start-up to well into the writing.
        qint64 startMs = 0;
        // All 30 rounds share this data home, so each child starts from what the one before it
        // left.
        for (int round = 0; round < 30; ++round) {
            QProcess child;
            child.setProcessEnvironment(environment);
            child.setStandardOutputFile(QProcess::nullDevice());
            QElapsedTimer started;
            started.start();
            child.start(QCoreApplication::applicationFilePath(), { QString::fromLatin1(appendArgument) });
            QVERIFY(child.waitForStarted());
            // Round 0 waits until the file first holds a record, measures that time, and kills
            // then.
            if (round == 0) {
                QTRY_VERIFY_WITH_TIMEOUT(readFile(path).value_or("").contains("\"id\""), 30000);
                startMs = started.elapsed();
            } else {
                // Later rounds sleep a random time below startMs + 120 ms, or startMs + 400 ms
                // every fifth round (5, 10, ...).
                QTest::qSleep(
                    static_cast<int>(QRandomGenerator::global()->bounded(startMs + (round % 5 == 0 ? 400 : 120))));
            }
            child.kill(); // SIGKILL
            QVERIFY(child.waitForFinished());

            const auto bytes = readFile(path);
            if (!bytes)
                continue; // killed before the first file was written
            QString reason;
            const auto logs = PrintLog::decodeList(*bytes, &reason);
            QVERIFY2(logs, qPrintable(QStringLiteral("round %1: %2").arg(round).arg(reason)));
            // A prefix of the records, newest first, nothing lost of what an earlier round saw.
            QVERIFY(logs->size() >= kept);
            for (qsizetype i = 0; i < logs->size(); ++i) {
                const qint64 number = logs->size() - i;
                QCOMPARE(logs->at(i).id, number);
                QCOMPARE(logs->at(i).message, QStringLiteral("record %1").arg(number));
            }
            kept = logs->size();
            // A backup would mean a start-up found a damaged file left by a kill.
            QVERIFY2(!QFileInfo::exists(backup), "a start-up found a damaged file");
        }
        qInfo("%lld records survived the kills", static_cast<long long>(kept));
        QVERIFY2(kept > 0, "the child never saved a record");
    }
};

int main(int argc, char** argv)
{
    // Checked before TestEnvironment or any application object exists, so the child sets up only
    // what appendUntilKilled needs.
    if (argc > 1 && qstrcmp(argv[1], appendArgument) == 0)
        return appendUntilKilled(argc, argv);
    TestEnvironment::instance();
    QCoreApplication app(argc, argv);
    TestLogManager test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_LogManager.moc"
