/*
 * A QLabel that keeps the whole text and shows a version shortened in the middle to fit its
 * contents width. Elision is redone on construction, on each new text and on each resize. The size
 * hint asks for the full text, and the minimum is three ellipsis widths.
 */
#include "ui/widgets/ElidedLabel.h"

#include <QFontMetrics>
#include <QResizeEvent>

ElidedLabel::ElidedLabel(const QString& text, QWidget* parent)
    : QLabel(parent)
    , m_fullText(text)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    updateElision();
}

void ElidedLabel::setFullText(const QString& text)
{
    m_fullText = text;
    updateGeometry();
    updateElision();
}

QSize ElidedLabel::minimumSizeHint() const
{
    // The minimum width is three ellipsis glyphs, so even a very narrow label keeps room for the
    // ellipsis and a little text around it.
    return { fontMetrics().horizontalAdvance(QStringLiteral("…")) * 3, QLabel::minimumSizeHint().height() };
}

QSize ElidedLabel::sizeHint() const
{
    // The two extra pixels give a text that just fits some slack, so a width equal to the advance
    // is not elided.
    return { fontMetrics().horizontalAdvance(m_fullText) + 2 * margin() + 2, QLabel::sizeHint().height() };
}

void ElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    updateElision();
}

void ElidedLabel::updateElision()
{
    // A negative width is raised to zero before elidedText is called.
    const int available = contentsRect().width() - 2 * margin();
    const QString shown = fontMetrics().elidedText(m_fullText, Qt::ElideMiddle, std::max(0, available));
    // setText runs only when the shown text changes.
    if (shown != text())
        setText(shown);
}
