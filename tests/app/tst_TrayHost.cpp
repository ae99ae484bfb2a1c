// A tray host that comes only after the app, or never: the icon shows up when the
// tray appears, and without one the app says so and goes on printing on schedule.
#include "PrintFixture.h"
#include "support/TestEnvironment.h"

class TestTrayHost : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void iconAppearsWithALateTray()
    {
        VirtualDisplay display(VirtualDisplay::Tray::absent);
        QVERIFY2(display.isReady(), qPrintable(display.errorString()));
        AppProcess app;
        app.setEnvironment(QStringLiteral("CUPS_SERVER"), app.dataHome() + QStringLiteral("/no-cups.sock"));
        QVERIFY(app.start(display));
        QVERIFY2(app.waitForLine(QRegularExpression(QStringLiteral("^no system tray available"))) >= 0,
            qPrintable(app.transcript()));
        QTest::qWait(500);
        QVERIFY(!app.lines().contains(QStringLiteral("status item shown")));

        QVERIFY2(display.startTray(), qPrintable(display.errorString()));
        QVERIFY2(app.waitForLine(QStringLiteral("status item shown")) >= 0, qPrintable(app.transcript()));
        std::optional<QRect> icon;
        QTRY_VERIFY_WITH_TIMEOUT((icon = trayIconGeometry(display)).has_value(), 10000);
        QVERIFY(display.click(icon->center()));
        QTRY_VERIFY_WITH_TIMEOUT(popoverGeometry(display).has_value(), 10000);

        // A tray that restarts takes the icon again.
        display.stopTray();
        QVERIFY(display.startTray());
        QTRY_VERIFY_WITH_TIMEOUT(app.lines().count(QStringLiteral("status item shown")) == 2, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(trayIconGeometry(display).has_value(), 10000);
        QVERIFY(app.terminate());
    }

    // The launch asks for the printers only once the icon is up (or at once without a
    // tray); either way the list comes and a printer is chosen without any print.
    void printersAreListedAfterTheLaunch_data()
    {
        QTest::addColumn<bool>("tray");
        QTest::addColumn<QString>("launchEnd");
        QTest::newRow("tray") << true << QStringLiteral("status item shown");
        QTest::newRow("no tray") << false << QStringLiteral("no system tray available");
    }
    void printersAreListedAfterTheLaunch()
    {
        QFETCH(bool, tray);
        QFETCH(QString, launchEnd);
        CupsServer cups;
        QVERIFY2(cups.isReady(), qPrintable(cups.errorString()));
        QVERIFY(cups.addPdfQueue(QStringLiteral("Desk")));
        VirtualDisplay display(tray ? VirtualDisplay::Tray::present : VirtualDisplay::Tray::absent);
        QVERIFY2(display.isReady(), qPrintable(display.errorString()));

        AppProcess app;
        app.setEnvironment(QStringLiteral("CUPS_SERVER"), cups.socketPath());
        QVERIFY(app.start(display));
        const int chosen = app.waitForLine(QStringLiteral("使用第一个可用的打印机: Desk"));
        QVERIFY2(chosen >= 0, qPrintable(app.transcript()));
        const QStringList lines = app.lines();
        const int asked = lines.indexOf(QStringLiteral("开始更新打印机列表..."));
        auto firstStarting = [&lines](const QString& start) {
            for (int i = 0; i < lines.size(); ++i) {
                if (lines.at(i).startsWith(start))
                    return i;
            }
            return -1;
        };
        const int answered = firstStarting(QStringLiteral("系统默认打印机: "));
        const int ended = firstStarting(launchEnd);
        // The first line keeps its place in the launch; the answer follows the icon.
        QVERIFY2(
            asked >= 0 && asked < lines.indexOf(QStringLiteral("ScheduleManager init")), qPrintable(app.transcript()));
        QVERIFY2(ended >= 0 && answered > ended && chosen > answered, qPrintable(app.transcript()));
        QCOMPARE(lines.count(QStringLiteral("开始更新打印机列表...")), 1);
        QVERIFY(app.terminate());
    }

    void withoutATrayItKeepsPrinting()
    {
        CupsServer cups;
        QVERIFY2(cups.isReady(), qPrintable(cups.errorString()));
        QVERIFY(cups.addPdfQueue(QStringLiteral("Desk")));
        VirtualDisplay display(VirtualDisplay::Tray::absent);
        QVERIFY2(display.isReady(), qPrintable(display.errorString()));

        AppProcess app;
        storeMissedPrint(app, cups);
        const QDateTime startedAt = QDateTime::currentDateTimeUtc();
        QVERIFY(app.start(display));
        QVERIFY2(app.waitForLine(QRegularExpression(QStringLiteral("^no system tray available"))) >= 0,
            qPrintable(app.transcript()));

        verifyMissedPrintWasMade(app, cups, QStringLiteral("Desk"), startedAt);
        if (QTest::currentTestFailed())
            return;
        QTest::qWait(500);
        QVERIFY(app.isRunning());
        QVERIFY(!app.lines().contains(QStringLiteral("status item shown")));
        QVERIFY(app.terminate());
    }
};

INKOVARA_TEST_MAIN(TestTrayHost)
#include "tst_TrayHost.moc"
