#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QPixmap>

class QComboBox;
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

// Every text the views draw keeps at least this contrast against its background
// (WCAG 2), in the light palette and in a dark desktop palette alike.
constexpr double minimumContrast = 4.5;
// The WCAG contrast ratio of two opaque colours (1 to 21).
double contrastRatio(const QColor& a, const QColor& b);
// A translucent colour as it shows over an opaque background.
QColor blended(const QColor& color, const QColor& background);
// `color` (blended over `background` when translucent), moved towards black or white,
// whichever is further from the background, just far enough to be readable on it.
QColor readableColor(const QColor& color, const QColor& background);
// A text of lower emphasis (the "secondary" label colour) on the widget's palette,
// readable on the palette's colour for `background`.
QColor secondaryTextColor(const QWidget* widget, QPalette::ColorRole background = QPalette::Window);
// Named accent colours of the design, readable on the given background.
QColor systemGray(const QColor& background);
QColor systemBlue(const QColor& background);
QColor systemRed(const QColor& background);
void setTextColor(QWidget* widget, const QColor& color);

// A label whose text the user can select with the mouse.
QLabel* selectableLabel(const QString& text, QWidget* parent = nullptr);
// The text with a break opportunity (a zero-width space) between the characters of
// every run longer than a line can hold, for word-wrapped labels, which otherwise
// clip a long unspaced name at their edge.
QString breakableText(const QString& text);
// A horizontal line between sections.
QWidget* divider(QWidget* parent = nullptr);
// How far down a one-line text must move so that its ink, not its line box, sits in
// the middle: scripts hanging from a headline (Devanagari, Bengali, Gurmukhi) draw
// high in the line; 0 for the others.
int inkCentringShift(const QFont& font, const QString& text);
// A push button as wide as its title needs (styles otherwise widen short titles).
QPushButton* compactButton(const QString& title, QWidget* parent = nullptr);
void fitButtonToTitle(QPushButton* button);
// A drop-down whose list shows at most 12 rows and scrolls, opening below or above the
// control instead of over it as tall as the screen.
void limitDropDown(QComboBox* comboBox);
// A thin ring around a widget whose style draws no focus mark of its own (flat icon
// buttons, link labels, frameless scroll areas) while it has the keyboard.
void addFocusRing(QWidget* widget);
// A clear, square pixmap at the screen's pixel ratio, for icons the views draw.
QPixmap transparentPixmap(int size);

} // namespace ViewStyle
