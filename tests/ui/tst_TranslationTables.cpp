#include "platform/Bundle.h"
#include "platform/StringTable.h"
#include "support/TestEnvironment.h"
#include "ui/LanguageList.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

namespace {

struct Entry {
    QString source;
    QString translation;
    bool unfinished = false;
};

QList<Entry> readTable(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open ") + path;
        return {};
    }
    QList<Entry> entries;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("message"))
            entries.append(Entry {});
        else if (xml.isStartElement() && xml.name() == QLatin1String("source") && !entries.isEmpty())
            entries.last().source = xml.readElementText();
        else if (xml.isStartElement() && xml.name() == QLatin1String("translation") && !entries.isEmpty()) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            entries.last().unfinished = type == QLatin1String("unfinished");
            entries.last().translation = xml.readElementText();
        }
    }
    if (xml.hasError())
        *error = path + QStringLiteral(": ") + xml.errorString();
    return entries;
}

// The conversions of a format, as kinds in argument order: "%@ ... %d" and
// "%2$d ... %1$@" both give [@, d].
QStringList placeholders(const QString& text)
{
    static const QRegularExpression conversion(QStringLiteral("%(?:(\\d+)\\$)?0?\\d*([@dius])"));
    QMap<int, QString> byPosition;
    int next = 1;
    auto it = conversion.globalMatch(QString(text).replace(QStringLiteral("%%"), QString()));
    while (it.hasNext()) {
        const auto match = it.next();
        const int position = match.captured(1).isEmpty() ? next++ : match.captured(1).toInt();
        QString kind = match.captured(2);
        if (kind != QLatin1String("@"))
            kind = QStringLiteral("d");
        byPosition.insert(position, kind);
    }
    return byPosition.values();
}

QString tablePath(const QString& code)
{
    return QStringLiteral(INKOVARA_SOURCE_DIR "/resources/translations/") + code + QStringLiteral(".ts");
}

} // namespace

// Every language of the language sheet has a finished table that keeps the sources'
// placeholders, and its compiled form loads from the bundle.
class TranslationTablesTest : public QObject {
    Q_OBJECT

    QList<Entry> m_english;

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        m_english = readTable(tablePath(QStringLiteral("en")), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(m_english.size() > 50);
    }

    void table_data()
    {
        QTest::addColumn<QString>("code");
        for (const LanguageList::Language& language : LanguageList::languages())
            QTest::newRow(qPrintable(language.code)) << language.code;
    }

    void table()
    {
        QFETCH(QString, code);
        QString error;
        const QList<Entry> entries = readTable(tablePath(code), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        QStringList expected;
        for (const Entry& entry : m_english)
            expected.append(entry.source);
        QStringList sources;
        for (const Entry& entry : entries)
            sources.append(entry.source);
        QCOMPARE(sources, expected);

        // Some keys are identifiers ("printer_error_print_operation_failed"): the
        // English text tells which placeholders a translation must keep.
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const Entry& entry = entries.at(i);
            QVERIFY2(!entry.unfinished, qPrintable(entry.source));
            QVERIFY2(!entry.translation.trimmed().isEmpty(), qPrintable(entry.source));
            QVERIFY2(placeholders(entry.translation) == placeholders(m_english.at(i).translation),
                qPrintable(entry.source + QStringLiteral(" -> ") + entry.translation));
        }

        const auto compiled = Bundle::main().stringTable(code);
        QVERIFY2(compiled, "the compiled table does not load from the bundle");
        for (const Entry& entry : entries)
            QCOMPARE(compiled->lookup(entry.source).value_or(QString()), entry.translation);
    }

    void placeholderKinds()
    {
        QCOMPARE(placeholders(QStringLiteral("Print every %@ at %@")), QStringList({ "@", "@" }));
        QCOMPARE(placeholders(QStringLiteral("%2$@ um %1$@")), QStringList({ "@", "@" }));
        QCOMPARE(placeholders(QStringLiteral("Tag %d um %@ (100%%)")), QStringList({ "d", "@" }));
        QCOMPARE(placeholders(QStringLiteral("um %2$@, Tag %1$d")), QStringList({ "d", "@" }));
        QVERIFY(placeholders(QStringLiteral("Tag %d")) != placeholders(QStringLiteral("Tag %@")));
    }
};

INKOVARA_TEST_MAIN(TranslationTablesTest)
#include "tst_TranslationTables.moc"
