#include "ui/popup/Popover.h"

#include "ui/popup/ListEscape.h"
#include "ui/popup/PopupFamily.h"

#include <QCursor>
#include <QGuiApplication>
#include <QHideEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr int popoverWidth = 300;
constexpr int popoverHeight = 400;
constexpr int anchorGap = 2;

} // namespace

Popover::Popover(QWidget* content)
    : QWidget(nullptr, Qt::Popup | Qt::FramelessWindowHint)
    , m_content(content)
{
    setAttribute(Qt::WA_NoMouseReplay);
    // Escape on a drop-down list in the popover or a sheet closes only that list.
    ListEscape::install();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    layout->addWidget(content, 0, Qt::AlignHCenter);
    layout->addStretch();
    resize(popoverSize());
}

QSize Popover::popoverSize() const
{
    // Content taller than the popover (a long translation) makes it grow, never clips it.
    const QSize hint = m_content
        ? m_content->sizeHint().expandedTo(m_content->minimumSize()).boundedTo(m_content->maximumSize())
        : QSize();
    return { std::max(popoverWidth, hint.width()), std::max(popoverHeight, hint.height()) };
}

QRect Popover::placement(const QRect& anchorGlobal, const QSize& size, const QRect& available)
{
    const QRect& anchor = anchorGlobal;
    QRect frame(QPoint(anchor.x() + (anchor.width() - size.width()) / 2, anchor.bottom() + 1 + anchorGap), size);
    // Below the anchor is preferred; a tray at the bottom of the screen opens it above.
    if (frame.bottom() > available.bottom() && anchor.top() - anchorGap - size.height() >= available.top())
        frame.moveBottom(anchor.top() - 1 - anchorGap);
    return PopupFamily::keptOnScreen(frame, available);
}

void Popover::showRelativeTo(const QRect& anchorGlobal)
{
    m_anchor = anchorGlobal.isEmpty() ? QRect(QCursor::pos(), QSize(1, 1)) : anchorGlobal;
    place(m_anchor);
    show();
    raise();
    activateWindow();
}

void Popover::place(const QRect& anchor)
{
    QScreen* screen = QGuiApplication::screenAt(anchor.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QSize size = popoverSize();
    const QRect frame
        = screen ? placement(anchor, size, screen->availableGeometry()) : QRect(anchor.bottomLeft(), size);
    resize(frame.size());
    move(frame.topLeft());
}

bool Popover::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // The content grew or shrank while open (the next-print card came or went): fit
    // it again at the same anchor.
    if (event->type() == QEvent::LayoutRequest && isVisible() && !m_anchor.isNull() && size() != popoverSize())
        place(m_anchor);
    return handled;
}

void Popover::closePopover()
{
    PopupFamily::closeAll(this);
    if (isVisible())
        close();
}

bool Popover::isShown() const
{
    return isVisible();
}

void Popover::mousePressEvent(QMouseEvent* event)
{
    if (!PopupFamily::handlePress(this, event))
        QWidget::mousePressEvent(event);
}

void Popover::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (event->spontaneous())
        return;
    // Whatever closed the popover, nothing stays open over it.
    for (QWidget* member : PopupFamily::visibleMembers(this)) {
        if (member != this)
            member->close();
    }
    Q_EMIT closed();
}

void Popover::paintEvent(QPaintEvent*)
{
    PopupFamily::paintFrame(this);
}
