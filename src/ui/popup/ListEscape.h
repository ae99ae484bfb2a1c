#pragma once

#include <QObject>

// Escape on an open drop-down list closes that list only. Qt hides a combo box's list
// as the key's shortcut check goes by, and the key press itself then reaches the next
// popup down (a sheet, the popover), which would close too. This filter, installed on
// the application once, takes both events while a combo box's list is the active popup.
class ListEscape : public QObject {
    Q_OBJECT
public:
    // Installs the one filter (again is harmless).
    static void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
