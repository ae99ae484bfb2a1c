/*
 * Paints a language row in two passes: the style draws the item with its text removed, then the
 * name is drawn, elided to fit, on a baseline taken from the list font's metrics.
 */
#include "ui/LanguageRowDelegate.h"

#include <QApplication>
#include <QPainter>

void LanguageRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QString name = opt.text;
    opt.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
    const QFontMetrics metrics(opt.font);
    // Centres the list font's line box in the text rect, then drops to its ascent: top 10, height
    // 24, font height 16 and ascent 12 give a baseline at 10 + 4 + 12 = 26.
    const int baseline = textRect.top() + (textRect.height() - metrics.height()) / 2 + metrics.ascent();
    const QString shown = metrics.elidedText(name, Qt::ElideRight, textRect.width());
    const int width = metrics.horizontalAdvance(shown);
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    // Right to left, the drawn text's right edge meets the rect's right edge.
    const int x = option.direction == Qt::RightToLeft ? textRect.right() + 1 - width : textRect.left();
    painter->drawText(QPoint(x, baseline), shown);
    painter->restore();
}
