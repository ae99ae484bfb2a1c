// The RTC backend with its state folder, for several uids at once: the one alarm is
// always the earliest pending wake still ahead, each answer says what was armed, and
// a helper started later (a new scheduler on the same folder) finds what is pending.
#include "helper/RtcWakeScheduler.h"
#include "helper/StateFolder.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

namespace {

struct Answer {
    int code = 1;
    QDateTime armed;
};

Answer schedule(RtcWakeScheduler& scheduler, const QDateTime& instant, uint uid)
{
    Answer answer;
    scheduler.schedule(instant, uid, [&answer](int code, const QDateTime& armed) {
        answer.code = code;
        answer.armed = armed;
    });
    return answer;
}

} // namespace

class TestRtcWakeScheduler : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString alarmPath() const { return m_dir.filePath(QStringLiteral("wakealarm")); }
    QString statePath() const { return m_dir.filePath(QStringLiteral("state")); }
    qint64 alarm() const
    {
        QFile file(alarmPath());
        file.open(QIODevice::ReadOnly);
        return file.readAll().trimmed().toLongLong();
    }
    void setAlarm(const QByteArray& text) const
    {
        QFile file(alarmPath());
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(text);
    }

private Q_SLOTS:
    void init()
    {
        QDir(statePath()).removeRecursively();
        setAlarm({});
    }

    void twoUidsShareTheOneAlarm()
    {
        StateFolder state(statePath());
        QString error;
        QVERIFY2(state.open(&error), qPrintable(error));
        const uint a = 4001;
        const uint b = 4002;
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const QDateTime tomorrow = now.addDays(1);
        const QDateTime soon = now.addSecs(3);
        auto secs = [](const QDateTime& moment) { return moment.toSecsSinceEpoch(); };

        RtcWakeScheduler first(alarmPath(), &state);
        Answer answer = schedule(first, tomorrow, a);
        QCOMPARE(answer.code, 0);
        QCOMPARE(secs(answer.armed), secs(tomorrow));
        QCOMPARE(alarm(), secs(tomorrow));

        answer = schedule(first, soon, b);
        QCOMPARE(answer.code, 0);
        QCOMPARE(secs(answer.armed), secs(soon));
        QCOMPARE(alarm(), secs(soon));

        // A again: told that the alarm is set for B's earlier wake.
        answer = schedule(first, tomorrow.addSecs(60), a);
        QCOMPARE(answer.code, 0);
        QCOMPARE(secs(answer.armed), secs(soon));
        QCOMPARE(alarm(), secs(soon));

        // A helper started while B's wake is ahead leaves it; once it has passed, the
        // next one sets A's.
        {
            RtcWakeScheduler restarted(alarmPath(), &state);
            QCOMPARE(restarted.arm(), 0);
            QCOMPARE(alarm(), secs(soon));
        }
        QTRY_VERIFY_WITH_TIMEOUT(QDateTime::currentSecsSinceEpoch() > secs(soon), 10000);
        setAlarm({}); // the RTC clears an alarm that fired
        RtcWakeScheduler restarted(alarmPath(), &state);
        QCOMPARE(restarted.arm(), 0);
        QCOMPARE(alarm(), secs(tomorrow.addSecs(60)));

        // B's later request replaces only B's wake.
        answer = schedule(restarted, tomorrow.addDays(1), b);
        QCOMPARE(answer.code, 0);
        QCOMPARE(secs(answer.armed), secs(tomorrow.addSecs(60)));
        QCOMPARE(alarm(), secs(tomorrow.addSecs(60)));
    }

    void heldWakeIsSetWhenTheAlarmHasPassed_data()
    {
        QTest::addColumn<bool>("alarmWritable");
        QTest::newRow("alarm set again") << true;
        QTest::newRow("alarm cannot be written") << false;
    }

    // While one scheduler lives, the wake kept behind the armed alarm is set the moment
    // that alarm has passed; an alarm that cannot be written is tried once, then let go.
    void heldWakeIsSetWhenTheAlarmHasPassed()
    {
        QFETCH(bool, alarmWritable);
        StateFolder state(statePath());
        QString error;
        QVERIFY2(state.open(&error), qPrintable(error));
        RtcWakeScheduler scheduler(alarmPath(), &state);
        int idleCalls = 0;
        scheduler.setIdleHandler([&idleCalls] { ++idleCalls; });
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const QDateTime tomorrow = now.addDays(1);
        const QDateTime soon = now.addSecs(3);

        QCOMPARE(schedule(scheduler, tomorrow, 4001).code, 0);
        QVERIFY(scheduler.isIdle());
        QCOMPARE(schedule(scheduler, soon, 4002).code, 0);
        QVERIFY(!scheduler.isIdle());
        QCOMPARE(alarm(), soon.toSecsSinceEpoch());
        if (!alarmWritable) {
            QVERIFY(QFile::remove(alarmPath()));
            QVERIFY(QDir().mkdir(alarmPath()));
        }

        QTRY_VERIFY_WITH_TIMEOUT(scheduler.isIdle(), 20000);
        QVERIFY(QDateTime::currentSecsSinceEpoch() >= soon.toSecsSinceEpoch());
        QCOMPARE(idleCalls, 1);
        if (alarmWritable) {
            QCOMPARE(alarm(), tomorrow.toSecsSinceEpoch());
        } else {
            // No retry while nothing changes.
            QTest::qWait(1500);
            QCOMPARE(idleCalls, 1);
            QVERIFY(scheduler.isIdle());
            QVERIFY(QDir().rmdir(alarmPath()));
        }
    }

    // A state file cut short or overwritten reads as no pending wakes, never worse.
    void damagedStateReadsAsEmpty_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("half written") << QByteArray("{\"4001\":17");
        QTest::newRow("not an object") << QByteArray("[1,2,3]");
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe", 3);
        QTest::newRow("wrong types") << QByteArray("{\"4001\":\"soon\",\"x\":5}");
    }

    void damagedStateReadsAsEmpty()
    {
        QFETCH(QByteArray, content);
        StateFolder state(statePath());
        QString error;
        QVERIFY2(state.open(&error), qPrintable(error));
        QFile file(QDir(statePath()).filePath(QStringLiteral("wakes")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();

        RtcWakeScheduler scheduler(alarmPath(), &state);
        QCOMPARE(scheduler.arm(), 0);
        QCOMPARE(alarm(), 0);
        const QDateTime wake = QDateTime::currentDateTimeUtc().addSecs(600);
        const Answer answer = schedule(scheduler, wake, 4001);
        QCOMPARE(answer.code, 0);
        QCOMPARE(alarm(), wake.toSecsSinceEpoch());
    }

    // A helper killed while writing leaves a temp file beside the old content; the
    // next one to open the folder removes it.
    void leftoverTempFilesAreRemoved()
    {
        QVERIFY(QDir().mkdir(statePath()));
        QVERIFY(QFile::setPermissions(
            statePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        const QString leftover = QDir(statePath()).filePath(QStringLiteral(".new-wakes-1234"));
        QFile file(leftover);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\"40");
        file.close();
        StateFolder state(statePath());
        QString error;
        QVERIFY2(state.open(&error), qPrintable(error));
        QVERIFY(!QFile::exists(leftover));
    }

    void unusableFoldersAreRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("writable by others") << "world-writable";
        QTest::newRow("writable by the group") << "group-writable";
        QTest::newRow("a symbolic link") << "symlink";
        QTest::newRow("a file") << "file";
    }

    void unusableFoldersAreRefused()
    {
        QFETCH(QString, kind);
        const QString real = m_dir.filePath(QStringLiteral("elsewhere"));
        QDir(real).removeRecursively();
        QVERIFY(QDir().mkdir(real));
        if (kind == QLatin1String("symlink")) {
            QVERIFY(QFile::link(real, statePath()));
        } else if (kind == QLatin1String("file")) {
            QFile file(statePath());
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else {
            QVERIFY(QDir().mkdir(statePath()));
            const auto others
                = kind == QLatin1String("world-writable") ? QFileDevice::WriteOther : QFileDevice::WriteGroup;
            QVERIFY(QFile::setPermissions(
                statePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | others));
        }
        StateFolder state(statePath());
        QString error;
        QVERIFY(!state.open(&error));
        QVERIFY(error.contains(statePath()));
        QFile::remove(statePath());
    }
};

INKOVARA_TEST_MAIN(TestRtcWakeScheduler)
#include "tst_RtcWakeScheduler.moc"
