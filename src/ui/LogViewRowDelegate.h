#pragma once

#include <QHash>
#include <QStyledItemDelegate>

class QTextLayout;

// Draws one print log row: the message on the left in the headline font, wrapped onto
// as many lines as it needs, and the time on the right in the subheadline font and the
// secondary text colour. Rows have no selection or hover highlight. The row under the
// pointer gets an "editor" that shows the same texts as selectable, copyable text.
class LogViewRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override { }
    void updateEditorGeometry(
        QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    static QFont headlineFont(const QFont& base);
    static QFont subheadlineFont(const QFont& base);
    // The secondary colour of the time, readable on the list's background.
    static QColor timeColor(const QPalette& palette);

private:
    struct Areas {
        QRect message;
        QRect time;
    };
    static Areas areas(const QRect& rowRect, const QFont& base, int timeWidth);
    // One width for the time column of every row: the widest time text the list's
    // format gives (measured once on sample dates, not on each of the records).
    int timeColumnWidth(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    static int rowHeight(int messageHeight, const Areas& at);
    int rowWidth(const QStyleOptionViewItem& option) const;

    mutable QHash<int, int> m_heights; // row -> height, for m_heightsWidth
    mutable int m_heightsWidth = -1;
    mutable int m_timeColumnWidth = -1;
};
