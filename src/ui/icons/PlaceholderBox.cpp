/*
 * A fixed-size gray box, optionally rounded, with optional centred text, drawn from scratch at
 * each paint.
 */
#include "ui/icons/PlaceholderBox.h"

#include "ui/icons/IconView.h"

#include <QPainter>

PlaceholderBox::PlaceholderBox(const QSizeF& box, qreal cornerRadius, const QString& text, QWidget* parent)
    : QWidget(parent)
    , m_cornerRadius(cornerRadius)
    , m_text(text)
{
    setObjectName(QStringLiteral("placeholder"));
    setFixedSize(IconView::pixels(box));
}

void PlaceholderBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Gray at 30% opacity; the corners stay square when the radius is 0.
    painter.setBrush(IconView::placeholderGray(0.3));
    painter.drawRoundedRect(QRectF(rect()), m_cornerRadius, m_cornerRadius);
    if (!m_text.isEmpty()) {
        // The text takes the palette's window-text colour; an empty text leaves only the box.
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect(), Qt::AlignCenter, m_text);
    }
}
