/*
 * Table-driven test of StringFormat::format, which fills %@ and %d placeholders, optionally
 * numbered as %N$, from a QVariantList. Unknown conversions, stray percent signs and incomplete
 * positions must stay in the text, while a placeholder with no argument becomes empty.
 */
#include "platform/StringFormat.h"

#include "support/TestEnvironment.h"

#include <QTest>

class TestStringFormat : public QObject {
    Q_OBJECT

private slots:
    void format_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QVariantList>("arguments");
        QTest::addColumn<QString>("expected");
        QTest::newRow("text") << "Print every day at %@" << QVariantList { "07:05" } << "Print every day at 07:05";
        QTest::newRow("integer") << "Print on day %d of each month at %@" << QVariantList { 31, "09:00" }
                                 << "Print on day 31 of each month at 09:00";
        QTest::newRow("percent") << "%d%% humidity" << QVariantList { 65 } << "65% humidity";
        QTest::newRow("positional") << "%2$@, %1$@" << QVariantList { "a", "b" } << "b, a";
        QTest::newRow("positional integer") << "%2$d / %1$d" << QVariantList { 1, 2 } << "2 / 1";
        // %02d pads a single digit to two places with a leading zero, so 7 and 5 become 07 and 05.
        QTest::newRow("zero padded") << "%@ %02d:%02d" << QVariantList { "06-15", 7, 5 } << "06-15 07:05";
        QTest::newRow("padding not needed") << "%02d" << QVariantList { 123 } << "123";
        QTest::newRow("unicode") << QString::fromUtf8("打印 %@") << QVariantList { QString::fromUtf8("成功") }
                                 << QString::fromUtf8("打印 成功");
        // A placeholder with no argument left becomes empty text instead of staying in the result.
        // Position 3 with only one argument does the same.
        QTest::newRow("missing argument") << "%@ and %@" << QVariantList { "a" } << "a and ";
        QTest::newRow("position out of range") << "[%3$@]" << QVariantList { "a" } << "[]";
        // Argument text is inserted as it is and not scanned again, so its own %d and %@ stay
        // literal.
        QTest::newRow("argument with percent") << "%@" << QVariantList { "%d %@" } << "%d %@";
        QTest::newRow("unknown conversion kept") << "%s %x" << QVariantList { "a" } << "%s %x";
        QTest::newRow("trailing percent") << "100%" << QVariantList {} << "100%";
        // A position with no conversion after the $ is kept as written.
        QTest::newRow("trailing position") << "x %1$" << QVariantList { "a" } << "x %1$";
    }

    void format()
    {
        QFETCH(QString, format);
        QFETCH(QVariantList, arguments);
        QFETCH(QString, expected);
        QCOMPARE(StringFormat::format(format, arguments), expected);
    }
};

INKOVARA_TEST_MAIN(TestStringFormat)
#include "tst_StringFormat.moc"
