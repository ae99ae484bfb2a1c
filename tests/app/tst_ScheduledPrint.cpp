// End to end with a private cupsd: a print missed while the app was not running is
// made at once after start, logged, and the next one is planned.
#include "PrintFixture.h"
#include "support/TestEnvironment.h"

#include <QScopeGuard>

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
    // The selected-printer line comes once the first printer list is in, and names the
    // queue the page really goes to.
    void missedPrintIsMadeAtStart_data()
    {
        QTest::addColumn<QStringList>("queues");
        QTest::addColumn<QString>("picked"); // the user's earlier pick; empty: none
        QTest::addColumn<QString>("used");
        QTest::addColumn<QString>("choiceLine");
        QTest::newRow("the only queue") << QStringList { QStringLiteral("Office_Inkjet") } << QString()
                                        << QStringLiteral("Office_Inkjet")
                                        << QStringLiteral("使用第一个可用的打印机: Office_Inkjet");
        QTest::newRow("an Epson first") << QStringList { QStringLiteral("Office_Inkjet"),
            QStringLiteral("EPSON_ET_2850") }
                                        << QString() << QStringLiteral("EPSON_ET_2850")
                                        << QStringLiteral("找到 Epson 打印机: EPSON_ET_2850");
        QTest::newRow("a pick beside an Epson")
            << QStringList { QStringLiteral("EPSON_ET_2850"), QStringLiteral("Office_Inkjet") }
            << QStringLiteral("Office_Inkjet") << QStringLiteral("Office_Inkjet")
            << QStringLiteral("使用上次选择的打印机: Office_Inkjet");
    }
    void missedPrintIsMadeAtStart()
    {
        QFETCH(QStringList, queues);
        QFETCH(QString, picked);
        QFETCH(QString, used);
        QFETCH(QString, choiceLine);

        CupsServer cups;
        QVERIFY2(cups.isReady(), qPrintable(cups.errorString()));
        for (const QString& queue : std::as_const(queues))
            QVERIFY2(cups.addPdfQueue(queue), qPrintable(cups.lastCommandOutput()));
        VirtualDisplay display;
        QVERIFY2(display.isReady(), qPrintable(display.errorString()));

        AppProcess app;
        storeMissedPrint(app, cups);
        if (!picked.isEmpty())
            app.defaults()->setString(DefaultsKey::selectedPrinter, picked);
        const QDateTime startedAt = QDateTime::currentDateTimeUtc();
        // A print system slow to answer: the print is due before the first list is in.
        QVERIFY(cups.setPaused(true));
        auto resume = qScopeGuard([&cups] { cups.setPaused(false); });
        QVERIFY(app.start(display));
        QVERIFY2(
            app.waitForLine(QStringLiteral("Is executing on main thread: true")) >= 0, qPrintable(app.transcript()));
        QTest::qWait(500);
        QVERIFY(cups.setPaused(false));
        resume.dismiss();
        const int selected = app.waitForLine(QRegularExpression(QStringLiteral("^Selected printer: ")));
        QVERIFY2(selected >= 0, qPrintable(app.transcript()));
        QCOMPARE(app.lines().at(selected), QStringLiteral("Selected printer: ") + used);
        const int chosen = app.lines().indexOf(choiceLine);
        QVERIFY2(chosen >= 0 && chosen < selected, qPrintable(app.transcript()));

        verifyMissedPrintWasMade(app, cups, used, startedAt);
        if (QTest::currentTestFailed())
            return;
        for (const QString& queue : std::as_const(queues)) {
            if (queue != used)
                QCOMPARE(cups.jobCount(queue), 0);
        }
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
