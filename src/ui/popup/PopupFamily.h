#pragma once

#include <QList>
#include <QRect>

class QMouseEvent;
class QScreen;
class QWidget;

// The popover and the windows shown over it (sheets, the file chooser) form one
// family of popup windows. Qt hands every press outside the topmost popup to that
// popup; the family decides what such a press means: inside another window of the
// family it is swallowed (sheets are window-modal), outside all of them it closes the
// whole family.
namespace PopupFamily {

// The window at the bottom of w's family (the popover).
QWidget* root(QWidget* w);
// The visible windows of the family, the root first, then each window over it.
QList<QWidget*> visibleMembers(QWidget* root);
// Closes every window over the root, the topmost first, then the root itself when it
// is a popup.
void closeAll(QWidget* root);
// For the mousePressEvent of a family window: returns true when the press was outside
// `window` and has been dealt with.
bool handlePress(QWidget* window, QMouseEvent* event);
// The frame moved just enough to lie inside the available screen area.
QRect keptOnScreen(QRect frame, const QRect& available);
// The screen's available area in which a frame stays inside the screen in device
// pixels too. At a fractional scale the window system rounds position and size
// separately, which can carry the far edge one pixel past the screen; the area is
// trimmed by that pixel on those edges only.
QRect availableGeometry(const QScreen* screen);
QRect insideOnDevice(const QRect& available, qreal ratio);
// Frameless family windows draw their own background and a thin border.
void paintFrame(QWidget* window);

} // namespace PopupFamily
