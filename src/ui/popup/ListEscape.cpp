#include "ui/popup/ListEscape.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>

void ListEscape::install()
{
    static ListEscape* filter = nullptr;
    if (filter || !qApp)
        return;
    filter = new ListEscape(qApp);
    qApp->installEventFilter(filter);
}

bool ListEscape::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (!key->matches(QKeySequence::Cancel))
        return false;
    // A combo box's list is a popup window whose parent is the combo box.
    QWidget* popup = QApplication::activePopupWidget();
    auto* combo = popup ? qobject_cast<QComboBox*>(popup->parentWidget()) : nullptr;
    if (!combo)
        return false;
    auto* target = qobject_cast<QWidget*>(watched);
    if (!target || target->window() != popup)
        return false;
    if (type == QEvent::ShortcutOverride) {
        // Keep the list open until the key press itself comes, to this list.
        key->accept();
        return true;
    }
    combo->hidePopup();
    return true;
}
