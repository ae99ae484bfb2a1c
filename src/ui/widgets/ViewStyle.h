#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>

class QLabel;
class QPushButton;
class QWidget;

// Text styles and colours shared by the views. Sizes are in device-independent
// pixels, one per point of the original design.
namespace ViewStyle {

constexpr int defaultPadding = 16;

QFont title3Font();
QFont headlineFont();
QFont bodyFont();
QFont captionFont();
QFont caption2Font();
// The system font at a pixel size and weight.
QFont systemFont(int pixels, QFont::Weight weight = QFont::Normal);

// A text of lower emphasis (the "secondary" label colour) on the widget's palette.
QColor secondaryTextColor(const QWidget* widget);
void setTextColor(QWidget* widget, const QColor& color);

// A label whose text the user can select with the mouse.
QLabel* selectableLabel(const QString& text, QWidget* parent = nullptr);
// A horizontal line between sections.
QWidget* divider(QWidget* parent = nullptr);
// A push button as wide as its title needs (styles otherwise widen short titles).
QPushButton* compactButton(const QString& title, QWidget* parent = nullptr);
void fitButtonToTitle(QPushButton* button);
// A clear, square pixmap at the screen's pixel ratio, for icons the views draw.
QPixmap transparentPixmap(int size);

} // namespace ViewStyle
