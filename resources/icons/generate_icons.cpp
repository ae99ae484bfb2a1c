// Writes the card's icon and the date, time and humidity artwork as SVG files, and
// renders humidity.png from its SVG at twice its 100-point size. One style for all:
// a dark ink on white paper with a 3-unit rim, like the tray icon. Letters and
// numbers are written as outlines, so the files look the same on every machine.
// Run at build time: generate_icons <output folder>

#include "SvgText.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

namespace {

const char* const ink = "#2b2b2b";
const char* const paper = "#ffffff";
const char* const onInk = "#f4f4f4";

// A calendar leaf on a 64 x 64 canvas: rim, dark header band and two binder rings.
// Its body (y 24 to 57) is left for the content.
QString leaf(const QString& body)
{
    QString s;
    s += QStringLiteral("<rect x=\"6.5\" y=\"9.5\" width=\"51\" height=\"48\" rx=\"7\" fill=\"%1\" stroke=\"%2\" "
                        "stroke-width=\"3\"/>\n")
             .arg(QLatin1String(paper), QLatin1String(ink));
    s += QStringLiteral("<path d=\"M6.5 24 V16.5 A7 7 0 0 1 13.5 9.5 H50.5 A7 7 0 0 1 57.5 16.5 V24 Z\" fill=\"%1\" "
                        "stroke=\"%1\" stroke-width=\"3\" stroke-linejoin=\"round\"/>\n")
             .arg(QLatin1String(ink));
    for (int x : { 19, 41 })
        s += QStringLiteral("<rect x=\"%1\" y=\"4\" width=\"5\" height=\"11\" rx=\"2.5\" fill=\"%2\" stroke=\"%3\" "
                            "stroke-width=\"1.5\"/>\n")
                 .arg(x - 2.5)
                 .arg(QLatin1String(onInk), QLatin1String(ink));
    return s + body;
}

// An ink drop with its tip at (cx, top) and its bottom at `bottom`.
QPainterPath dropShape(qreal cx, qreal top, qreal bottom)
{
    const qreal r = (bottom - top) * 0.36;
    const qreal cy = bottom - r;
    QPainterPath drop;
    drop.moveTo(cx, top);
    drop.cubicTo(cx - r * 0.3, top + r * 0.9, cx - r, cy - r * 0.55, cx - r, cy);
    drop.arcTo(QRectF(cx - r, cy - r, 2 * r, 2 * r), 180, 180);
    drop.cubicTo(cx + r, cy - r * 0.55, cx + r * 0.3, top + r * 0.9, cx, top);
    drop.closeSubpath();
    return drop;
}

const char* const weekdays[] = { "SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT" };
const char* const months[] = { "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC" };

QString weekday(int day)
{
    QString body = textPath(QString::fromLatin1(weekdays[day - 1]), 32, 36.5, 14, ink, 0.92);
    // The week as seven dots, this day's one full.
    for (int i = 0; i < 7; ++i) {
        const qreal x = 14 + i * 6;
        body += i == day - 1
            ? QStringLiteral("<circle cx=\"%1\" cy=\"50.5\" r=\"2.6\" fill=\"%2\"/>\n").arg(num(x), QLatin1String(ink))
            : QStringLiteral("<circle cx=\"%1\" cy=\"50.5\" r=\"1.6\" fill=\"%2\" opacity=\"0.35\"/>\n")
                  .arg(num(x), QLatin1String(ink));
    }
    return svg(64, 64, leaf(body));
}

QString monthDay(int day)
{
    return svg(64, 64, leaf(textPath(QString::number(day), 32, 41, 20, ink, day >= 10 ? 0.9 : 1.0)));
}

// The upper half of a month-over-day pair (64 x 32): rings and the dark band with the month.
QString monthHalf(int month)
{
    const QString label = month <= 12 ? QString::fromLatin1(months[month - 1]) : QStringLiteral("\u2013\u2013");
    QString s = QStringLiteral("<path d=\"M6.5 32 V16.5 A7 7 0 0 1 13.5 9.5 H50.5 A7 7 0 0 1 57.5 16.5 V32 Z\" "
                               "fill=\"%1\" stroke=\"%1\" stroke-width=\"3\" stroke-linejoin=\"round\"/>\n")
                    .arg(QLatin1String(ink));
    for (int x : { 19, 41 })
        s += QStringLiteral("<rect x=\"%1\" y=\"4\" width=\"5\" height=\"9\" rx=\"2.5\" fill=\"%2\" stroke=\"%3\" "
                            "stroke-width=\"1.5\"/>\n")
                 .arg(x - 2.5)
                 .arg(QLatin1String(onInk), QLatin1String(ink));
    s += textPath(label, 32, 21.5, 12.5, onInk, 0.95);
    return svg(64, 32, s);
}

// The lower half (64 x 32): the paper with the day.
QString dayHalf(int day)
{
    QString s
        = QStringLiteral("<path d=\"M6.5 0 V22.5 A7 7 0 0 0 13.5 29.5 H50.5 A7 7 0 0 0 57.5 22.5 V0\" fill=\"%1\" "
                         "stroke=\"%2\" stroke-width=\"3\"/>\n")
              .arg(QLatin1String(paper), QLatin1String(ink));
    s += day <= 31 ? textPath(QString::number(day), 32, 15, 17, ink, day >= 10 ? 0.9 : 1.0)
                   : textPath(QStringLiteral("\u2013\u2013"), 32, 15, 17, ink);
    return svg(64, 32, s);
}

// Seven-segment numerals on a 40 x 64 canvas; the unlit segments stay faintly visible.
enum Segment { a = 1, b = 2, c = 4, d = 8, e = 16, f = 32, g = 64 };

QString segmentPath(int segment)
{
    // Horizontal bars at y 8, 32, 56; vertical bars at x 8 and 32. Bars are 7 thick
    // with pointed ends, 1 unit apart at the joints.
    constexpr qreal t = 3.5;
    auto horizontal = [](qreal y) {
        return QStringLiteral("M9.5 %1 L%2 %3 H%4 L30.5 %1 L%4 %5 H%2 Z")
            .arg(num(y), num(9.5 + t), num(y - t), num(30.5 - t), num(y + t));
    };
    auto vertical = [](qreal x, qreal y0, qreal y1) {
        return QStringLiteral("M%1 %2 L%3 %4 V%5 L%1 %6 L%7 %5 V%4 Z")
            .arg(num(x), num(y0 + 1.5), num(x + t), num(y0 + 1.5 + t), num(y1 - 1.5 - t), num(y1 - 1.5), num(x - t));
    };
    switch (segment) {
    case a:
        return horizontal(8);
    case b:
        return vertical(32, 9, 31);
    case c:
        return vertical(32, 33, 55);
    case d:
        return horizontal(56);
    case e:
        return vertical(8, 33, 55);
    case f:
        return vertical(8, 9, 31);
    default:
        return horizontal(32);
    }
}

QString segments(int lit, const QString& extra = {})
{
    QString s;
    for (int segment = a; segment <= g; segment <<= 1) {
        s += lit & segment
            ? QStringLiteral("<path fill=\"%1\" d=\"%2\"/>\n").arg(QLatin1String(ink), segmentPath(segment))
            : QStringLiteral("<path fill=\"%1\" opacity=\"0.06\" d=\"%2\"/>\n")
                  .arg(QLatin1String(ink), segmentPath(segment));
    }
    return svg(40, 64, s + extra);
}

const int digitSegments[] = {
    a | b | c | d | e | f, // 0
    b | c, // 1
    a | b | d | e | g, // 2
    a | b | c | d | g, // 3
    b | c | f | g, // 4
    a | c | d | f | g, // 5
    a | c | d | e | f | g, // 6
    a | b | c, // 7
    a | b | c | d | e | f | g, // 8
    a | b | c | d | f | g, // 9
};

QString colon()
{
    QString s;
    for (int y : { 22, 42 })
        s += QStringLiteral("<rect x=\"8\" y=\"%1\" width=\"8\" height=\"8\" rx=\"1.5\" fill=\"%2\"/>\n")
                 .arg(y - 4)
                 .arg(QLatin1String(ink));
    return svg(24, 64, s);
}

QString questionMark()
{
    // Top bar, upper right bar, the middle bar and a dot below it.
    return segments(a | b | g,
        QStringLiteral("<rect x=\"16\" y=\"50\" width=\"8\" height=\"8\" rx=\"1.5\" fill=\"%1\"/>\n")
            .arg(QLatin1String(ink)));
}

QString daily()
{
    // A circular arrow: the schedule that comes round every day.
    const QString body = QStringLiteral("<path d=\"M42.6 36 A10.5 10.5 0 1 1 36.9 31.6\" fill=\"none\" stroke=\"%1\" "
                                        "stroke-width=\"4\" stroke-linecap=\"round\"/>\n"
                                        "<path d=\"M33.5 25.8 L42.5 29.6 L35.6 36.6 Z\" fill=\"%1\" "
                                        "stroke=\"%1\" stroke-width=\"1.5\" stroke-linejoin=\"round\"/>\n")
                             .arg(QLatin1String(ink));
    return svg(64, 64, leaf(body));
}

QString nextPrint()
{
    // The leaf with the tray icon's ink drop: the day the print head gets its ink.
    const QString body
        = QStringLiteral("<path d=\"%1\" fill=\"%2\"/>\n").arg(pathData(dropShape(32, 28, 53)), QLatin1String(ink));
    return svg(64, 64, leaf(body));
}

QString humidity()
{
    // A drop, its lower part full, with a percent sign in it.
    const QPainterPath drop = dropShape(32, 5, 60);
    QPainterPath water;
    water.moveTo(0, 33);
    water.cubicTo(10, 29, 18, 29, 27, 33);
    water.cubicTo(36, 37, 44, 37, 64, 31);
    water.lineTo(64, 64);
    water.lineTo(0, 64);
    water.closeSubpath();

    QString s = QStringLiteral("<path d=\"%1\" fill=\"%2\"/>\n").arg(pathData(drop), QLatin1String(paper));
    s += QStringLiteral("<path d=\"%1\" fill=\"%2\"/>\n").arg(pathData(drop.intersected(water)), QLatin1String(ink));
    s += QStringLiteral("<path d=\"%1\" fill=\"none\" stroke=\"%2\" stroke-width=\"3\" stroke-linejoin=\"round\"/>\n")
             .arg(pathData(drop), QLatin1String(ink));
    s += textPath(QStringLiteral("%"), 32, 46.5, 12, onInk);
    return svg(64, 64, s);
}

bool write(const QDir& dir, const QString& name, const QString& content)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content.toUtf8()) < 0) {
        std::fprintf(stderr, "generate_icons: cannot write %s\n", qPrintable(file.fileName()));
        return false;
    }
    return true;
}

bool renderPng(const QString& svgText, const QString& path, int pixels)
{
    QSvgRenderer renderer(svgText.toUtf8());
    if (!renderer.isValid())
        return false;
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, pixels, pixels));
    painter.end();
    return image.save(path, "PNG");
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: generate_icons <output folder>\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral(".")))
        return 1;

    bool ok = write(dir, QStringLiteral("SimplyNextPrint.svg"), nextPrint());
    ok = ok && write(dir, QStringLiteral("daily.svg"), daily());
    for (int day = 1; day <= 7 && ok; ++day)
        ok = write(dir, QStringLiteral("w%1.svg").arg(day), weekday(day));
    for (int day = 1; day <= 31 && ok; ++day)
        ok = write(dir, QStringLiteral("m%1.svg").arg(day), monthDay(day));
    for (int month = 1; month <= 13 && ok; ++month)
        ok = write(dir, QStringLiteral("y%1.svg").arg(month), monthHalf(month));
    for (int day = 1; day <= 32 && ok; ++day)
        ok = write(dir, QStringLiteral("d%1.svg").arg(day), dayHalf(day));
    for (int digit = 0; digit <= 9 && ok; ++digit)
        ok = write(dir, QStringLiteral("t%1.svg").arg(digit), segments(digitSegments[digit]));
    ok = ok && write(dir, QStringLiteral("tt.svg"), colon());
    ok = ok && write(dir, QStringLiteral("t10.svg"), questionMark());

    // The drop is drawn at 100 points by default; 200 pixels keep it sharp at 2x.
    if (ok && !renderPng(humidity(), dir.filePath(QStringLiteral("humidity.png")), 200)) {
        std::fprintf(stderr, "generate_icons: cannot render humidity.png\n");
        ok = false;
    }
    return ok ? 0 : 1;
}
