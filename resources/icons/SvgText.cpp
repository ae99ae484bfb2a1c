#include "SvgText.h"

#include <QFont>
#include <QRegularExpression>
#include <QTransform>

QString num(qreal value)
{
    return QString::number(value, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

QString pathData(const QPainterPath& path)
{
    QString d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            d += QStringLiteral("M%1 %2").arg(num(e.x), num(e.y));
        } else if (e.isLineTo()) {
            d += QStringLiteral("L%1 %2").arg(num(e.x), num(e.y));
        } else if (e.isCurveTo()) {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            d += QStringLiteral("C%1 %2 %3 %4 %5 %6")
                     .arg(num(e.x), num(e.y), num(c2.x), num(c2.y), num(end.x), num(end.y));
            i += 2;
        }
    }
    return d;
}

QString textPath(const QString& text, qreal cx, qreal cy, qreal size, const char* fill, qreal stretch)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(100);
    QPainterPath capitals;
    capitals.addText(0, 0, font, QStringLiteral("H"));
    const QRectF capBox = capitals.boundingRect();
    QPainterPath path;
    path.addText(0, 0, font, text);
    const qreal scale = size / capBox.height();
    QTransform transform;
    transform.translate(cx, cy);
    transform.scale(scale * stretch, scale);
    transform.translate(-path.boundingRect().center().x(), -capBox.center().y());
    return QStringLiteral("<path fill=\"%1\" d=\"%2\"/>\n").arg(QLatin1String(fill), pathData(transform.map(path)));
}

QString svg(int width, int height, const QString& body)
{
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 "
                          "%2\">\n%3</svg>\n")
        .arg(width)
        .arg(height)
        .arg(body);
}
