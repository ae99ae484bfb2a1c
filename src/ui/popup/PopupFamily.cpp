/*
 * Groups the popover and the windows shown over it into one family, found by following each
 * window's parent up to the bottom window. Members are listed bottom first and closed top first. A
 * press outside the topmost window is swallowed when it lands on another member and otherwise
 * closes them all. The file also holds the placement helpers and the frame painting shared by the
 * popover and its sheets.
 */
#include "ui/popup/PopupFamily.h"

#include <QPainter>

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

QWidget* PopupFamily::root(QWidget* w)
{
    // A null widget gives a null root; otherwise each parent's window is taken until a window has
    // no parent.
    QWidget* window = w ? w->window() : nullptr;
    while (window && window->parentWidget())
        window = window->parentWidget()->window();
    return window;
}

namespace {

// How many windows lie below w in its family.
int depth(QWidget* w)
{
    int d = 0;
    // A window with no parent has depth 0; a sheet whose parent is the popover has depth 1.
    for (QWidget* window = w->window(); window->parentWidget(); window = window->parentWidget()->window())
        ++d;
    return d;
}

} // namespace

QList<QWidget*> PopupFamily::visibleMembers(QWidget* rootWindow)
{
    QList<QWidget*> members;
    if (!rootWindow)
        return members;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->isVisible() && root(window) == rootWindow)
            members.append(window);
    }
    // The sort is stable, so windows at the same depth keep the order topLevelWidgets() gave them.
    std::stable_sort(members.begin(), members.end(), [](QWidget* a, QWidget* b) { return depth(a) < depth(b); });
    return members;
}

void PopupFamily::closeAll(QWidget* rootWindow)
{
    if (!rootWindow)
        return;
    QList<QWidget*> members = visibleMembers(rootWindow);
    // The root is removed so that only a popup root is closed, and only after every window over
    // it.
    members.removeAll(rootWindow);
    for (auto it = members.rbegin(); it != members.rend(); ++it)
        (*it)->close();
    if (rootWindow->windowType() == Qt::Popup)
        rootWindow->close();
}

bool PopupFamily::handlePress(QWidget* window, QMouseEvent* event)
{
    // position() is relative to this window, so a press inside its own rectangle goes to normal
    // handling.
    if (window->rect().contains(event->position().toPoint()))
        return false;
    event->accept();
    const QPoint global = event->globalPosition().toPoint();
    QWidget* familyRoot = root(window);
    // Global coordinates are compared with each member's frame; this covers the windows below the
    // topmost one, which get no input while a sheet is shown.
    for (QWidget* member : visibleMembers(familyRoot)) {
        if (member->frameGeometry().contains(global))
            return true; // on a window below the top one: blocked, not a reason to close
    }
    closeAll(familyRoot);
    return true;
}

void PopupFamily::paintFrame(QWidget* window)
{
    QPainter painter(window);
    painter.fillRect(window->rect(), window->palette().window());
    painter.setPen(window->palette().color(QPalette::Mid));
    // The rectangle is shrunk by one pixel so its right and bottom lines fall inside the widget.
    painter.drawRect(window->rect().adjusted(0, 0, -1, -1));
}

QRect PopupFamily::keptOnScreen(QRect frame, const QRect& available)
{
    // Right is checked before left and bottom before top, so a frame larger than the area ends up
    // aligned to its left and top edges.
    if (frame.right() > available.right())
        frame.moveRight(available.right());
    if (frame.left() < available.left())
        frame.moveLeft(available.left());
    if (frame.bottom() > available.bottom())
        frame.moveBottom(available.bottom());
    if (frame.top() < available.top())
        frame.moveTop(available.top());
    return frame;
}

QRect PopupFamily::insideOnDevice(const QRect& available, qreal ratio)
{
    // Whole-number ratios and empty areas come back unchanged, and only the right and bottom edges
    // are ever trimmed.
    if (ratio <= 0 || std::floor(ratio) == ratio || available.isEmpty())
        return available;
    // A frame's device pixels reach at most one past its scaled logical edge; the
    // device edge of the area is its scaled logical edge rounded inwards.
    const auto lastInside = [ratio](int logicalEnd) {
        const qreal deviceEnd = std::floor(logicalEnd * ratio + 1e-6);
        // Example at ratio 1.5 with a logical end of 1280: deviceEnd is 1920, (1919 / 1.5) floors
        // to 1279, and the last column inside becomes 1278.
        return static_cast<int>(std::floor((deviceEnd - 1) / ratio + 1e-6)) - 1;
    };
    QRect inside = available;
    inside.setRight(std::min(available.right(), lastInside(available.right() + 1)));
    inside.setBottom(std::min(available.bottom(), lastInside(available.bottom() + 1)));
    return inside;
}

QRect PopupFamily::availableGeometry(const QScreen* screen)
{
    // A null screen gives an empty rectangle.
    return screen ? insideOnDevice(screen->availableGeometry(), screen->devicePixelRatio()) : QRect();
}
