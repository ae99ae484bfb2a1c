/*
 * Checks that WallClockTimer runs its handler once, when a wall-clock deadline given in whole
 * epoch seconds is reached. Each test arms a timer with schedule(), lets the event loop turn with
 * the QTRY macros or spin, and counts calls through variables the handler captures by reference.
 * The rows cover past deadlines, including epoch zero and negative ones, which fire at once. They
 * also cover future deadlines, which fire in the second they name. Cancel and reschedule drop the
 * pending handler, a handler may rearm or delete its own timer, and a timer destroyed while armed
 * never calls back.
 */
#include "platform/WallClockTimer.h"

#include "support/TestEnvironment.h"

#include <QDateTime>
#include <QTest>

namespace {

// Truncates to whole seconds, so nowSecs() + 1 can lie anywhere from just over zero to one second
// ahead.
qint64 nowSecs()
{
    return QDateTime::currentSecsSinceEpoch();
}

// Lets the event loop run for a while without waiting on a condition.
void spin(int ms)
{
    QTest::qWait(ms);
}

} // namespace

class TestWallClockTimer : public QObject {
    Q_OBJECT

private slots:
    // value is an offset from now when fromNow is true, otherwise an absolute epoch second;
    // "before epoch" arms for -5 itself.
    void pastDeadlineFiresAtOnce_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<bool>("fromNow");
        QTest::newRow("now") << qint64(0) << true;
        QTest::newRow("a minute ago") << qint64(-60) << true;
        // 0 would disarm a timerfd: it must still count as long past.
        QTest::newRow("epoch") << qint64(0) << false;
        QTest::newRow("before epoch") << qint64(-5) << false;
    }

    void pastDeadlineFiresAtOnce()
    {
        QFETCH(qint64, value);
        QFETCH(bool, fromNow);
        // For example, "a minute ago" gives nowSecs() - 60, while "epoch" passes 0 unchanged.
        const qint64 deadline = fromNow ? nowSecs() + value : value;
        WallClockTimer timer;
        int fired = 0;
        timer.schedule(deadline, [&] { ++fired; });
        QVERIFY(timer.isArmed());
        QCOMPARE(timer.deadline(), deadline);
        QTRY_COMPARE_WITH_TIMEOUT(fired, 1, 2000);
        QVERIFY(!timer.isArmed());
        // Spinning on after the first call shows the timer is one-shot and does not fire again.
        spin(100);
        QCOMPARE(fired, 1);
    }

    void futureDeadlineFiresNotBefore_data()
    {
        QTest::addColumn<int>("ahead");
        QTest::newRow("one second") << 1;
        QTest::newRow("two seconds") << 2;
    }

    void futureDeadlineFiresNotBefore()
    {
        QFETCH(int, ahead);
        WallClockTimer timer;
        // Since nowSecs truncates, at 10.9 s with ahead 1 the deadline is 11, only 0.1 s away.
        const qint64 deadline = nowSecs() + ahead;
        qint64 firedAtMs = 0;
        int fired = 0;
        timer.schedule(deadline, [&] {
            ++fired;
            firedAtMs = QDateTime::currentMSecsSinceEpoch();
        });
        // Allows two seconds of slack past the offset, e.g. 3000 ms for "one second".
        QTRY_COMPARE_WITH_TIMEOUT(fired, 1, (ahead + 2) * 1000);
        // For a deadline of 11 the call must land within 11000 to 11999 ms, the named second.
        QVERIFY2(firedAtMs >= deadline * 1000, "fired before its deadline");
        QVERIFY2(firedAtMs < deadline * 1000 + 1000, "fired late");
        spin(100);
        QCOMPARE(fired, 1);
    }

    void cancelPreventsFiring_data()
    {
        QTest::addColumn<int>("ahead");
        QTest::newRow("past") << -1;
        QTest::newRow("one second ahead") << 1;
    }

    void cancelPreventsFiring()
    {
        QFETCH(int, ahead);
        WallClockTimer timer;
        int fired = 0;
        timer.schedule(nowSecs() + ahead, [&] { ++fired; });
        // Already expired in the kernel, not yet delivered: cancel still wins.
        QTest::qSleep(20);
        timer.cancel();
        QVERIFY(!timer.isArmed());
        // Long enough for the "one second ahead" deadline to pass as well.
        spin(1500);
        QCOMPARE(fired, 0);

        // A cancelled timer can be armed again.
        timer.schedule(nowSecs() - 1, [&] { ++fired; });
        QTRY_COMPARE_WITH_TIMEOUT(fired, 1, 2000);
    }

    void rescheduleReplaces()
    {
        WallClockTimer timer;
        QStringList fired;
        // A past deadline replaced by a future one: only the second fires, and on time.
        timer.schedule(nowSecs() - 1, [&] { fired << QStringLiteral("first"); });
        const qint64 later = nowSecs() + 1;
        timer.schedule(later, [&] { fired << QStringLiteral("second"); });
        // The empty list shows the replaced past handler was dropped, not run late.
        spin(200);
        QVERIFY(fired.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(fired, QStringList { QStringLiteral("second") }, 2500);
        // The second handler ran no earlier than the whole second it was armed for.
        QVERIFY(QDateTime::currentSecsSinceEpoch() >= later);

        // A future deadline replaced by a past one fires at once, the old one never.
        fired.clear();
        timer.schedule(nowSecs() + 1, [&] { fired << QStringLiteral("third"); });
        timer.schedule(nowSecs() - 1, [&] { fired << QStringLiteral("fourth"); });
        QTRY_COMPARE_WITH_TIMEOUT(fired, QStringList { QStringLiteral("fourth") }, 2000);
        spin(1500);
        QCOMPARE(fired, QStringList { QStringLiteral("fourth") });
    }

    void handlerMayRescheduleOrDestroy()
    {
        WallClockTimer timer;
        int fired = 0;
        // Rearming from inside the running handler must take effect; the second handler fires and
        // leaves the timer disarmed.
        timer.schedule(nowSecs() - 1, [&] {
            if (++fired == 1)
                timer.schedule(nowSecs() - 1, [&] { ++fired; });
        });
        QTRY_COMPARE_WITH_TIMEOUT(fired, 2, 2000);
        QVERIFY(!timer.isArmed());

        auto* owned = new WallClockTimer;
        bool destroyed = false;
        // The handler deletes the timer that is calling it; reaching the flag without a crash is
        // the pass condition.
        owned->schedule(nowSecs() - 1, [&] {
            delete owned;
            destroyed = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(destroyed, 2000);
    }

    void destroyingArmedTimerIsSafe()
    {
        // Both timers are destroyed at the end of the scope before the event loop runs; the spin
        // then lets both deadlines pass.
        int fired = 0;
        {
            WallClockTimer expired;
            expired.schedule(nowSecs() - 1, [&] { ++fired; });
            WallClockTimer pending;
            pending.schedule(nowSecs() + 1, [&] { ++fired; });
        }
        spin(1500);
        QCOMPARE(fired, 0);
    }
};

INKOVARA_TEST_MAIN(TestWallClockTimer)
#include "tst_WallClockTimer.moc"
