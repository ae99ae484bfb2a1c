/*
 * Checks the console text helpers: how Console::number formats doubles, how Console::date formats
 * moments, what Console::boolean returns, and that Console::print and SystemLog::log escape
 * control and bidi characters. Each data-driven slot pairs a *_data table with a test that fetches
 * one row at a time. LineCapture collects what a call writes. One test reruns this binary as a
 * child process so it can check the bytes that really reach standard output.
 */
#include "platform/Console.h"
#include "platform/SystemLog.h"

#include "support/TestEnvironment.h"

#include <QProcess>
#include <QTest>
#include <QTimeZone>

#include <cmath>
#include <limits>

class TestConsole : public QObject {
    Q_OBJECT

private slots:
    void number_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        // Whole numbers keep a ".0" suffix, so 65.0 is written "65.0", not "65".
        QTest::newRow("whole") << 65.0 << "65.0";
        QTest::newRow("zero") << 0.0 << "0.0";
        QTest::newRow("negative zero") << -0.0 << "-0.0";
        QTest::newRow("negative") << -2.5 << "-2.5";
        QTest::newRow("thirds") << 5.666666666666666 << "5.666666666666666";
        QTest::newRow("just above one") << 1.0000000000000002 << "1.0000000000000002";
        QTest::newRow("just below one") << 0.9999999999999999 << "0.9999999999999999";
        QTest::newRow("sum of thirtieths") << 0.9999999999999999 << "0.9999999999999999";
        QTest::newRow("tenth") << 0.1 << "0.1";
        // These rows mark where the exponent form begins: 0.0001 stays plain while 1e-05 switches.
        // At the top end, 123456789.0 stays plain while 1e16 becomes "1e+16".
        QTest::newRow("smallest plain") << 0.0001 << "0.0001";
        QTest::newRow("exponent") << 1e-05 << "1e-05";
        QTest::newRow("negative exponent") << -2.5e-07 << "-2.5e-07";
        QTest::newRow("large whole") << 123456789.0 << "123456789.0";
        QTest::newRow("huge") << 1e16 << "1e+16";
        // NaN and infinity are compared only as text; the read-back check in number() skips them
        // because std::isfinite is false.
        QTest::newRow("nan") << std::nan("") << "nan";
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "inf";
    }

    void number()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(Console::number(value), expected);
        // Shortest form that reads back as the same value.
        if (std::isfinite(value))
            QCOMPARE(expected.toDouble(), value);
    }

    void date_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("expected");
        const QDateTime utc(QDate(2025, 6, 15), QTime(6, 0), Qt::UTC);
        QTest::newRow("utc") << utc << "2025-06-15 06:00:00 +0000";
        // The moment is the same instant shown in another zone, so the text is still printed in
        // UTC with +0000.
        QTest::newRow("other zone") << utc.toTimeZone(QTimeZone("Asia/Kolkata")) << "2025-06-15 06:00:00 +0000";
        // The 999 ms are cut rather than rounded, so 06:00:00.999 still prints as 06:00:00.
        QTest::newRow("milliseconds dropped") << utc.addMSecs(999) << "2025-06-15 06:00:00 +0000";
        // An invalid QDateTime has no moment to print and comes out as "nil".
        QTest::newRow("invalid") << QDateTime() << "nil";
    }

    void date()
    {
        QFETCH(QDateTime, moment);
        QFETCH(QString, expected);
        QCOMPARE(Console::date(moment), expected);
    }

    // Text from outside (file names, printer names, CUPS messages) cannot make a
    // console or system-log call write more than its one line.
    void controlCharactersAreEscaped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        QTest::newRow("forged line") << QStringLiteral("Print file [a.pdf\nPrint file [b.pdf] result: success")
                                     << QStringLiteral("Print file [a.pdf\\nPrint file [b.pdf] result: success");
        QTest::newRow("carriage return, tab") << QStringLiteral("a\rb\tc") << QStringLiteral("a\\rb\\tc");
        QTest::newRow("terminal escape, NUL, DEL")
            << QString::fromUtf16(u"x\x1b[2Jy\u0000z\x7f", 9) << QStringLiteral("x\\u{1B}[2Jy\\u{0}z\\u{7F}");
        QTest::newRow("C1 next line, line separator")
            << QString::fromUtf16(u"a\u0085b\u2028c") << QStringLiteral("a\\u{85}b\\u{2028}c");
        QTest::newRow("bidi override, isolate, marks")
            << QString::fromUtf16(u"\u202Egpj.exe \u2067x\u2069\u200F\u061C")
            << QStringLiteral("\\u{202E}gpj.exe \\u{2067}x\\u{2069}\\u{200F}\\u{61C}");
        // CJK text and emoji pass through untouched, and an input that already holds a backslash
        // and n is not escaped again.
        QTest::newRow("plain text unchanged")
            << QString::fromUtf8("打印 ok 📄 \\n") << QString::fromUtf8("打印 ok 📄 \\n");
    }

    void controlCharactersAreEscaped()
    {
        QFETCH(QString, text);
        QFETCH(QString, written);
        {
            // The same text must come out identically escaped through both the console and the
            // system log, each checked with its own capture.
            LineCapture capture;
            Console::print(text);
            QCOMPARE(capture.lines(), QStringList { written });
        }
        {
            LineCapture capture(LineCapture::Target::systemLog);
            SystemLog::log(text);
            QCOMPARE(capture.lines(), QStringList { written });
        }
    }

    // What really reaches standard output: one line.
    void forgedLineStaysOneLineOnStdout()
    {
        // In the child run, marked by the environment variable, the test only prints the forged
        // text and returns; the parent reads what it wrote.
        if (qEnvironmentVariableIsSet("INKOVARA_CONSOLE_CHILD")) {
            Console::print(QStringLiteral("name: evil.pdf\nPrint file [x] result: success"));
            return;
        }
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("INKOVARA_CONSOLE_CHILD"), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        // The binary is rerun with only this test function selected and QTest's own log sent to
        // /dev/null. That way the child's stdout holds nothing but Console::print output.
        child.start(QCoreApplication::applicationFilePath(),
            { QStringLiteral("forgedLineStaysOneLineOnStdout"), QStringLiteral("-o"),
                QStringLiteral("/dev/null,txt") });
        QVERIFY(child.waitForFinished(30000));
        // The embedded newline must appear as a backslash and n, and exactly one real newline ends
        // the single line.
        QCOMPARE(child.readAllStandardOutput(), QByteArray("name: evil.pdf\\nPrint file [x] result: success\n"));
    }

    void booleanAndPrint()
    {
        LineCapture capture;
        Console::print(Console::boolean(true));
        Console::print(Console::boolean(false));
        Console::print(QString::fromUtf8("已打印"));
        QCOMPARE(capture.lines(), (QStringList { "true", "false", QString::fromUtf8("已打印") }));
    }
};

INKOVARA_TEST_MAIN(TestConsole)
#include "tst_Console.moc"
