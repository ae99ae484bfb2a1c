#include "ui/LogViewRowDelegate.h"

#include "ui/PrintLogListModel.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int horizontalInset = 10;
constexpr int verticalPadding = 2;
constexpr int rowInset = 4;
constexpr int gap = 12;

} // namespace

QFont LogViewRowDelegate::headlineFont(const QFont& base)
{
    QFont font(base);
    font.setBold(true);
    return font;
}

QFont LogViewRowDelegate::subheadlineFont(const QFont& base)
{
    QFont font(base);
    font.setPointSizeF(base.pointSizeF() * 0.9);
    return font;
}

void LogViewRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    opt.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    const QRect area = option.rect.adjusted(
        horizontalInset, rowInset + verticalPadding, -horizontalInset, -(rowInset + verticalPadding));
    const QString message = index.data(PrintLogListModel::MessageRole).toString();
    const QString time = index.data(PrintLogListModel::TimestampTextRole).toString();

    painter->save();
    const QFont timeFont = subheadlineFont(option.font);
    const QFontMetrics timeMetrics(timeFont);
    const int timeWidth = timeMetrics.horizontalAdvance(time);
    painter->setFont(timeFont);
    painter->setPen(option.palette.color(QPalette::PlaceholderText));
    painter->drawText(area, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, time);

    const QFont messageFont = headlineFont(option.font);
    const QFontMetrics messageMetrics(messageFont);
    const int messageWidth = std::max(0, area.width() - timeWidth - gap);
    painter->setFont(messageFont);
    painter->setPen(option.palette.color(QPalette::Text));
    painter->drawText(QRect(area.left(), area.top(), messageWidth, area.height()),
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
        messageMetrics.elidedText(message, Qt::ElideRight, messageWidth));
    painter->restore();
}

QSize LogViewRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QFontMetrics messageMetrics(headlineFont(option.font));
    const QFontMetrics timeMetrics(subheadlineFont(option.font));
    const int height = std::max(messageMetrics.height(), timeMetrics.height()) + 2 * (verticalPadding + rowInset);
    Q_UNUSED(index)
    // Rows take the list's width; the message is elided to fit beside the time.
    return { 0, height };
}
