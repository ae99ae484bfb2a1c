// End to end with a private cupsd: a print missed while the app was not running is
// made at once after start, logged, and the next one is planned.
#include "PrintFixture.h"
#include "support/TestEnvironment.h"

class TestScheduledPrint : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void missedPrintIsMadeAtStart()
    {
        CupsServer cups;
        QVERIFY2(cups.isReady(), qPrintable(cups.errorString()));
        QVERIFY2(cups.addPdfQueue(QStringLiteral("Office_Inkjet")), qPrintable(cups.lastCommandOutput()));
        VirtualDisplay display;
        QVERIFY2(display.isReady(), qPrintable(display.errorString()));

        AppProcess app;
        storeMissedPrint(app, cups);
        const QDateTime startedAt = QDateTime::currentDateTimeUtc();
        QVERIFY(app.start(display));
        QVERIFY2(app.waitForLine(QStringLiteral("使用第一个可用的打印机: Office_Inkjet")) >= 0,
            qPrintable(app.transcript()));

        verifyMissedPrintWasMade(app, cups, QStringLiteral("Office_Inkjet"), startedAt);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(app.lines().contains(QStringLiteral("Selected printer: Office_Inkjet")));
        QVERIFY(app.terminate());
    }
};

INKOVARA_TEST_MAIN(TestScheduledPrint)
#include "tst_ScheduledPrint.moc"
