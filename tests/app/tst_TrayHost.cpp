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
