// One instance per profile: a second start hands over to the first (which opens its
// popover) and ends, so a missed print is made once and no record is lost; a lock
// left by a killed instance never blocks a start.
#include "AppProcess.h"
#include "PrintFixture.h"
#include "printlog/PrintLog.h"
#include "support/TestEnvironment.h"

#include <QDir>

namespace {

const QString handOverLine
    = QStringLiteral("[启动] Inkovara is already running; its popover was opened and this start ends");

// A later start that shares the first one's settings and data.
void shareProfile(AppProcess& later, const AppProcess& first)
{
    later.setEnvironment(QStringLiteral("XDG_CONFIG_HOME"), first.configHome());
    later.setEnvironment(QStringLiteral("XDG_DATA_HOME"), first.dataHome());
}

void writeLog(const QString& path, const QList<PrintLog>& logs)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(PrintLog::encodeList(logs));
}

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void twoStartsPrintOnceAndKeepEveryRecord()
    {
        CupsServer cups;
        QVERIFY2(cups.isReady(), qPrintable(cups.errorString()));
        QVERIFY2(cups.addPdfQueue(QStringLiteral("Office_Inkjet")), qPrintable(cups.lastCommandOutput()));
        VirtualDisplay display;
        QVERIFY2(display.isReady(), qPrintable(display.errorString()));

        AppProcess first;
        storeMissedPrint(first, cups);
        const QDateTime earlier = QDateTime::currentDateTimeUtc().addDays(-3);
        writeLog(first.logFilePath(),
            { PrintLog(3, earlier.addSecs(2), QStringLiteral("Success printed: default file")),
                PrintLog(2, earlier.addSecs(1), QStringLiteral("Schedule adjusted")),
                PrintLog(1, earlier, QStringLiteral("Print failed: no printer selected")) });
        AppProcess second;
        shareProfile(second, first);
        second.setEnvironment(QStringLiteral("CUPS_SERVER"), cups.socketPath());
        second.setEnvironment(QStringLiteral("TZ"), QStringLiteral("UTC"));

        // An autostart entry and a start from the menu, at the same moment.
        QVERIFY(first.start(display));
        QVERIFY(second.start(display));
        QTRY_VERIFY_WITH_TIMEOUT(!first.isRunning() || !second.isRunning(), 30000);
        AppProcess& survivor = first.isRunning() ? first : second;
        AppProcess& later = first.isRunning() ? second : first;
        QCOMPARE(later.waitForExit(), 0);
        QVERIFY2(later.lines().contains(handOverLine), qPrintable(later.transcript()));
        QVERIFY2(later.lines().filter(QStringLiteral("Print file")).isEmpty(), qPrintable(later.transcript()));

        QVERIFY2(cups.waitForCompletedJob(QStringLiteral("Office_Inkjet"), 30000), qPrintable(survivor.transcript()));
        QTRY_VERIFY2_WITH_TIMEOUT(
            logMessages(first.logFilePath()).count(QStringLiteral("Success printed: default file")) == 2,
            qPrintable(survivor.transcript() + QStringLiteral("\n--- log ---\n")
                + logMessages(first.logFilePath()).join(QLatin1Char('\n'))),
            60000);
        QTest::qWait(2000); // a second print would have been submitted by now
        QCOMPARE(cups.jobCount(QStringLiteral("Office_Inkjet")), 1);
        const QStringList messages = logMessages(first.logFilePath());
        const QStringList older { QStringLiteral("Success printed: default file"), QStringLiteral("Schedule adjusted"),
            QStringLiteral("Print failed: no printer selected") };
        QVERIFY2(messages.size() > older.size() && messages.mid(messages.size() - older.size()) == older,
            qPrintable(messages.join(QLatin1Char('\n'))));
        QVERIFY(survivor.terminate());
    }

    void staleLockNeverBlocksAndHandOverOpensThePopover()
    {
        VirtualDisplay display;
        QVERIFY2(display.isReady(), qPrintable(display.errorString()));

        AppProcess killed;
        QVERIFY(killed.start(display));
        QVERIFY2(killed.waitForLine(QStringLiteral("status item shown")) >= 0, qPrintable(killed.transcript()));
        killed.stop(); // SIGKILL: its lock and socket stay behind
        QVERIFY(!QDir(display.runtimeDirectory()).entryList({ QStringLiteral("inkovara-*.lock") }).isEmpty());

        AppProcess first;
        shareProfile(first, killed);
        QVERIFY(first.start(display));
        QVERIFY2(first.waitForLine(QStringLiteral("status item shown")) >= 0, qPrintable(first.transcript()));
        QVERIFY(!popoverGeometry(display));

        AppProcess second;
        shareProfile(second, killed);
        QVERIFY(second.start(display));
        QCOMPARE(second.waitForExit(), 0);
        QVERIFY2(second.lines().contains(handOverLine), qPrintable(second.transcript()));
        QVERIFY2(!second.lines().contains(QStringLiteral("status item shown")), qPrintable(second.transcript()));

        // The first instance shows its popover, and goes on running.
        QTRY_VERIFY_WITH_TIMEOUT(popoverGeometry(display).has_value(), 10000);
        QVERIFY(display.screenshot(AppProcess::screenshotPath(QStringLiteral("second_start_opens_popover.png"))));
        QVERIFY(first.isRunning());
        QVERIFY(first.terminate());
        // A clean end leaves no lock behind.
        QVERIFY(QDir(display.runtimeDirectory()).entryList({ QStringLiteral("inkovara-*.lock") }).isEmpty());
    }
};

INKOVARA_TEST_MAIN(TestSingleInstance)
#include "tst_SingleInstance.moc"
