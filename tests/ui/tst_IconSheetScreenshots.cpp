// One sheet of every icon view and glyph, at 1x and 2x, with the artwork and with
// none of it (the placeholders), so a person can look at them: screenshots/icons-*.png.
#include "support/BundleFolder.h"
#include "support/WidgetTestMain.h"
#include "ui/icons/Daily.h"
#include "ui/icons/Humidity.h"
#include "ui/icons/ImageBox.h"
#include "ui/icons/MonthDate.h"
#include "ui/icons/Monthly.h"
#include "ui/icons/PlaceholderBox.h"
#include "ui/icons/Time.h"
#include "ui/icons/Weekly.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>

namespace {

// Returns a PNG path in the build directory's screenshots folder, creating the folder when it is
// missing.
QString shotPath(const QString& name)
{
    const QString dir = QStringLiteral(INKOVARA_BINARY_DIR "/screenshots");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name + QStringLiteral(".png");
}

// Rows of views under a heading each.
class Sheet : public QWidget {
public:
    // Fills a light grey background so that icons drawn on it stand out; the grid keeps 12-pixel
    // margins and 6 pixels between cells.
    Sheet()
    {
        setAutoFillBackground(true);
        QPalette palette;
        palette.setColor(QPalette::Window, QColor(246, 246, 246));
        setPalette(palette);
        m_grid = new QGridLayout(this);
        m_grid->setSpacing(6);
        m_grid->setContentsMargins(12, 12, 12, 12);
    }

    // rowCount() gives the next row after those used so far. The heading goes in column 0, aligned
    // right, and the views follow from column 1. Reparenting hands each view to the sheet, which
    // deletes it.
    void addRow(const QString& heading, const QList<QWidget*>& views)
    {
        const int row = m_grid->rowCount();
        m_grid->addWidget(new QLabel(heading, this), row, 0, Qt::AlignRight | Qt::AlignVCenter);
        int column = 1;
        for (QWidget* view : views) {
            view->setParent(this);
            m_grid->addWidget(view, row, column++, Qt::AlignCenter);
        }
    }

private:
    QGridLayout* m_grid;
};

// Fills the rows with icons sized size x size. The ranges include the ends that the icon tests
// expect to clamp (weekly 0 and 8, monthly 32, month 13), so their pictures show too.
void fillSheet(Sheet& sheet, qreal size)
{
    QList<QWidget*> views;
    // Daily and Humidity appear twice, once at the given size and once at their default size.
    views = { new Daily(QSizeF(size, size)), new Humidity(QSizeF(size, size)), new Daily, new Humidity };
    sheet.addRow(QStringLiteral("daily, humidity"), views);
    views.clear();
    for (int day = 0; day <= 8; ++day)
        views.append(new Weekly(day, size, size));
    sheet.addRow(QStringLiteral("Weekly 0-8"), views);
    for (int first : { 1, 17 }) {
        views.clear();
        // Two rows of up to 16 days: 1 to 16, then 17 to 32, where the limit of 32 ends the second
        // row.
        for (int day = first; day < first + 16 && day <= 32; ++day)
            views.append(new Monthly(day, size, size));
        sheet.addRow(QStringLiteral("Monthly %1-").arg(first), views);
    }
    views.clear();
    for (int month = 1; month <= 13; ++month)
        views.append(new MonthDate(month, month * 2 + 4, size, size));
    sheet.addRow(QStringLiteral("MonthDate"), views);
    for (int first : { 1, 17 }) {
        views.clear();
        for (int day = first; day < first + 16; ++day)
            views.append(new MonthDate(12, day, size, size));
        sheet.addRow(QStringLiteral("MonthDate d%1-").arg(first), views);
    }
    views.clear();
    for (const char* text : { "0930", "1234", "5678", "??", "1a30", "12:34" })
        views.append(new Time(QString::fromUtf8(text), size * 2.5 + 8, size));
    sheet.addRow(QStringLiteral("Time"), views);
}

void save(QWidget& sheet, const QString& name)
{
    // adjustSize fits the sheet to its grid before each pixmap is sized from it.
    sheet.adjustSize();
    sheet.show();
    for (qreal ratio : { 1.0, 2.0 }) {
        QPixmap pixmap(sheet.size() * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::white);
        sheet.render(&pixmap);
        QVERIFY(pixmap.save(shotPath(name + QStringLiteral("@%1x").arg(ratio))));
    }
}

} // namespace

class IconSheetScreenshotsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void artwork()
    {
        BundleFolder bundle;
        Sheet sheet;
        fillSheet(sheet, 30);
        save(sheet, QStringLiteral("icons-30"));
        // With all artwork present, no placeholder may appear and more than 150 image boxes must.
        QVERIFY(!sheet.findChild<PlaceholderBox*>());
        QVERIFY(sheet.findChildren<ImageBox*>().size() > 150);
    }

    void placeholders()
    {
        BundleFolder bundle;
        // Marks every SVG and PNG in the bundle folder as missing before the views are built, so
        // each view falls back to placeholders.
        for (const QString& file : QDir(bundle.path()).entryList({ QStringLiteral("*.svg"), QStringLiteral("*.png") }))
            bundle.damage(file, BundleFolder::Damage::missing);
        Sheet sheet;
        fillSheet(sheet, 30);
        save(sheet, QStringLiteral("icons-missing"));
        QVERIFY(!sheet.findChild<ImageBox*>());
    }
};

INKOVARA_WIDGET_TEST_MAIN(IconSheetScreenshotsTest)
#include "tst_IconSheetScreenshots.moc"
