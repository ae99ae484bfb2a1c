#include "ui/icons/TextGlyph.h"

#include "ui/icons/IconView.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace {

constexpr qreal inset = 4;

} // namespace

TextGlyph::TextGlyph(
    const QString& text, const QColor& color, const QColor& background, const QSizeF& box, QWidget* parent)
    : QWidget(parent)
    , m_text(text)
    , m_color(color)
    , m_background(background)
{
    setObjectName(QStringLiteral("textGlyph"));
    setFixedSize(IconView::pixels(box));
}

void TextGlyph::paintEvent(QPaintEvent*)
{
    if (width() <= 0 || height() <= 0)
        return;
    // Bold at the glyph box's height, made smaller where the text with its inset would
    // not fit the box, so a wide character never spills into the next cell.
    QFont glyphFont = font();
    glyphFont.setBold(true);
    glyphFont.setPixelSize(std::max(1, height()));
    const bool boxed = m_background.isValid();
    const qreal pad = boxed ? 2 * inset : 0;
    // Measured at least as wide as a "0" and as high as a capital, so every digit and
    // letter of a time comes out at the same size.
    auto measure = [this](const QFont& f) {
        const QFontMetricsF metrics(f);
        const QSizeF own = metrics.tightBoundingRect(m_text).size();
        return QSizeF(std::max(own.width(), metrics.tightBoundingRect(QStringLiteral("0")).width()),
            std::max(own.height(), metrics.capHeight()));
    };
    QSizeF text = measure(glyphFont);
    const qreal scale = std::min(
        { 1.0, (width() - pad) / std::max(text.width(), 1.0), (height() - pad) / std::max(text.height(), 1.0) });
    if (scale < 1.0) {
        glyphFont.setPixelSize(std::max(1, static_cast<int>(height() * std::max(scale, 0.1))));
        text = measure(glyphFont);
    }

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(QPointF(0, 0), size());
    if (boxed) {
        QSizeF back(std::min(text.width() + pad, area.width()), std::min(text.height() + pad, area.height()));
        const QRectF backRect(area.center() - QPointF(back.width() / 2, back.height() / 2), back);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_background);
        painter.drawRoundedRect(backRect, inset, inset);
    }
    painter.setFont(glyphFont);
    painter.setPen(m_color);
    painter.drawText(area, Qt::AlignCenter, m_text);
}
