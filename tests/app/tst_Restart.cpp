// Quitting through a signal and starting again keeps the switch, the option and the
// next print date: termination writes nothing, and the start restores and re-arms.
// An upgrade restarts the app in place, but only into an executable that is whole.
#include "AppProcess.h"
#include "InstalledCopy.h"
#include "PrintFixture.h"
#include "platform/Console.h"
#include "schedule/ScheduleOption.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QRandomGenerator>

#include <climits>
#include <unistd.h>

// Registers ScheduleOption with Qt's meta-type system, so it can be a column type in
// QTest::addColumn and be read back with QFETCH in the start-up replan test.
Q_DECLARE_METATYPE(ScheduleOption)

class TestRestart : public QObject {
    Q_OBJECT
private:
    // Reads a whole file. If the file cannot be opened, for example because it does not exist yet,
    // the result is an empty array. A missing settings file therefore compares equal to an empty
    // one.
    static QByteArray readFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The executable the kernel runs for `pid`, as /proc names it (" (deleted)" once replaced).
    static QString executableOf(qint64 pid)
    {
        // readlink does not write a terminating zero, so the zeroed buffer and the returned length
        // bound the text. If the process is gone, readlink returns -1 and the result is an empty
        // string, which matches no expected path.
        char target[PATH_MAX] {};
        const ssize_t length = ::readlink(qPrintable(QStringLiteral("/proc/%1/exe").arg(pid)), target, sizeof target);
        return length > 0 ? QString::fromLocal8Bit(target, length) : QString();
    }

    // Lists the child pids of the process's main thread, space separated. Trimming makes "no
    // children" an empty array. An unreadable file yields "unreadable", which never equals the
    // empty array, so a wait for no children keeps waiting instead of passing.
    static QByteArray childrenOf(qint64 pid)
    {
        QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(pid));
        return children.open(QIODevice::ReadOnly) ? children.readAll().trimmed() : QByteArray("unreadable");
    }

    // Matches the whole refusal line for `binary`. The path is escaped so characters such as '.'
    // match literally, and ".+" takes whatever reason the app gives.
    static QRegularExpression refusal(const QString& binary)
    {
        return QRegularExpression(QStringLiteral("^Not restarting into the replaced application ")
            + QRegularExpression::escape(binary)
            + QStringLiteral(": .+; running on, trying again in 1 min or when it changes$"));
    }

private Q_SLOTS:
    // One virtual display serves every test function in this class and is released in
    // cleanupTestCase.
    void initTestCase()
    {
        m_display = std::make_unique<VirtualDisplay>();
        QVERIFY2(m_display->isReady(), qPrintable(m_display->errorString()));
    }

    void cleanupTestCase() { m_display.reset(); }

    // Three rows. Two keep the schedule switched on and quit through SIGTERM or SIGHUP. One keeps
    // it off and quits through SIGINT.
    void restartKeepsTheSchedule_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("on, SIGTERM") << true << int(SIGTERM);
        QTest::newRow("on, SIGHUP") << true << int(SIGHUP);
        QTest::newRow("off, SIGINT") << false << int(SIGINT);
    }
    void restartKeepsTheSchedule()
    {
        QFETCH(bool, enabled);
        QFETCH(int, signalNumber);

        AppProcess app;
        // No print system, so nothing here prints.
        app.setEnvironment(QStringLiteral("CUPS_SERVER"), app.dataHome() + QStringLiteral("/no-cups.sock"));
        // Monthly at 9:45 on day 17. The fourth field is left empty.
        const ScheduleOption option { ScheduleType::monthly, 9, 45, std::nullopt, 17 };
        // Three days ahead of now in whole seconds, so the date stays in the future through both
        // runs. For example, now = 1000 s gives 1000 + 3 × 86400 = 260200 s.
        const QDateTime next = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() + 3 * 86400, Qt::UTC);
        {
            // The defaults handle lives only in this block, so it is gone before the app starts.
            auto defaults = app.defaults();
            defaults->setBool(DefaultsKey::printScheduleEnabled, enabled);
            defaults->setData(DefaultsKey::scheduleOption, option.toJson());
            defaults->setDate(DefaultsKey::nextPrintDate, next);
        }
        // The exact console line for the stored date. The app must arm this date again, not a
        // newly planned one.
        const QString armedLine = QStringLiteral("Timer set to fire at wall time: ") + Console::date(next);

        // The second run starts from whatever the first termination left on disk, so it checks
        // that a restored state survives a second quit as well.
        for (int run = 1; run <= 2; ++run) {
            QVERIFY(app.start(*m_display));
            // By the time the status item is reported, the schedule manager's init line must
            // already have been printed.
            QVERIFY2(app.waitForLine(QStringLiteral("status item shown")) >= 0, qPrintable(app.transcript()));
            QVERIFY(app.lines().contains(QStringLiteral("ScheduleManager init")));
            if (enabled) {
                QVERIFY2(app.waitForLine(armedLine) >= 0, qPrintable(app.transcript()));
                QVERIFY(app.lines().contains(QStringLiteral("nextPrint time: ") + Console::date(next)));
            } else {
                // With the schedule off nothing is awaited, so the test allows 300 ms and then
                // requires that no line contains "setupTimer".
                QTest::qWait(300);
                QVERIFY2(app.lines().filter(QStringLiteral("setupTimer")).isEmpty(), qPrintable(app.transcript()));
            }
            // A snapshot of the settings file while the app runs. Quitting through the signal must
            // leave these exact bytes.
            const QByteArray settingsWhileRunning = readFile(app.settingsPath());

            QVERIFY2(app.terminate(signalNumber), qPrintable(app.transcript()));
            QCOMPARE(readFile(app.settingsPath()), settingsWhileRunning);

            auto defaults = app.defaults();
            QCOMPARE(defaults->boolValue(DefaultsKey::printScheduleEnabled), enabled);
            QCOMPARE(defaults->date(DefaultsKey::nextPrintDate), std::optional<QDateTime>(next));
            const auto stored = defaults->data(DefaultsKey::scheduleOption);
            QVERIFY(stored);
            QCOMPARE(ScheduleOption::fromJson(*stored), std::optional<ScheduleOption>(option));
        }
    }

    void startWithoutStoredDateArmsANewOne()
    {
        AppProcess app;
        app.setEnvironment(QStringLiteral("CUPS_SERVER"), app.dataHome() + QStringLiteral("/no-cups.sock"));
        // TZ=UTC makes the daily 6:00 mean 06:00 UTC. For example, a start at 07:00 UTC must arm
        // tomorrow at 06:00.
        app.setEnvironment(QStringLiteral("TZ"), QStringLiteral("UTC"));
        app.defaults()->setBool(DefaultsKey::printScheduleEnabled, true);
        app.defaults()->setData(DefaultsKey::scheduleOption,
            ScheduleOption { ScheduleType::daily, 6, 0, std::nullopt, std::nullopt }.toJson());

        QVERIFY(app.start(*m_display));
        // Keeps the index of the armed line, so after the run the same line can be checked against
        // the date that was stored.
        const int armed = app.waitForLine(QRegularExpression(QStringLiteral("^Timer set to fire at wall time: ")));
        QVERIFY2(armed >= 0, qPrintable(app.transcript()));
        QVERIFY(app.terminate());

        const auto next = app.defaults()->date(DefaultsKey::nextPrintDate);
        QVERIFY(next);
        // The newly planned date lies in the future and falls on 06:00 in UTC.
        QVERIFY(*next > QDateTime::currentDateTimeUtc());
        QCOMPARE(next->toUTC().time(), QTime(6, 0));
        QCOMPARE(app.lines().at(armed), QStringLiteral("Timer set to fire at wall time: ") + Console::date(*next));
    }

    // A date planned again at start, or the fallback taken then, is logged like at any
    // other time, in the order the notices came (the file is newest first).
    void startUpReplanNoticesReachTheLog_data()
    {
        QTest::addColumn<ScheduleOption>("option");
        // A non-empty value starts the app's clock at that time through libfaketime. An empty
        // value uses the real clock.
        QTest::addColumn<QString>("fakeNow"); // where the app's clock starts; empty: the real one
        QTest::addColumn<QDateTime>("stored");
        QTest::addColumn<QStringList>("expected"); // newest first
        const QDateTime farAhead
            = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() + 40 * 86400, Qt::UTC);
        // The clock starts on 10 April 2026 and a date in July is stored. Two notices are
        // expected, listed newest first, so the later one comes first.
        QTest::newRow("monthly day 31 in April")
            << ScheduleOption { ScheduleType::monthly, 9, 0, std::nullopt, 31 } << QStringLiteral("2026-04-10 10:00:00")
            << QDateTime(QDate(2026, 7, 31), QTime(9, 0), Qt::UTC)
            << QStringList {
                   QStringLiteral("Monthly print rescheduled: day 31 not available, moved to next month on day 1"),
                   QStringLiteral("Monthly print rescheduled: selected day 31 not available in month, adjusted to 1"),
               };
        // No weekday is set, so the app takes the fallback and logs one notice. The stored date is
        // 40 days ahead.
        QTest::newRow("weekly without a weekday")
            << ScheduleOption { ScheduleType::weekly, 9, 0, std::nullopt, std::nullopt } << QString() << farAhead
            << QStringList { QStringLiteral(
                   "Failed to calculate next print date based on schedule settings, defaulted to tomorrow") };
    }
    void startUpReplanNoticesReachTheLog()
    {
        QFETCH(ScheduleOption, option);
        QFETCH(QString, fakeNow);
        QFETCH(QDateTime, stored);
        QFETCH(QStringList, expected);

        AppProcess app;
        app.setEnvironment(QStringLiteral("CUPS_SERVER"), app.dataHome() + QStringLiteral("/no-cups.sock"));
        app.setEnvironment(QStringLiteral("TZ"), QStringLiteral("UTC"));
        if (!fakeNow.isEmpty()) {
            // libfaketime is preloaded from the x86_64 Debian/Ubuntu library path only when a fake
            // start time is given.
            app.setEnvironment(
                QStringLiteral("LD_PRELOAD"), QStringLiteral("/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"));
            // The '@' prefix makes libfaketime start the clock at the given moment and let it run
            // on from there.
            app.setEnvironment(QStringLiteral("FAKETIME"), QLatin1Char('@') + fakeNow);
        }
        {
            auto defaults = app.defaults();
            defaults->setBool(DefaultsKey::printScheduleEnabled, true);
            defaults->setData(DefaultsKey::scheduleOption, option.toJson());
            defaults->setDate(DefaultsKey::nextPrintDate, stored);
        }

        QVERIFY(app.start(*m_display));
        // The replan shows on the console first. The log is then given up to 15 s to hold at least
        // the expected number of messages.
        QVERIFY2(
            app.waitForLine(QRegularExpression(QStringLiteral("^Next print date .* planned again from now: "))) >= 0,
            qPrintable(app.transcript()));
        QTRY_VERIFY2_WITH_TIMEOUT(
            logMessages(app.logFilePath()).size() >= expected.size(), qPrintable(app.transcript()), 15000);
        QVERIFY(app.terminate());
        // The whole log must equal the expected list, so any extra message or a different order
        // fails.
        QCOMPARE(logMessages(app.logFilePath()), expected);
    }

    // A broken or half-written upgrade never ends the app: it runs on the old code, says
    // why, and restarts once a whole executable is in place.
    void brokenUpgradeKeepsTheAppRunning_data()
    {
        // Each row's key selects what replaces the installed executable while the app runs.
        // "empty" matches no branch below and so writes zero bytes.
        QTest::addColumn<QString>("replacement");
        QTest::newRow("truncated") << QStringLiteral("truncated");
        QTest::newRow("empty") << QStringLiteral("empty");
        QTest::newRow("random bytes") << QStringLiteral("random");
        QTest::newRow("script that exits 1") << QStringLiteral("exit 1");
        QTest::newRow("script that never answers") << QStringLiteral("hang");
        QTest::newRow("written in place over 9 s") << QStringLiteral("slow");
    }
    void brokenUpgradeKeepsTheAppRunning()
    {
        QFETCH(QString, replacement);
        InstalledCopy installed;
        QVERIFY(installed.isReady());
        // The bytes of the built executable. Writing them back is what counts as a whole upgrade.
        const QByteArray built = InstalledCopy::builtBinary();
        QVERIFY(!built.isEmpty());

        AppProcess app;
        app.setBinary(installed.binary());
        app.setEnvironment(QStringLiteral("CUPS_SERVER"), app.dataHome() + QStringLiteral("/no-cups.sock"));
        const QDateTime next = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() + 3 * 86400, Qt::UTC);
        {
            auto defaults = app.defaults();
            defaults->setBool(DefaultsKey::printScheduleEnabled, true);
            defaults->setData(DefaultsKey::scheduleOption,
                ScheduleOption { ScheduleType::monthly, 9, 45, std::nullopt, 17 }.toJson());
            defaults->setDate(DefaultsKey::nextPrintDate, next);
        }
        const QString armedLine = QStringLiteral("Timer set to fire at wall time: ") + Console::date(next);
        const QString restartLine = QStringLiteral("Restarting into the replaced application: ") + installed.binary();
        QVERIFY(app.start(*m_display));
        QVERIFY2(app.waitForLine(armedLine, 30000) >= 0, qPrintable(app.transcript()));
        // An in-place restart keeps the process id, so the pid is recorded here and compared after
        // the restart.
        const qint64 pid = app.pid();
        // /proc appends " (deleted)" to the executable's path once the file the process was
        // started from has been replaced on disk.
        const QString replaced = installed.binary() + QStringLiteral(" (deleted)");

        if (replacement == QLatin1String("slow")) {
            // Writes the whole built binary in place over about 9 s. Until that finishes, no
            // restart may have been logged, and the process still runs the replaced file.
            QVERIFY(installed.writeSlowly(built, 9000, 18));
            QVERIFY2(!app.errors().contains(restartLine), qPrintable(app.transcript()));
            QCOMPARE(executableOf(pid), replaced);
        } else {
            QByteArray content;
            if (replacement == QLatin1String("truncated"))
                content = built.left(built.size() / 2);
            else if (replacement == QLatin1String("random"))
                for (int i = 0; i < 64 * 1024; ++i)
                    content.append(char(QRandomGenerator::global()->bounded(256)));
            else if (replacement == QLatin1String("exit 1"))
                content = "#!/bin/sh\nexit 1\n";
            else if (replacement == QLatin1String("hang"))
                content = "#!/bin/sh\nexec sleep 600\n";
            QVERIFY(installed.replaceWith(content));
            // The refusal may take up to 90 s to appear, and the app must still be running after
            // it.
            QVERIFY2(app.waitForLine(refusal(installed.binary()), 90000) >= 0, qPrintable(app.transcript()));
            QVERIFY(app.isRunning());
            // The check is over: nothing of it is left running.
            QTRY_COMPARE_WITH_TIMEOUT(childrenOf(pid), QByteArray(), 10000);
            QCOMPARE(executableOf(pid), replaced);
            QVERIFY2(!app.errors().contains(restartLine), qPrintable(app.transcript()));
            // Only one arming so far, meaning no restart has happened.
            QCOMPARE(app.lines().count(armedLine), 1);

            // The sound executable follows: no waiting out the pause.
            QVERIFY(installed.replaceWith(built));
        }
        // A second arming line comes from the restarted image. The same pid and a path without "
        // (deleted)" show the restart happened in place into the new file.
        QTRY_VERIFY2_WITH_TIMEOUT(app.lines().count(armedLine) == 2, qPrintable(app.transcript()), 60000);
        QVERIFY(app.isRunning());
        QCOMPARE(app.pid(), pid);
        QCOMPARE(executableOf(pid), installed.binary());
        QVERIFY(app.errors().contains(restartLine));
        QVERIFY(app.terminate());
    }

    // With a broken executable on disk the planned print is still made by the old code,
    // and the check waits until it is done.
    void brokenUpgradeDoesNotStopPrinting()
    {
        // A real print queue and a planned print, so the old code has a page to print while the
        // executable on disk is broken.
        CupsServer cups;
        QVERIFY2(cups.isReady(), qPrintable(cups.errorString()));
        QVERIFY2(cups.addPdfQueue(QStringLiteral("Office_Inkjet")), qPrintable(cups.lastCommandOutput()));
        InstalledCopy installed;
        QVERIFY(installed.isReady());

        AppProcess app;
        app.setBinary(installed.binary());
        storeMissedPrint(app, cups);
        const QDateTime startedAt = QDateTime::currentDateTimeUtc();
        // The due time is moved to 30 s after start, so the print fires after the executable has
        // been replaced.
        const QDateTime due = QDateTime::fromSecsSinceEpoch(startedAt.toSecsSinceEpoch() + 30, Qt::UTC);
        app.defaults()->setDate(DefaultsKey::nextPrintDate, due);
        QVERIFY(app.start(*m_display));
        QVERIFY2(app.waitForLine(QStringLiteral("Timer set to fire at wall time: ") + Console::date(due), 30000) >= 0,
            qPrintable(app.transcript()));
        // The replacement is a script that exits 1, so the restart check refuses it.
        QVERIFY(installed.replaceWith("#!/bin/sh\nexit 1\n"));

        verifyMissedPrintWasMade(app, cups, QStringLiteral("Office_Inkjet"), startedAt);
        // A failed check inside a helper only returns from the helper, so the test stops here
        // itself.
        if (QTest::currentTestFailed())
            return;
        // If either line is missing, its index is -1. The check then compares -1 > -1, which
        // fails. Otherwise the refusal must come after the successful print.
        const int refused = app.waitForLine(refusal(installed.binary()), 90000);
        QVERIFY2(refused > app.lines().indexOf(QStringLiteral("Print file [default file] result: success")),
            qPrintable(app.transcript()));
        QVERIFY(app.isRunning());
        QVERIFY(app.terminate());
    }

private:
    std::unique_ptr<VirtualDisplay> m_display;
};

INKOVARA_TEST_MAIN(TestRestart)
#include "tst_Restart.moc"
