#include "ui/popup/Popover.h"

#include "ui/popup/ListEscape.h"
#include "ui/popup/PopupFamily.h"
#include "ui/popup/SheetWindow.h"

#include <QCursor>
#include <QGuiApplication>
#include <QHideEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

constexpr int popoverWidth = 300;
constexpr int popoverHeight = 400;
constexpr int anchorGap = 2;
// Less room than this beside the anchor, and the popover may cover it.
constexpr int minimumRoom = 160;

} // namespace

Popover::Popover(QWidget* content)
    : QWidget(nullptr, Qt::Popup | Qt::FramelessWindowHint)
    , m_content(content)
{
    setAttribute(Qt::WA_NoMouseReplay);
    // Escape on a drop-down list in the popover or a sheet closes only that list.
    ListEscape::install();
    // Content taller than the room beside the tray icon scrolls inside the popover.
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("popoverScrollArea"));
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->viewport()->setAutoFillBackground(false);
    // Not a Tab stop of its own: it would take the first Tab and show no mark.
    m_scrollArea->setFocusPolicy(Qt::NoFocus);
    auto* holder = new QWidget;
    holder->setAutoFillBackground(false);
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->addStretch();
    column->addWidget(content, 0, Qt::AlignHCenter);
    column->addStretch();
    m_scrollArea->setWidget(holder);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scrollArea);
    content->installEventFilter(this);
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
    const int x = anchor.x() + (anchor.width() - size.width()) / 2;
    const int belowTop = std::max(anchor.bottom() + 1 + anchorGap, available.top());
    const int roomBelow = available.bottom() - belowTop + 1;
    const int aboveBottom = std::min(anchor.top() - 1 - anchorGap, available.bottom());
    const int roomAbove = aboveBottom - available.top() + 1;
    QRect frame(QPoint(x, belowTop), size);
    if (size.height() > roomBelow) {
        if (std::max(roomAbove, roomBelow) < minimumRoom) {
            // No usable room beside the anchor (a point mid-screen): the whole screen.
            frame.setHeight(std::min(size.height(), available.height()));
        } else if (roomAbove > roomBelow) {
            // A tray at the bottom of the screen opens it above the icon.
            frame.setHeight(std::min(size.height(), roomAbove));
            frame.moveBottom(aboveBottom);
        } else {
            // Never over the icon: shorter, and the content scrolls.
            frame.setHeight(roomBelow);
        }
    }
    return PopupFamily::keptOnScreen(frame, available);
}

void Popover::showRelativeTo(const QRect& anchorGlobal)
{
    m_anchor = anchorGlobal.isEmpty() ? QRect(QCursor::pos(), QSize(1, 1)) : anchorGlobal;
    Q_EMIT aboutToShow();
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
    QSize size = popoverSize();
    m_placedFor = size;
    const QRect available = PopupFamily::availableGeometry(screen);
    QRect frame = screen ? placement(anchor, size, available) : QRect(anchor.bottomLeft(), size);
    if (frame.height() < size.height()) {
        // Room for the scroll bar beside the content, which keeps its width.
        size.rwidth() += m_scrollArea->verticalScrollBar()->sizeHint().width();
        frame = placement(anchor, size, available);
    }
    resize(frame.size());
    move(frame.topLeft());
    // Sheets grow away from the tray: they cannot tell from a popover as tall as the
    // screen on which side its icon is.
    setProperty(SheetWindow::opensUpwardsProperty, frame.bottom() < anchor.top());
}

bool Popover::eventFilter(QObject* watched, QEvent* event)
{
    // The content's layout changed (the next-print card came or went): fit it again
    // once that layout has settled.
    if (watched == m_content && event->type() == QEvent::LayoutRequest && !m_refitQueued) {
        m_refitQueued = true;
        QMetaObject::invokeMethod(this, &Popover::refit, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void Popover::refit()
{
    m_refitQueued = false;
    if (isVisible() && !m_anchor.isNull() && popoverSize() != m_placedFor)
        place(m_anchor);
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
