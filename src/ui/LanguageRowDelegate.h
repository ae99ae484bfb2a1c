#pragma once

#include <QStyledItemDelegate>

// Draws a language's name on the baseline of the list's own font, whatever font the
// name's script falls back to: a script whose font is taller (Bengali, Devanagari)
// would otherwise be centred by its own line height and sit higher than its neighbours.
class LanguageRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
