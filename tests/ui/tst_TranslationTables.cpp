/*
 * Checks the translation tables. It reads the English table once, then for each language the
 * language sheet lists, reads that language's table and requires the same source keys in the same
 * order, a nonblank translation for each key, and the same placeholders as the English entry at
 * that index. It also checks that the compiled table loads from the bundle and returns each
 * translation. A separate slot pins down how placeholders reduces format specifiers.
 */
#include "platform/Bundle.h"
#include "platform/StringTable.h"
#include "support/TestEnvironment.h"
#include "support/TranslationSource.h"
#include "ui/LanguageList.h"

#include <QTest>

using namespace TranslationSource;

// Every language of the language sheet has a finished table that keeps the sources'
// placeholders, and its compiled form loads from the bundle.
class TranslationTablesTest : public QObject {
    Q_OBJECT

    QList<Message> m_english;

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        m_english = read(tablePath(QStringLiteral("en")), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // More than 50 entries guards against a near-empty English table, which every other table
        // could match without really being checked.
        QVERIFY(m_english.size() > 50);
    }

    void table_data()
    {
        QTest::addColumn<QString>("code");
        // One row per language code the sheet offers, named by the code.
        for (const LanguageList::Language& language : LanguageList::languages())
            QTest::newRow(qPrintable(language.code)) << language.code;
    }

    void table()
    {
        QFETCH(QString, code);
        QString error;
        const QList<Message> entries = read(tablePath(code), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        QStringList expected;
        for (const Message& entry : m_english)
            expected.append(entry.source);
        QStringList sources;
        for (const Message& entry : entries)
            sources.append(entry.source);
        // Identical order lets index i pair each entry with its English counterpart in the
        // placeholder check below.
        QCOMPARE(sources, expected);

        // Some keys are identifiers ("printer_error_print_operation_failed"): the
        // English text tells which placeholders a translation must keep.
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const Message& entry = entries.at(i);
            QVERIFY2(!entry.translation.trimmed().isEmpty(), qPrintable(entry.source));
            QVERIFY2(placeholders(entry.translation) == placeholders(m_english.at(i).translation),
                qPrintable(entry.source + QStringLiteral(" -> ") + entry.translation));
        }

        const auto compiled = Bundle::main().stringTable(code);
        QVERIFY2(compiled, "the compiled table does not load from the bundle");
        for (const Message& entry : entries)
            QCOMPARE(compiled->lookup(entry.source).value_or(QString()), entry.translation);
    }

    void placeholderKinds()
    {
        QCOMPARE(placeholders(QStringLiteral("Print every %@ at %@")), QStringList({ "%@", "%@" }));
        // Positional indices are dropped and the kinds come out in argument order, so "%2$@ um
        // %1$@" and "um %2$@, Tag %1$d" give the same kinds as the unnumbered forms. "%%" is no
        // placeholder.
        QCOMPARE(placeholders(QStringLiteral("%2$@ um %1$@")), QStringList({ "%@", "%@" }));
        QCOMPARE(placeholders(QStringLiteral("Tag %d um %@ (100%%)")), QStringList({ "%d", "%@" }));
        QCOMPARE(placeholders(QStringLiteral("um %2$@, Tag %1$d")), QStringList({ "%d", "%@" }));
        // The kind matters: %d and %@ don't stand in for each other.
        QVERIFY(placeholders(QStringLiteral("Tag %d")) != placeholders(QStringLiteral("Tag %@")));
    }
};

INKOVARA_TEST_MAIN(TranslationTablesTest)
#include "tst_TranslationTables.moc"
