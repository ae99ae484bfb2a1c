#include "ui/popup/SheetWindow.h"

#include "ui/popup/PopupFamily.h"

#include <QHideEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

SheetWindow::SheetWindow(QWidget* content, QWidget* host)
    : QWidget(host, Qt::Popup | Qt::FramelessWindowHint)
    , m_content(content)
{
    setAttribute(Qt::WA_NoMouseReplay);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    // A fixed-size content gives the sheet its size; otherwise its preferred size,
    // never below its minimum.
    QSize size = content->sizeHint().expandedTo(content->minimumSize()).boundedTo(content->maximumSize());
    if (content->minimumSize() == content->maximumSize())
        size = content->minimumSize();
    m_designedSize = size.expandedTo(QSize(1, 1));
    resize(m_designedSize);
}

QRect SheetWindow::placement(
    const QRect& hostFrame, const QSize& designed, const QRect& available, std::optional<bool> anchoredAtBottomHint)
{
    const QSize wanted = designed.expandedTo(hostFrame.size()).boundedTo(available.size());
    QRect frame(QPoint(hostFrame.x() + (hostFrame.width() - wanted.width()) / 2, hostFrame.y()), wanted);
    // The host hangs from a panel at one edge: grow towards the other, off the panel.
    const bool anchoredAtBottom = anchoredAtBottomHint.value_or(hostFrame.center().y() > available.center().y());
    if (anchoredAtBottom)
        frame.moveBottom(hostFrame.bottom());
    const int room
        = anchoredAtBottom ? hostFrame.bottom() - available.top() + 1 : available.bottom() - hostFrame.top() + 1;
    if (frame.height() > room && room >= hostFrame.height()) {
        frame.setHeight(room);
        if (anchoredAtBottom)
            frame.moveBottom(hostFrame.bottom());
    }
    return PopupFamily::keptOnScreen(frame, available);
}

void SheetWindow::place()
{
    QWidget* host = parentWidget() ? parentWidget()->window() : nullptr;
    if (!host)
        return;
    const QRect hostFrame = host->frameGeometry();
    QScreen* screen = host->screen();
    const QRect available = screen ? PopupFamily::availableGeometry(screen)
                                   : hostFrame.united(QRect(hostFrame.topLeft(), m_designedSize));
    const QVariant opensUpwards = host->property(opensUpwardsProperty);
    const QRect frame = placement(hostFrame, m_designedSize, available,
        opensUpwards.isValid() ? std::optional<bool>(opensUpwards.toBool()) : std::nullopt);
    // The content fills the sheet: larger where the sheet covers a larger host, smaller
    // only where the screen is too small for it.
    m_content->setMinimumSize(m_designedSize.boundedTo(frame.size()));
    m_content->setMaximumSize(frame.size());
    setFixedSize(frame.size());
    move(frame.topLeft());
}

void SheetWindow::mousePressEvent(QMouseEvent* event)
{
    if (!PopupFamily::handlePress(this, event))
        QWidget::mousePressEvent(event);
}

void SheetWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape leaves the topmost sheet (the editor saves as it goes); the next Escape
    // then reaches the popover.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SheetWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The keyboard starts where the content put it, or on its first control.
    if (!focusWidget())
        focusNextPrevChild(true);
}

void SheetWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        Q_EMIT hidden();
}

void SheetWindow::paintEvent(QPaintEvent*)
{
    PopupFamily::paintFrame(this);
}
