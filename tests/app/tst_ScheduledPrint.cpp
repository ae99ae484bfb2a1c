// End to end with a private cupsd: a print missed while the app was not running is
// made at once after start, logged, and the next one is planned.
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
        // The CUPS module the app printed with (kept for the next print, once a print
        // has used it) is the one beside the app, whatever the working directory.
        const QByteArray libraries = librariesOf(app.pid());
        const QByteArray own
            = QFile::encodeName(QDir(AppProcess::buildDirectory()).filePath(QStringLiteral("lib/inkovara/cups.so")));
        for (const QByteArray& line : libraries.split('\n')) {
            if (line.endsWith("/cups.so"))
                QVERIFY2(line.endsWith(" " + own), line.constData());
        }
        QVERIFY(app.terminate());
    }
};

INKOVARA_TEST_MAIN(TestScheduledPrint)
#include "tst_ScheduledPrint.moc"
