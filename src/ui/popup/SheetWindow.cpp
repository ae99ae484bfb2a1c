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
    QSize size = content->sizeHint().expandedTo(content->minimumSize());
    if (content->minimumSize() == content->maximumSize())
        size = content->minimumSize();
    resize(size.expandedTo(QSize(1, 1)));
}

void SheetWindow::place()
{
    QWidget* host = parentWidget() ? parentWidget()->window() : nullptr;
    if (!host)
        return;
    const QRect hostFrame = host->frameGeometry();
    QRect frame(QPoint(hostFrame.x() + (hostFrame.width() - width()) / 2, hostFrame.top()), size());
    if (QScreen* screen = host->screen())
        frame = PopupFamily::keptOnScreen(frame, screen->availableGeometry());
    move(frame.topLeft());
}

void SheetWindow::mousePressEvent(QMouseEvent* event)
{
    if (!PopupFamily::handlePress(this, event))
        QWidget::mousePressEvent(event);
}

void SheetWindow::keyPressEvent(QKeyEvent* event)
{
    // A sheet leaves only through its own buttons: Escape does not close it.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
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
