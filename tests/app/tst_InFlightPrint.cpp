// The scheduled print in flight and a wrong clock, on the real app: a kill right after a
// page was printed never loses its record nor logs it twice; an in-flight entry from a
// moment fired under a clock far ahead is settled and never planned from; a start under
// a clock that is behind what the app has recorded prints nothing because of it.
#include "PrintFixture.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QTimeZone>

namespace {

const QString libfaketime = QStringLiteral("/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1");

QStringList printResults(const QString& logPath)
{
    QStringList results;
    for (const QString& message : logMessages(logPath)) {
        if (message.startsWith(QStringLiteral("Success printed:"))
            || message.startsWith(QStringLiteral("Failed to print:")))
            results.append(message);
    }
    return results;
}

// A log file of `count` schedule records, newest first, all made before `newest`.
bool writeLog(const QString& path, int count, const QDateTime& newest)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QByteArray json = "[";
    const qint64 newestMs = newest.toMSecsSinceEpoch();
    for (int id = count; id >= 1; --id) {
        if (id != count)
            json += ',';
        json += "{\"id\":" + QByteArray::number(id) + ",\"timestamp\":"
            + QByteArray::number(static_cast<double>(newestMs - qint64(count - id) * 1000) / 1000.0, 'f', 3)
            + ",\"message\":\"User updated print schedule: Every Saturday at 07:00\"}";
    }
    json += ']';
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(json) == json.size();
}

// The next Saturday 07:00 UTC after a moment.
QDateTime nextSaturdaySeven(const QDateTime& moment)
{
    QDateTime candidate(moment.toUTC().date(), QTime(7, 0), QTimeZone::utc());
    while (candidate.date().dayOfWeek() != Qt::Saturday || candidate <= moment)
        candidate = candidate.addDays(1);
    return candidate;
}

} // namespace

class TestInFlightPrint : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        m_display = std::make_unique<VirtualDisplay>();
        QVERIFY2(m_display->isReady(), qPrintable(m_display->errorString()));
    }

    void cleanupTestCase() { m_display.reset(); }

    // A long log takes a while to write: a SIGKILL soon after the result is printed
    // lands before its record is on disk (or while it is being written, or just after).
    // Whichever: the next start logs it, once.
    void killRightAfterTheResult_data()
    {
        QTest::addColumn<int>("delayMs");
        QTest::newRow("at once") << 0;
        QTest::newRow("after 30 ms") << 30;
        QTest::newRow("after 100 ms") << 100;
        QTest::newRow("after 400 ms") << 400;
    }

    void killRightAfterTheResult()
    {
        QFETCH(int, delayMs);
        CupsServer cups;
        QVERIFY2(cups.isReady(), qPrintable(cups.errorString()));
        QVERIFY2(cups.addPdfQueue(QStringLiteral("Office_Inkjet")), qPrintable(cups.lastCommandOutput()));

        AppProcess app;
        storeMissedPrint(app, cups);
        const int seeded = 100000;
        const QDateTime startedAt = QDateTime::currentDateTimeUtc();
        QVERIFY(writeLog(app.logFilePath(), seeded, startedAt.addSecs(-3 * 3600)));

        QVERIFY(app.start(*m_display));
        QVERIFY2(app.killAtLine(QStringLiteral("Print file [default file] result: success"), delayMs, 60000),
            qPrintable(app.transcript()));
        QVERIFY(cups.waitForCompletedJob(QStringLiteral("Office_Inkjet"), 30000));

        QVERIFY(app.start(*m_display));
        const QString armed = QStringLiteral("Timer set to fire at wall time: ") + Console::date(nextTwoPm(startedAt));
        QVERIFY2(app.waitForLine(armed, 60000) >= 0, qPrintable(app.transcript()));
        QTRY_VERIFY_WITH_TIMEOUT(!app.defaults()->contains(DefaultsKey::scheduledPrintInFlight), 60000);
        QVERIFY2(app.terminate(), qPrintable(app.transcript()));

        QCOMPARE(printResults(app.logFilePath()), QStringList { QStringLiteral("Success printed: default file") });
        QCOMPARE(logMessages(app.logFilePath()).size(), seeded + 1);
        QCOMPARE(cups.jobCount(QStringLiteral("Office_Inkjet")), 1);
        QVERIFY(app.lines().filter(QStringLiteral("doPrint called")).isEmpty());
    }

    // An entry whose moment fired under a clock decades ahead (seeded: the app quit in
    // the middle of that job) is settled with its outcome logged once, and the schedule
    // goes on from the clock, at this start and the next.
    void farFutureEntryIsSettled()
    {
        AppProcess app;
        app.setEnvironment(QStringLiteral("CUPS_SERVER"), app.dataHome() + QStringLiteral("/no-cups.sock"));
        app.setEnvironment(QStringLiteral("TZ"), QStringLiteral("UTC"));
        const QDateTime fired(QDate(2100, 1, 1), QTime(14, 0), QTimeZone::utc());
        {
            auto defaults = app.defaults();
            defaults->setBool(DefaultsKey::printScheduleEnabled, true);
            defaults->setData(DefaultsKey::scheduleOption,
                ScheduleOption { ScheduleType::daily, 14, 0, std::nullopt, std::nullopt }.toJson());
            defaults->setDate(DefaultsKey::nextPrintDate, fired);
            defaults->setData(DefaultsKey::scheduledPrintInFlight,
                QStringLiteral(R"({"firedAt":%1,"fileName":"default file"})").arg(fired.toSecsSinceEpoch()).toLatin1());
        }
        const QDateTime next = nextTwoPm(QDateTime::currentDateTimeUtc());
        const QString armed = QStringLiteral("Timer set to fire at wall time: ") + Console::date(next);
        const QRegularExpression unknown(QStringLiteral("^Failed to print: default file: .*its outcome is unknown$"));

        for (int run = 1; run <= 2; ++run) {
            QVERIFY(app.start(*m_display));
            QVERIFY2(app.waitForLine(armed, 60000) >= 0, qPrintable(app.transcript()));
            QTRY_VERIFY_WITH_TIMEOUT(!app.defaults()->contains(DefaultsKey::scheduledPrintInFlight), 30000);
            QTRY_COMPARE_WITH_TIMEOUT(printResults(app.logFilePath()).size(), 1, 30000);
            QTest::qWait(500);
            QVERIFY2(app.terminate(), qPrintable(app.transcript()));

            const QStringList results = printResults(app.logFilePath());
            QCOMPARE(results.size(), 1);
            QVERIFY2(unknown.match(results.first()).hasMatch(), qPrintable(results.first()));
            QVERIFY2(app.lines().filter(QStringLiteral("2100-01-0")).filter(QStringLiteral("Timer set")).isEmpty(),
                qPrintable(app.transcript()));
            QCOMPARE(app.defaults()->date(DefaultsKey::nextPrintDate), std::optional(next));
        }
    }

    // A weekly Saturday schedule started once under a clock in 2000: nothing is planned
    // backwards, and when the clock is right again nothing prints before that Saturday.
    void startUnderAClockThatIsBehind_data()
    {
        QTest::addColumn<bool>("momentInSettings"); // else only the log file shows it
        QTest::newRow("newest moment kept in the settings") << true;
        QTest::newRow("newest moment only in the log file") << false;
    }

    void startUnderAClockThatIsBehind()
    {
        QFETCH(bool, momentInSettings);
        if (!QFile::exists(libfaketime))
            QSKIP("libfaketime is not installed");

        AppProcess app;
        app.setEnvironment(QStringLiteral("CUPS_SERVER"), app.dataHome() + QStringLiteral("/no-cups.sock"));
        app.setEnvironment(QStringLiteral("TZ"), QStringLiteral("UTC"));
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const QDateTime newest = now.addSecs(-3600);
        const QDateTime saturday = nextSaturdaySeven(now);
        QVERIFY(writeLog(app.logFilePath(), 3, newest));
        {
            auto defaults = app.defaults();
            defaults->setBool(DefaultsKey::printScheduleEnabled, true);
            defaults->setData(
                DefaultsKey::scheduleOption, ScheduleOption { ScheduleType::weekly, 7, 0, 7, std::nullopt }.toJson());
            defaults->setDate(DefaultsKey::nextPrintDate, saturday);
            if (momentInSettings)
                defaults->setDate(DefaultsKey::newestRecordedMoment, newest);
        }

        app.setEnvironment(QStringLiteral("LD_PRELOAD"), libfaketime);
        app.setEnvironment(QStringLiteral("FAKETIME"), QStringLiteral("@2000-01-01 00:00:00"));
        QVERIFY(app.start(*m_display));
        const QRegularExpression behind(QStringLiteral("^Clock 2000-01-01 .* is behind the newest moment the app has "
                                                       "recorded \\(.*\\); nothing is planned from it until it "
                                                       "passes that moment$"));
        const QString armedSaturday = QStringLiteral("Timer set to fire at wall time: ") + Console::date(saturday);
        QTRY_VERIFY2_WITH_TIMEOUT(app.lines().endsWith(armedSaturday)
                || app.lines().filter(QStringLiteral("Timer set to fire")).endsWith(armedSaturday),
            qPrintable(app.transcript()), 30000);
        QTest::qWait(500);
        QVERIFY2(app.terminate(), qPrintable(app.transcript()));
        QCOMPARE(app.lines().filter(behind).size(), 1);
        QCOMPARE(app.defaults()->date(DefaultsKey::nextPrintDate), std::optional(saturday));

        // The clock is right again.
        app.setEnvironment(QStringLiteral("LD_PRELOAD"), QString());
        app.setEnvironment(QStringLiteral("FAKETIME"), QString());
        QVERIFY(app.start(*m_display));
        QVERIFY2(app.waitForLine(armedSaturday, 30000) >= 0, qPrintable(app.transcript()));
        QTest::qWait(1500);
        QVERIFY2(app.terminate(), qPrintable(app.transcript()));
        QVERIFY2(app.lines().filter(QStringLiteral("doPrint called")).isEmpty(), qPrintable(app.transcript()));
        QVERIFY(app.lines().filter(QStringLiteral("Timer fired")).isEmpty());
        QVERIFY(printResults(app.logFilePath()).isEmpty());
        QCOMPARE(app.defaults()->date(DefaultsKey::nextPrintDate), std::optional(saturday));
    }

private:
    std::unique_ptr<VirtualDisplay> m_display;
};

INKOVARA_TEST_MAIN(TestInFlightPrint)
#include "tst_InFlightPrint.moc"
