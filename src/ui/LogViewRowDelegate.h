#pragma once

#include <QStyledItemDelegate>

// Draws one print log row: the message on the left in the headline font, the time on
// the right in the subheadline font and the secondary text colour.
class LogViewRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    static QFont headlineFont(const QFont& base);
    static QFont subheadlineFont(const QFont& base);
};
