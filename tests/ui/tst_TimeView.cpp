// The time view: its five texts from any text, and its cells against a bundle folder
// that has all the glyph images or lacks some.
#include "support/BundleFolder.h"
#include "support/WidgetTestMain.h"
#include "ui/icons/ImageBox.h"
#include "ui/icons/TextGlyph.h"
#include "ui/icons/Time.h"

namespace {

using Damage = BundleFolder::Damage;

// What each of Time's five cells shows: "image", or the text glyph's text.
QStringList cellContents(QWidget* view)
{
    // Looks up cells cell0 to cell4 by name and reports each one as "image", as its text glyph's
    // text, or as "<empty>". A missing cell shows up as "<no cell>", so a wrong count fails the
    // comparison instead of crashing.
    QStringList contents;
    for (int i = 0; i < 5; ++i) {
        QWidget* cell = view->findChild<QWidget*>(QStringLiteral("cell%1").arg(i));
        if (!cell)
            contents.append(QStringLiteral("<no cell>"));
        else if (cell->findChild<ImageBox*>())
            contents.append(QStringLiteral("image"));
        else if (auto* glyph = cell->findChild<TextGlyph*>())
            contents.append(glyph->text());
        else
            contents.append(QStringLiteral("<empty>"));
    }
    return contents;
}

} // namespace

class TimeViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The rows trace the rule: the result is always five entries with ":" in the middle. The
    // input's user-perceived characters fill the four slots from the right, padded with "0" on the
    // left, so "930" gives 0, 9, 3, 0 and "7" gives 0, 0, 0, 7. Longer input keeps its first four,
    // so "12345" gives 1, 2, 3, 4. A colon in the input takes a slot like any other character.
    void timeCharacters_data()
    {
        QTest::addColumn<QString>("timeString");
        QTest::addColumn<QStringList>("expected");
        auto cells = [](const char* a, const char* b, const char* c, const char* d) {
            return QStringList { QString::fromUtf8(a), QString::fromUtf8(b), QStringLiteral(":"), QString::fromUtf8(c),
                QString::fromUtf8(d) };
        };
        QTest::newRow("930") << QStringLiteral("930") << cells("0", "9", "3", "0");
        QTest::newRow("empty") << QString() << cells("0", "0", "0", "0");
        QTest::newRow("7") << QStringLiteral("7") << cells("0", "0", "0", "7");
        QTest::newRow("12345") << QStringLiteral("12345") << cells("1", "2", "3", "4");
        QTest::newRow("12:34") << QStringLiteral("12:34") << cells("1", "2", ":", "3");
        QTest::newRow("??") << QStringLiteral("??") << cells("0", "0", "?", "?");
        QTest::newRow("1a30") << QStringLiteral("1a30") << cells("1", "a", "3", "0");
        // One user-perceived character each: a thumb with a skin tone, a flag, an e
        // with a combining accent.
        QTest::newRow("emoji") << QStringLiteral("👍🏽🇩🇪5") << cells("0", "👍🏽", "🇩🇪", "5");
        // "e" followed by U+0301 counts as a single character, which leaves room for three digits.
        QTest::newRow("combining") << QStringLiteral("e\u0301123") << cells("e\u0301", "1", "2", "3");
    }

    void timeCharacters()
    {
        QFETCH(QString, timeString);
        QFETCH(QStringList, expected);
        QCOMPARE(Time::timeCharacters(timeString), expected);
    }

    // The rows tie tt.svg to the colon, t5.svg to 5 and t10.svg to "?". A missing image turns each
    // cell that needs it into a text glyph and logs one line per such cell, so "1555" without
    // t5.svg logs three lines. A character with no image at all, like "a" or an emoji, becomes
    // text without logging.
    void timeCells_data()
    {
        QTest::addColumn<QString>("timeString");
        QTest::addColumn<QStringList>("missing");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QStringList>("lines");
        const QString image = QStringLiteral("image");
        QTest::newRow("930") << QStringLiteral("930") << QStringList() << QStringList(5, image) << QStringList();
        QTest::newRow("12:34 draws the colon twice")
            << QStringLiteral("12:34") << QStringList() << QStringList(5, image) << QStringList();
        QTest::newRow("??") << QStringLiteral("??") << QStringList() << QStringList(5, image) << QStringList();
        QTest::newRow("1a30") << QStringLiteral("1a30") << QStringList()
                              << QStringList { image, QStringLiteral("a"), image, image, image } << QStringList();
        QTest::newRow("no colon image") << QStringLiteral("0815") << QStringList { "tt.svg" }
                                        << QStringList { image, image, QStringLiteral(":"), image, image }
                                        << QStringList { QStringLiteral("无法找到SVG文件: tt.svg") };
        QTest::newRow("no 5 image") << QStringLiteral("1555") << QStringList { "t5.svg" }
                                    << QStringList { image, QStringLiteral("5"), image, QStringLiteral("5"),
                                           QStringLiteral("5") }
                                    << QStringList(3, QStringLiteral("无法找到SVG文件: t5.svg"));
        QTest::newRow("no question mark image") << QStringLiteral("?") << QStringList { "t10.svg" }
                                                << QStringList { image, image, image, image, QStringLiteral("?") }
                                                << QStringList { QStringLiteral("无法找到SVG文件: t10.svg") };
        QTest::newRow("emoji and marks") << QStringLiteral("👍🏽e\u0301") << QStringList()
                                         << QStringList { image, image, image, QStringLiteral("👍🏽"),
                                                QStringLiteral("e\u0301") }
                                         << QStringList();
    }

    void timeCells()
    {
        QFETCH(QString, timeString);
        QFETCH(QStringList, missing);
        QFETCH(QStringList, cells);
        QFETCH(QStringList, lines);
        BundleFolder bundle;
        for (const QString& name : missing)
            bundle.damage(name, Damage::missing);
        LineCapture console;
        // The text, then the view's width and height.
        Time view(timeString, 120, 30);
        view.show();
        QCOMPARE(console.lines(), lines);
        QCOMPARE(cellContents(&view), cells);
        QCOMPARE(view.size(), QSize(120, 30));
        // Five cells half the height wide, 2 apart, centred (83 of 120 wide).
        const int first = view.findChild<QWidget*>(QStringLiteral("cell0"))->mapTo(&view, QPoint()).x();
        QVERIFY2(first == 18 || first == 19, qPrintable(QString::number(first)));
        for (int i = 0; i < 5; ++i) {
            QWidget* cell = view.findChild<QWidget*>(QStringLiteral("cell%1").arg(i));
            QCOMPARE(cell->size(), QSize(15, 30));
            QCOMPARE(cell->mapTo(&view, QPoint()).x(), first + i * 17);
        }
    }

    void timeTextGlyphs()
    {
        BundleFolder bundle;
        for (const char* name : { "tt.svg", "t1.svg" })
            bundle.damage(QString::fromLatin1(name), Damage::missing);
        // "1x" gives 0, 0, :, 1, x. The zeros have images, so exactly three text glyphs remain:
        // the 1 and the colon, whose images are missing, and the x, which has none.
        Time view(QStringLiteral("1x"), 100, 40);
        const QList<TextGlyph*> glyphs = view.findChildren<TextGlyph*>();
        QCOMPARE(glyphs.size(), 3);
        for (TextGlyph* glyph : glyphs) {
            if (glyph->text() == QLatin1String("1")) {
                // A digit without its image: bold in the text colour on pale gray.
                QCOMPARE(glyph->color(), view.palette().color(QPalette::WindowText));
                QVERIFY(qAbs(glyph->background().alphaF() - 0.2) < 0.01);
                QCOMPARE(glyph->size(), QSize(20, 32));
            } else if (glyph->text() == QLatin1String(":")) {
                QCOMPARE(glyph->color(), QColor(Qt::gray));
                QVERIFY(!glyph->background().isValid());
                QCOMPARE(glyph->size(), QSize(12, 32));
            } else {
                QCOMPARE(glyph->text(), QStringLiteral("x"));
                QCOMPARE(glyph->color(), QColor(Qt::red));
                QCOMPARE(glyph->background().red(), 255);
                QVERIFY(qAbs(glyph->background().alphaF() - 0.1) < 0.01);
                QCOMPARE(glyph->size(), QSize(20, 32));
            }
        }
        // Drawing never fails, however small.
        Time tiny(QStringLiteral("👍🏽??"), 1, 1);
        tiny.show();
        QVERIFY(!tiny.grab().isNull());
    }
};

INKOVARA_WIDGET_TEST_MAIN(TimeViewTest)
#include "tst_TimeView.moc"
