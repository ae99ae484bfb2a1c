#pragma once

#include "ui/popup/SheetWindow.h"

#include <QObject>
#include <QPointer>

class QWidget;

// Presents one sheet at a time over the window of its owner (the popover): the
// content is shown window-modal at its own size and goes away, deleted, when it emits
// dismissRequested() or when the popover closes with it.
class SheetHost : public QObject {
    Q_OBJECT
public:
    // owner: a widget inside the window the sheets cover.
    explicit SheetHost(QWidget* owner);
    ~SheetHost() override;

    // Another window to cover instead of the owner's (nullptr: the owner's window).
    void setHostWindow(QWidget* window);
    QWidget* hostWindow() const;

    // Takes the content. False (and the content deleted) while another sheet is shown.
    template <typename Content> bool present(Content* content)
    {
        if (!presentWidget(content))
            return false;
        connect(content, &Content::dismissRequested, this, &SheetHost::dismiss);
        return true;
    }

    bool isPresenting() const;
    QWidget* currentContent() const;
    SheetWindow* sheetWindow() const { return m_sheet; }

    // Closes the sheet, if any; its content is deleted.
    void dismiss();

Q_SIGNALS:
    void dismissed();

private:
    bool presentWidget(QWidget* content);
    void sheetHidden();

    QWidget* m_owner;
    QPointer<QWidget> m_hostWindow;
    QPointer<SheetWindow> m_sheet;
};
