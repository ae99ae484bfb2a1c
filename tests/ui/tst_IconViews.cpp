// The date, time and humidity icon views against a bundle folder that has all their
// artwork, lacks some of it or holds spoiled files.
#include "support/BundleFolder.h"
#include "support/WidgetTestMain.h"
#include "ui/icons/Daily.h"
#include "ui/icons/Humidity.h"
#include "ui/icons/ImageBox.h"
#include "ui/icons/MonthDate.h"
#include "ui/icons/Monthly.h"
#include "ui/icons/PlaceholderBox.h"
#include "ui/icons/TextGlyph.h"
#include "ui/icons/Time.h"
#include "ui/icons/Weekly.h"

#include <QLabel>

namespace {

using Damage = BundleFolder::Damage;

std::unique_ptr<IconView> makeView(const QString& kind, int a, int b, const QString& text)
{
    if (kind == QLatin1String("daily"))
        return std::make_unique<Daily>();
    if (kind == QLatin1String("humidity"))
        return std::make_unique<Humidity>();
    if (kind == QLatin1String("weekly"))
        return std::make_unique<Weekly>(a, 30, 30);
    if (kind == QLatin1String("monthly"))
        return std::make_unique<Monthly>(a, 30, 30);
    if (kind == QLatin1String("monthDate"))
        return std::make_unique<MonthDate>(a, b, 40, 60);
    return std::make_unique<Time>(text, 120, 30);
}

QStringList captions(QWidget* view)
{
    QStringList texts;
    for (QLabel* label : view->findChildren<QLabel*>(QStringLiteral("caption")))
        texts.append(label->text());
    return texts;
}

QStringList placeholderTexts(QWidget* view)
{
    QStringList texts;
    for (PlaceholderBox* box : view->findChildren<PlaceholderBox*>())
        texts.append(box->text());
    return texts;
}

// What each of Time's five cells shows: "image", or the text glyph's text.
QStringList cellContents(QWidget* view)
{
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

class IconViewsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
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
        QTest::newRow("combining") << QStringLiteral("e\u0301123") << cells("e\u0301", "1", "2", "3");
    }

    void timeCharacters()
    {
        QFETCH(QString, timeString);
        QFETCH(QStringList, expected);
        QCOMPARE(Time::timeCharacters(timeString), expected);
    }

    // Without any artwork: the console line and the placeholder name the clamped file.
    void missingResources_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QSize>("boxSize");

        const QString svgLine = QStringLiteral("无法找到SVG文件: ");
        auto row = [&](const char* tag, const char* kind, int a, int b, const QString& text, const QStringList& files,
                       const QSize& box) {
            QStringList lines;
            for (const QString& file : files)
                lines.append(svgLine + file);
            QTest::newRow(tag) << QString::fromLatin1(kind) << a << b << text << lines << files << box;
        };
        QTest::newRow("daily") << QStringLiteral("daily") << 0 << 0 << QString()
                               << QStringList { QStringLiteral("无法找到SVG文件") } << QStringList { "daily.svg" }
                               << QSize(100, 100);
        QTest::newRow("humidity") << QStringLiteral("humidity") << 0 << 0 << QString()
                                  << QStringList { QStringLiteral("无法找到PNG文件: humidity.png") }
                                  << QStringList { "humidity.png" } << QSize(100, 100);
        row("weekly 0", "weekly", 0, 0, {}, { "w1.svg" }, QSize(30, 30));
        row("weekly 3", "weekly", 3, 0, {}, { "w3.svg" }, QSize(30, 30));
        row("weekly 9", "weekly", 9, 0, {}, { "w7.svg" }, QSize(30, 30));
        row("monthly 0", "monthly", 0, 0, {}, { "m1.svg" }, QSize(30, 30));
        row("monthly 45", "monthly", 45, 0, {}, { "m31.svg" }, QSize(30, 30));
        row("monthly min", "monthly", std::numeric_limits<int>::min(), 0, {}, { "m1.svg" }, QSize(30, 30));
        row("monthDate 13 32", "monthDate", 13, 32, {}, { "y13.svg", "d32.svg" }, QSize(40, 30));
        row("monthDate 20 40", "monthDate", 20, 40, {}, { "y13.svg", "d32.svg" }, QSize(40, 30));
        row("monthDate -3 0", "monthDate", -3, 0, {}, { "y1.svg", "d1.svg" }, QSize(40, 30));
        row("monthDate 6 15", "monthDate", 6, 15, {}, { "y6.svg", "d15.svg" }, QSize(40, 30));
    }

    void missingResources()
    {
        QFETCH(QString, kind);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, names);
        QFETCH(QSize, boxSize);

        BundleFolder bundle;
        for (const QString& name : names)
            bundle.damage(name, Damage::missing);
        LineCapture console;
        std::unique_ptr<IconView> view = makeView(kind, a, b, text);
        QCOMPARE(console.lines(), lines);
        QVERIFY(!view->findChild<ImageBox*>());
        const QList<PlaceholderBox*> boxes = view->findChildren<PlaceholderBox*>();
        QCOMPARE(boxes.size(), names.size());
        for (PlaceholderBox* box : boxes)
            QCOMPARE(box->size(), boxSize);

        if (kind == QLatin1String("monthDate")) {
            // The file names lie over the halves; the whole keeps its size.
            QCOMPARE(placeholderTexts(view.get()), names);
            QVERIFY(captions(view.get()).isEmpty());
            QCOMPARE(view->size(), QSize(40, 60));
        } else {
            QCOMPARE(captions(view.get()), names);
            const int spacing = kind == QLatin1String("daily") || kind == QLatin1String("humidity") ? 10 : 4;
            QLabel* caption = view->findChild<QLabel*>(QStringLiteral("caption"));
            QCOMPARE(view->height(), boxSize.height() + spacing + caption->sizeHint().height());
            if (spacing == 10)
                QCOMPARE(placeholderTexts(view.get()), QStringList { QStringLiteral("图片加载失败") });
        }

        // Every evaluation looks again and writes its line again.
        console.clear();
        view->reload();
        QCOMPARE(console.lines(), lines);
    }

    // Files that are there but are no image: the path is named and the placeholder drawn.
    void unreadableResources_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("damage");
        QTest::newRow("daily empty") << QStringLiteral("daily") << QStringLiteral("daily.svg")
                                     << static_cast<int>(Damage::empty);
        QTest::newRow("daily not xml") << QStringLiteral("daily") << QStringLiteral("daily.svg")
                                       << static_cast<int>(Damage::notAnImage);
        QTest::newRow("humidity truncated")
            << QStringLiteral("humidity") << QStringLiteral("humidity.png") << static_cast<int>(Damage::truncated);
        QTest::newRow("humidity empty") << QStringLiteral("humidity") << QStringLiteral("humidity.png")
                                        << static_cast<int>(Damage::empty);
        QTest::newRow("weekly truncated")
            << QStringLiteral("weekly") << QStringLiteral("w2.svg") << static_cast<int>(Damage::truncated);
        QTest::newRow("monthly not xml") << QStringLiteral("monthly") << QStringLiteral("m2.svg")
                                         << static_cast<int>(Damage::notAnImage);
    }

    void unreadableResources()
    {
        QFETCH(QString, kind);
        QFETCH(QString, file);
        QFETCH(int, damage);
        BundleFolder bundle;
        bundle.damage(file, static_cast<Damage>(damage));
        LineCapture console;
        std::unique_ptr<IconView> view = makeView(kind, 2, 0, QString());
        QStringList expected;
        if (kind == QLatin1String("daily"))
            expected.append(QStringLiteral("正在从路径加载SVG: ") + bundle.filePath(file));
        expected.append(QStringLiteral("无法从路径加载图片: ") + bundle.filePath(file));
        QCOMPARE(console.lines(), expected);
        QVERIFY(!view->findChild<ImageBox*>());
        QCOMPARE(captions(view.get()), QStringList { file });
    }

    void imagesFound()
    {
        BundleFolder bundle;
        LineCapture console;
        Daily daily;
        Humidity humidity;
        Weekly weekly(9, 30, 30);
        Monthly monthly(31, 30, 30);
        MonthDate monthDate(12, 31, 30, 30);
        // Only Daily says where it reads from.
        QCOMPARE(console.lines(), QStringList { QStringLiteral("正在从路径加载SVG: ") + bundle.filePath("daily.svg") });
        QCOMPARE(daily.size(), QSize(100, 100));
        QCOMPARE(humidity.size(), QSize(100, 100));
        QCOMPARE(weekly.size(), QSize(30, 30));
        QCOMPARE(monthly.size(), QSize(30, 30));
        QCOMPARE(monthDate.size(), QSize(30, 30));
        QCOMPARE(monthDate.findChildren<ImageBox*>().size(), 2);
        for (ImageBox* half : monthDate.findChildren<ImageBox*>())
            QCOMPARE(half->size(), QSize(30, 15));
        for (IconView* view : std::initializer_list<IconView*> { &daily, &humidity, &weekly, &monthly })
            QVERIFY(!view->findChild<PlaceholderBox*>() && view->findChild<ImageBox*>());
    }

    void monthDateHalfPresent()
    {
        BundleFolder bundle;
        bundle.damage(QStringLiteral("d5.svg"), Damage::missing);
        LineCapture console;
        MonthDate view(3, 5, 40, 60);
        view.show();
        QCOMPARE(console.lines(), QStringList { QStringLiteral("无法找到SVG文件: d5.svg") });
        QCOMPARE(view.size(), QSize(40, 60));
        QList<ImageBox*> images = view.findChildren<ImageBox*>();
        QList<PlaceholderBox*> boxes = view.findChildren<PlaceholderBox*>();
        QCOMPARE(images.size(), 1);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first()->text(), QStringLiteral("d5.svg"));
        // The month above, the day's box below, each half as high.
        QVERIFY(images.first()->mapTo(&view, QPoint()).y() < boxes.first()->mapTo(&view, QPoint()).y());
        QCOMPARE(images.first()->size(), QSize(40, 30));
        QCOMPARE(boxes.first()->size(), QSize(40, 30));
    }

    void reloadReadsTheFileAgain()
    {
        BundleFolder bundle;
        bundle.damage(QStringLiteral("w4.svg"), Damage::missing);
        Weekly view(4, 30, 30);
        QVERIFY(view.findChild<PlaceholderBox*>());
        bundle.restore(QStringLiteral("w4.svg"));
        view.reload();
        QVERIFY(!view.findChild<PlaceholderBox*>());
        QVERIFY(view.findChild<ImageBox*>());
        QCOMPARE(view.size(), QSize(30, 30));
        bundle.damage(QStringLiteral("w4.svg"), Damage::notAnImage);
        view.reload();
        QVERIFY(view.findChild<PlaceholderBox*>());
    }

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

INKOVARA_WIDGET_TEST_MAIN(IconViewsTest)
#include "tst_IconViews.moc"
