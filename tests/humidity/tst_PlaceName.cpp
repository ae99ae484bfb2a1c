// The place name as shown inside the schedule sentences: one line, no characters that
// reorder the text around it, and a bounded length cut between whole characters.
#include "humidity/PlaceName.h"
#include "support/TestEnvironment.h"

#include <QTest>

namespace {

// Appends unit count times, so a count of zero or less gives an empty string. It builds names
// whose characters each take several UTF-16 units, so character counts and QString lengths differ.
QString repeated(const QString& unit, int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += unit;
    return text;
}

} // namespace

class PlaceNameTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void forDisplay_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");

        // The ellipsis counts as one of the 80 shown characters, so a name that is cut keeps 79
        // characters of its own.
        const QString ellipsis(QChar(0x2026));
        const QString eAcute = QStringLiteral("e") + QChar(0x0301);
        const QString globe = QString::fromUcs4(U"\U0001F30D");
        QTest::newRow("plain") << "Lyon, France"
                               << "Lyon, France";
        QTest::newRow("right-to-left script kept")
            << QString::fromUtf8("القاهرة, مصر") << QString::fromUtf8("القاهرة, مصر");
        // Overrides and embeddings vanish without leaving a space, unlike the line breaks in the
        // row below.
        QTest::newRow("overrides and embeddings dropped") << QStringLiteral("Ly") + QChar(0x202E) + QStringLiteral("on")
                + QChar(0x202C) + QChar(0x202A) + QStringLiteral(", France")
                + QChar(0x202D) << "Lyon, France";
        QTest::newRow("isolates dropped") << QChar(0x2067) + QStringLiteral("Lyon") + QChar(0x2069) + QChar(0x2066)
                + QChar(0x2068) + QStringLiteral(", France")
                                          << "Lyon, France";
        // A run of breaks and tabs collapses to a single space: "\r\n\t" gives one space, and so
        // do the two separators before "!".
        QTest::newRow("line breaks and tabs become one space") << QStringLiteral("Lyon\r\n\t, France") + QChar(0x2028)
                + QChar(0x2029) + QStringLiteral("!") << "Lyon , France !";
        // The bell and the escape each become a space, but the printable "[31m" after the escape
        // stays. DEL followed by the C1 control collapses to one space.
        QTest::newRow("C0, DEL and C1 controls") << QStringLiteral("Ly\x07on\x1b[31m,") + QChar(0x7F) + QChar(0x85)
                + QStringLiteral("France") << "Ly on [31m, France";
        // The space the controls would turn into is not kept, so nothing at all is shown.
        QTest::newRow("only controls") << QStringLiteral("\n\t") + QChar(0x202E) << "";
        QTest::newRow("80 characters stay whole") << QString(80, QLatin1Char('a')) << QString(80, QLatin1Char('a'));
        QTest::newRow("81 characters are cut")
            << QString(81, QLatin1Char('a')) << QString(79, QLatin1Char('a')) + ellipsis;
        QTest::newRow("3000 characters") << QString(3000, QLatin1Char('b')) << QString(79, QLatin1Char('b')) + ellipsis;
        // A straight cut at 79 would end in "c…c " with a trailing space. That space is dropped,
        // so only the 78 c's come before the ellipsis.
        QTest::newRow("no space before the ellipsis")
            << QString(78, QLatin1Char('c')) + QStringLiteral(" dddd") << QString(78, QLatin1Char('c')) + ellipsis;
        // Ninety e-plus-accent pairs take 180 units. The cut counts the 79 pairs as characters,
        // not as 158 units.
        QTest::newRow("accents stay with their letter") << repeated(eAcute, 90) << repeated(eAcute, 79) + ellipsis;
        // Each globe is a surrogate pair. Eighty-five globes (170 units) keep 79 whole ones, with
        // no half pair.
        QTest::newRow("emoji not split") << repeated(globe, 85) << repeated(globe, 79) + ellipsis;

        // One character made long by what follows its base keeps the base and three marks.
        const QString acute(QChar(0x0301));
        const QString stroke(QChar(0x0336));
        const QString family = QString::fromUcs4(U"\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466");
        // Each base keeps only three of its 3000 marks. Two characters are far under the limit, so
        // no ellipsis is added.
        QTest::newRow("thousands of accents on two letters")
            << QStringLiteral("Z") + repeated(acute, 3000) + QStringLiteral("a") + repeated(stroke, 3000)
            << QStringLiteral("Z") + repeated(acute, 3) + QStringLiteral("a") + repeated(stroke, 3);
        // Marks are trimmed first, to x plus three accents, and the 100 characters are then cut to
        // 79 plus the ellipsis.
        QTest::newRow("accent-laden name cut after 79 characters")
            << repeated(QStringLiteral("x") + repeated(acute, 50), 100)
            << repeated(QStringLiteral("x") + repeated(acute, 3), 79) + ellipsis;
        // All 3000 joiners go, and no joiner is left between "Lyon" and the comma.
        QTest::newRow("a run of joiners leaves none dangling")
            << QStringLiteral("Lyon") + repeated(QString(QChar(0x200D)), 3000) + QStringLiteral(", France")
            << "Lyon, France";
        // Exactly three marks on one letter is within the limit, so the name comes back unchanged.
        QTest::newRow("three accents stay")
            << QStringLiteral("Vie") + QChar(0x0302) + QChar(0x0323) + QChar(0x0301) + QStringLiteral("t")
            << QStringLiteral("Vie") + QChar(0x0302) + QChar(0x0323) + QChar(0x0301) + QStringLiteral("t");
        // Each family is one character built from several emoji and joiners. It is counted once
        // and never split.
        QTest::newRow("joined emoji stay whole") << repeated(family, 85) << repeated(family, 79) + ellipsis;
    }

    void forDisplay()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QCOMPARE(PlaceName::forDisplay(name), shown);
    }
};

INKOVARA_TEST_MAIN(PlaceNameTest)
#include "tst_PlaceName.moc"
