// The app installed without a working CUPS module (a broken or partial upgrade): the
// console and the failure record of the planned print say why, not that no printer is
// selected.
#include "PrintFixture.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QTemporaryDir>

class TestPrintModuleReport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        m_display = std::make_unique<VirtualDisplay>();
        QVERIFY2(m_display->isReady(), qPrintable(m_display->errorString()));
    }

    void cleanupTestCase() { m_display.reset(); }

    void missingOrBrokenModuleIsReported_data()
    {
        QTest::addColumn<QByteArray>("content"); // of lib/inkovara/cups.so; null: no file
        QTest::addColumn<QString>("reason"); // after the module's path, or "cups.so not found in <folder>"
        QTest::newRow("missing") << QByteArray() << QString();
        QTest::newRow("empty") << QByteArray("") << QStringLiteral(": file too short");
        QTest::newRow("not a module") << QByteArray(4096, 'x') << QStringLiteral(": invalid ELF header");
    }

    void missingOrBrokenModuleIsReported()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        CupsServer cups;
        QVERIFY2(cups.isReady(), qPrintable(cups.errorString()));
        QVERIFY2(cups.addPdfQueue(QStringLiteral("Office_Inkjet")), qPrintable(cups.lastCommandOutput()));

        // The app in a folder of its own, its PDF module beside it.
        QTemporaryDir install;
        const QString modules = install.filePath(QStringLiteral("lib/inkovara"));
        QVERIFY(QDir().mkpath(modules) && QDir().mkpath(install.filePath(QStringLiteral("bin"))));
        const QString binary = install.filePath(QStringLiteral("bin/inkovara"));
        QVERIFY(QFile::copy(AppProcess::binaryPath(), binary));
        QVERIFY(QFile::copy(
            QDir(AppProcess::buildDirectory()).filePath(QStringLiteral("lib/inkovara/pdf.so")), modules + "/pdf.so"));
        const QString module = modules + QStringLiteral("/cups.so");
        if (!content.isNull()) {
            QFile file(module);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
        }
        const QString line = QStringLiteral("Unable to load the print module: ")
            + (content.isNull() ? QStringLiteral("cups.so not found in ") + modules : module + reason);

        AppProcess app;
        app.setBinary(binary);
        storeMissedPrint(app, cups);
        QVERIFY(app.start(*m_display));
        // The folders looked in (the install prefix's too) follow a missing module's line.
        QString reported;
        const auto report = [&app, &line, &reported] {
            for (const QString& printed : app.lines()) {
                if (printed.startsWith(line))
                    reported = printed;
            }
            return !reported.isEmpty();
        };
        QVERIFY2(QTest::qWaitFor(report, 30000), qPrintable(app.transcript()));

        const auto failed = [&app] {
            const QStringList messages = logMessages(app.logFilePath());
            return messages.isEmpty() ? QString() : messages.first();
        };
        QTRY_VERIFY_WITH_TIMEOUT(failed().startsWith(QStringLiteral("Failed to print: default file: ")), 30000);
        QVERIFY2(failed().endsWith(QLatin1Char(' ') + reported), qPrintable(failed()));
        QCOMPARE(cups.jobCount(QStringLiteral("Office_Inkjet")), 0);
        QVERIFY(app.terminate());
    }

private:
    std::unique_ptr<VirtualDisplay> m_display;
};

INKOVARA_TEST_MAIN(TestPrintModuleReport)
#include "tst_PrintModuleReport.moc"
