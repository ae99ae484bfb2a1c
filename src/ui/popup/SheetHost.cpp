/*
 * Holds at most one SheetWindow over the host window. present() wraps the content in a new sheet
 * and ties the content's dismissRequested to dismiss(). When the sheet is hidden, sheetHidden()
 * drops the pointer, deletes the sheet later and emits dismissed(). The host window is the one set
 * with setHostWindow() or, failing that, the owner's window.
 */
#include "ui/popup/SheetHost.h"

#include "ui/popup/SheetWindow.h"

#include <QWidget>

SheetHost::SheetHost(QWidget* owner)
    : QObject(owner)
    , m_owner(owner)
{
}

SheetHost::~SheetHost()
{
    if (m_sheet) {
        // Disconnecting first keeps the sheet's hidden signal from reaching sheetHidden() on a
        // host that is being destroyed.
        m_sheet->disconnect(this);
        delete m_sheet;
    }
}

void SheetHost::setHostWindow(QWidget* window)
{
    m_hostWindow = window;
}

QWidget* SheetHost::hostWindow() const
{
    if (m_hostWindow)
        return m_hostWindow->window();
    return m_owner ? m_owner->window() : nullptr;
}

bool SheetHost::isPresenting() const
{
    return m_sheet && m_sheet->isVisible();
}

QWidget* SheetHost::currentContent() const
{
    return m_sheet ? m_sheet->content() : nullptr;
}

bool SheetHost::presentWidget(QWidget* content)
{
    QWidget* host = hostWindow();
    if (!content)
        return false;
    // A second sheet, or a missing host window, refuses the content, which is deleted because it
    // was handed over.
    if (m_sheet || !host) {
        delete content;
        return false;
    }
    auto* sheet = new SheetWindow(content, host);
    m_sheet = sheet;
    connect(sheet, &SheetWindow::hidden, this, &SheetHost::sheetHidden);
    sheet->setWindowTitle(content->windowTitle());
    sheet->place();
    sheet->show();
    sheet->raise();
    return true;
}

void SheetHost::dismiss()
{
    // A hidden sheet is cleared directly; a visible one is closed, which emits hidden and leads to
    // sheetHidden().
    if (m_sheet && m_sheet->isVisible())
        m_sheet->close();
    else
        sheetHidden();
}

void SheetHost::sheetHidden()
{
    if (!m_sheet)
        return;
    SheetWindow* sheet = m_sheet;
    // The pointer is cleared before anything else, so a repeated call returns at the check above.
    m_sheet = nullptr;
    sheet->disconnect(this);
    // The content may still be on the stack (its own button asked to close).
    sheet->deleteLater();
    Q_EMIT dismissed();
}
