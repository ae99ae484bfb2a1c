// Writes the built-in test page: a nozzle check that puts every ink of a CMYK inkjet
// on paper (solid bars, fine lines, a grey ramp) on a page that fits both A4 and US
// Letter without scaling. Run at build time: generate_testpage <output.pdf>

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cstdio>

namespace {

// 210 mm wide like A4, 11 in high like Letter: fits either sheet as it is.
constexpr int pageWidth = 595;
constexpr int pageHeight = 792;
constexpr qreal left = 54;
constexpr qreal contentWidth = pageWidth - 2 * left;

struct Ink {
    const char* name;
    QColor color;
};

QFont font(int pointSize, bool bold = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

void drawHeader(QPainter& painter, qreal& y)
{
    painter.setPen(Qt::black);
    painter.setFont(font(26, true));
    painter.drawText(QPointF(left, y + 26), QStringLiteral("Inkovara"));
    painter.setFont(font(12));
    painter.drawText(QPointF(left, y + 48), QStringLiteral("Print head maintenance page"));
    painter.setFont(font(9));
    painter.drawText(QPointF(left, y + 70),
        QStringLiteral("Printed by Inkovara to keep the inkjet's nozzles from drying out between uses."));
    painter.drawText(QPointF(left, y + 84),
        QStringLiteral("Every bar and line should be complete; gaps or missing lines mean the print "
                       "head needs cleaning."));
    y += 110;
}

// One ink: its name, a solid bar, a staircase of short nozzle lines and a block of
// hairlines, the patterns that show a single blocked nozzle.
void drawInk(QPainter& painter, const Ink& ink, qreal& y)
{
    painter.setPen(Qt::black);
    painter.setFont(font(9, true));
    painter.drawText(QPointF(left, y + 9), QString::fromLatin1(ink.name));
    y += 14;

    painter.fillRect(QRectF(left, y, contentWidth, 32), ink.color);
    y += 40;

    QPen nozzle(ink.color);
    nozzle.setWidthF(0.5);
    nozzle.setCapStyle(Qt::FlatCap);
    painter.setPen(nozzle);
    constexpr int steps = 8;
    constexpr qreal stepX = 4;
    const int lines = static_cast<int>(contentWidth / stepX);
    for (int i = 0; i < lines; ++i) {
        const qreal x = left + i * stepX + stepX / 2;
        const qreal top = y + (i % steps) * 2;
        painter.drawLine(QPointF(x, top), QPointF(x, top + 10));
    }
    y += 30;

    QPen hairline(ink.color);
    hairline.setWidthF(0.25);
    hairline.setCapStyle(Qt::FlatCap);
    painter.setPen(hairline);
    for (int i = 0; i < 6; ++i)
        painter.drawLine(QPointF(left, y + i * 2), QPointF(left + contentWidth, y + i * 2));
    y += 24;
}

void drawGreyRamp(QPainter& painter, qreal& y)
{
    painter.setPen(Qt::black);
    painter.setFont(font(9, true));
    painter.drawText(QPointF(left, y + 9), QStringLiteral("Grey ramp"));
    y += 14;

    constexpr int steps = 11;
    const qreal width = contentWidth / steps;
    painter.setFont(font(7));
    for (int i = 0; i < steps; ++i) {
        const int coverage = i * 10;
        const int level = qRound(255 * (100 - coverage) / 100.0);
        const QRectF cell(left + i * width, y, width, 30);
        painter.fillRect(cell, QColor(level, level, level));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(cell.left(), cell.bottom() + 2, width, 10), Qt::AlignCenter,
            QString::number(coverage) + QLatin1Char('%'));
    }
    painter.setPen(QPen(Qt::black, 0.5));
    painter.drawRect(QRectF(left, y, contentWidth, 30));
    y += 46;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.pdf>\n", argv[0]);
        return 2;
    }
    // Text needs the font database, which needs a GUI application; no display is used.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QPdfWriter writer(QString::fromLocal8Bit(argv[1]));
    writer.setCreator(QStringLiteral("Inkovara"));
    writer.setTitle(QStringLiteral("Inkovara test page"));
    writer.setResolution(72); // one unit is one point
    writer.setPageLayout(QPageLayout(
        QPageSize(QSize(pageWidth, pageHeight), QStringLiteral("Inkovara test page"), QPageSize::ExactMatch),
        QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));

    QPainter painter;
    if (!painter.begin(&writer)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    const Ink inks[] = {
        { "Cyan", QColor(0, 255, 255) },
        { "Magenta", QColor(255, 0, 255) },
        { "Yellow", QColor(255, 255, 0) },
        { "Black", QColor(0, 0, 0) },
    };
    qreal y = 48;
    drawHeader(painter, y);
    for (const Ink& ink : inks)
        drawInk(painter, ink, y);
    drawGreyRamp(painter, y);
    painter.end();
    return 0;
}
