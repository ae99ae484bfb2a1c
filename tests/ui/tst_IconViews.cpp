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
#include "ui/icons/Weekly.h"

#include <QLabel>

namespace {

using Damage = BundleFolder::Damage;

// Builds the view a row names. a is the day or month, and b is MonthDate's day. Weekly and Monthly
// are 30x30 and MonthDate is 40x60; any kind not listed becomes a MonthDate. Daily and Humidity
// ignore a and b.
std::unique_ptr<IconView> makeView(const QString& kind, int a, int b)
{
    if (kind == QLatin1String("daily"))
        return std::make_unique<Daily>();
    if (kind == QLatin1String("humidity"))
        return std::make_unique<Humidity>();
    if (kind == QLatin1String("weekly"))
        return std::make_unique<Weekly>(a, 30, 30);
    if (kind == QLatin1String("monthly"))
        return std::make_unique<Monthly>(a, 30, 30);
    return std::make_unique<MonthDate>(a, b, 40, 60);
}

// Texts of all children named "caption", in the order findChildren returns them.
QStringList captions(QWidget* view)
{
    QStringList texts;
    for (QLabel* label : view->findChildren<QLabel*>(QStringLiteral("caption")))
        texts.append(label->text());
    return texts;
}

// Texts of every placeholder box in the view.
QStringList placeholderTexts(QWidget* view)
{
    QStringList texts;
    for (PlaceholderBox* box : view->findChildren<PlaceholderBox*>())
        texts.append(box->text());
    return texts;
}

} // namespace

class IconViewsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Without any artwork: the console line and the placeholder name the clamped file.
    void missingResources_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QSize>("boxSize");

        const QString svgLine = QStringLiteral("无法找到SVG文件: ");
        // Builds a row whose expected console lines are svgLine followed by each file name, and
        // whose placeholder names are those same files.
        auto row = [&](const char* tag, const char* kind, int a, int b, const QStringList& files, const QSize& box) {
            QStringList lines;
            for (const QString& file : files)
                lines.append(svgLine + file);
            QTest::newRow(tag) << QString::fromLatin1(kind) << a << b << lines << files << box;
        };
        // Daily's line carries no file name and Humidity writes its own PNG line, so these two
        // rows are written out in full; both have 100x100 placeholders.
        QTest::newRow("daily") << QStringLiteral("daily") << 0 << 0 << QStringList { QStringLiteral("无法找到SVG文件") }
                               << QStringList { "daily.svg" } << QSize(100, 100);
        QTest::newRow("humidity") << QStringLiteral("humidity") << 0 << 0
                                  << QStringList { QStringLiteral("无法找到PNG文件: humidity.png") }
                                  << QStringList { "humidity.png" } << QSize(100, 100);
        row("weekly 0", "weekly", 0, 0, { "w1.svg" }, QSize(30, 30));
        row("weekly 3", "weekly", 3, 0, { "w3.svg" }, QSize(30, 30));
        // The rows expect clamped file names: weekly 9 gives w7 and weekly 0 gives w1; monthly 45
        // gives m31; monthly 0 and the smallest int give m1.
        row("weekly 9", "weekly", 9, 0, { "w7.svg" }, QSize(30, 30));
        row("monthly 0", "monthly", 0, 0, { "m1.svg" }, QSize(30, 30));
        row("monthly 45", "monthly", 45, 0, { "m31.svg" }, QSize(30, 30));
        row("monthly min", "monthly", std::numeric_limits<int>::min(), 0, { "m1.svg" }, QSize(30, 30));
        // MonthDate also clamps: 13/32 and 20/40 both give y13 and d32, and -3/0 gives y1 and d1.
        // Each half's box is 40x30, half of the 60-pixel height.
        row("monthDate 13 32", "monthDate", 13, 32, { "y13.svg", "d32.svg" }, QSize(40, 30));
        row("monthDate 20 40", "monthDate", 20, 40, { "y13.svg", "d32.svg" }, QSize(40, 30));
        row("monthDate -3 0", "monthDate", -3, 0, { "y1.svg", "d1.svg" }, QSize(40, 30));
        row("monthDate 6 15", "monthDate", 6, 15, { "y6.svg", "d15.svg" }, QSize(40, 30));
    }

    void missingResources()
    {
        QFETCH(QString, kind);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, names);
        QFETCH(QSize, boxSize);

        // Only the files this row names are removed; the rest of the artwork stays in place.
        BundleFolder bundle;
        for (const QString& name : names)
            bundle.damage(name, Damage::missing);
        // Collects the lines written while it exists; lines() returns them and clear() empties
        // them.
        LineCapture console;
        std::unique_ptr<IconView> view = makeView(kind, a, b);
        QCOMPARE(console.lines(), lines);
        QVERIFY(!view->findChild<ImageBox*>());
        const QList<PlaceholderBox*> boxes = view->findChildren<PlaceholderBox*>();
        // One placeholder per missing file, each at the row's box size.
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
            // The height is box, plus spacing, plus caption height: spacing is 10 for Daily and
            // Humidity and 4 for Weekly and Monthly, so a weekly view is 30 + 4 + the caption's
            // height.
            const int spacing = kind == QLatin1String("daily") || kind == QLatin1String("humidity") ? 10 : 4;
            QLabel* caption = view->findChild<QLabel*>(QStringLiteral("caption"));
            QCOMPARE(view->height(), boxSize.height() + spacing + caption->sizeHint().height());
            // Only Daily and Humidity draw a fixed text inside their placeholder.
            if (spacing == 10)
                QCOMPARE(placeholderTexts(view.get()), QStringList { QStringLiteral("图片加载失败") });
        }

        // Every evaluation looks again and writes its line again.
        console.clear();
        // reload() must repeat the same lines, which shows the file is looked up again rather than
        // remembered.
        view->reload();
        QCOMPARE(console.lines(), lines);
    }

    // Files that are there but are no image: the path is named and the placeholder drawn.
    void unreadableResources_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("file");
        // Damage is stored as an int in the table and cast back to the enum in the test.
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
        // 2 makes Weekly and Monthly read w2.svg and m2.svg, the files damaged in their rows.
        std::unique_ptr<IconView> view = makeView(kind, 2, 0);
        QStringList expected;
        // Daily first names the path it loads from, then the failure; the other kinds write only
        // the failure. Both lines carry the bundle's full path.
        if (kind == QLatin1String("daily"))
            expected.append(QStringLiteral("正在从路径加载SVG: ") + bundle.filePath(file));
        expected.append(QStringLiteral("无法从路径加载图片: ") + bundle.filePath(file));
        QCOMPARE(console.lines(), expected);
        QVERIFY(!view->findChild<ImageBox*>());
        // Even with the file present but spoiled, the caption names it.
        QCOMPARE(captions(view.get()), QStringList { file });
    }

    void imagesFound()
    {
        BundleFolder bundle;
        LineCapture console;
        Daily daily;
        Humidity humidity;
        // The edge values 9, 31 and 12/31 must load their artwork without any placeholder.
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
        // A 30x30 MonthDate splits into two 30x15 halves, each showing an image.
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
        // Only the day's file is missing, so the month half still loads and the day half becomes a
        // placeholder.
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
        // The placeholder gives way to a 30x30 image after the file is restored and reload() runs,
        // and returns once the file is spoiled and reload() runs again.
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
};

INKOVARA_WIDGET_TEST_MAIN(IconViewsTest)
#include "tst_IconViews.moc"
