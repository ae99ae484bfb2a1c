#pragma once

#include "ui/widgets/ElidedLabel.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QLabel>
#include <QTest>

// Content of a scroll area may be larger than the window: it scrolls.
inline bool scrolls(const QWidget* widget)
{
    for (const QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(parent))
            return true;
    return false;
}

// Every text must fit its widget: labels show their whole text unless they wrap or
// elide by design, buttons their whole title, and no child sticks out of the window.
inline void verifyTextsFit(QWidget* root)
{
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->wordWrap() || qobject_cast<ElidedLabel*>(label))
            continue;
        QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
    }
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->text().isEmpty())
            continue;
        QVERIFY2(
            button->width() >= button->fontMetrics().horizontalAdvance(button->text()) + 8, qPrintable(button->text()));
    }
    const QRect inside = root->rect();
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->isWindow() || scrolls(widget))
            continue;
        const QRect area(widget->mapTo(root, QPoint(0, 0)), widget->size());
        QVERIFY2(inside.contains(area),
            qPrintable(QString::fromLatin1(root->metaObject()->className()) + QLatin1Char(' ') + widget->objectName()
                + QLatin1Char(' ') + widget->metaObject()->className()));
    }
}
