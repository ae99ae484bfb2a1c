/*
 * Paints a line-drawn calendar in one colour, inside a widget whose fixed size comes from
 * IconView::pixels.
 */
#include "ui/icons/CalendarSymbol.h"

#include "ui/icons/IconView.h"

#include <QPainter>

#include <algorithm>

CalendarSymbol::CalendarSymbol(const QSizeF& size, const QColor& color, QWidget* parent)
    : QWidget(parent)
    , m_color(color)
{
    setObjectName(QStringLiteral("calendarSymbol"));
    setFixedSize(IconView::pixels(size));
}

void CalendarSymbol::paintEvent(QPaintEvent*)
{
    // Drawn on a 20-unit square, scaled to fit and centred.
    const qreal side = std::min(width(), height());
    // A zero-sized widget paints nothing and never scales by zero.
    if (side <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Example: a 30x20 widget gives a side of 20, a horizontal offset of 5 and a scale of 1.
    painter.translate((width() - side) / 2, (height() - side) / 2);
    painter.scale(side / 20, side / 20);
    QPen pen(m_color, 1.5);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The body, the header rule and two binding rings in 20-unit coordinates; round caps soften
    // the ring ends.
    painter.drawRoundedRect(QRectF(2.5, 4, 15, 13.5), 2.5, 2.5);
    painter.drawLine(QPointF(2.5, 8), QPointF(17.5, 8));
    painter.drawLine(QPointF(6.5, 2), QPointF(6.5, 5));
    painter.drawLine(QPointF(13.5, 2), QPointF(13.5, 5));
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color);
    // Two rows of three dots, 3.5 units apart from (6.5, 11), so the outer columns line up under
    // the rings at 6.5 and 13.5.
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            painter.drawEllipse(QPointF(6.5 + column * 3.5, 11 + row * 3.5), 0.9, 0.9);
}
