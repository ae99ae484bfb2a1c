// End to end with a private cupsd: a print missed while the app was not running is
// made at once after start, logged, and the next one is planned; libcups is unloaded after.
#include "PrintFixture.h"
#include "support/TestEnvironment.h"

namespace {

QByteArray librariesOf(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray("unreadable");
}

} // namespace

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
        // Printed and idle: libcups has left the app again.
        QTRY_VERIFY_WITH_TIMEOUT(!librariesOf(app.pid()).contains("libcups.so"), 20000);
        QVERIFY(app.terminate());
    }
};

INKOVARA_TEST_MAIN(TestScheduledPrint)
#include "tst_ScheduledPrint.moc"
