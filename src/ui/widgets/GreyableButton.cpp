/*
 * A push button that can draw its label greyed while staying enabled, and shifted vertically by
 * ViewStyle::inkCentringShift. When there is no shift and the button is not greyed, the stock
 * painting is used. Otherwise the bevel, the focus frame and the label are drawn as separate style
 * calls.
 */
#include "ui/widgets/GreyableButton.h"

#include "ui/widgets/ViewStyle.h"

#include <QStyleOptionButton>
#include <QStylePainter>

void GreyableButton::setGreyed(bool greyed)
{
    if (m_greyed == greyed)
        return;
    m_greyed = greyed;
    update();
}

void GreyableButton::paintEvent(QPaintEvent* event)
{
    const int shift = ViewStyle::inkCentringShift(font(), text());
    // This is the common case, and it leaves all painting to QPushButton.
    if (shift == 0 && !m_greyed) {
        QPushButton::paintEvent(event);
        return;
    }
    // The face, the focus frame and the label one by one, as the style draws a whole
    // button: the label moved, or in other colours.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Copies the shared state, palette and rect from the button option; the focus rectangle is
        // then replaced with the style's own.
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
    QStyleOptionButton label = option;
    // Only the contents rectangle is moved, so the face and the focus frame stay where the style
    // puts them.
    label.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).translated(0, shift);
    if (m_greyed) {
        // The disabled text colour is written into the label's copy of the palette, for both
        // active and inactive states, and the button's own palette is left untouched.
        const QColor greyed = option.palette.color(QPalette::Disabled, QPalette::ButtonText);
        label.palette.setColor(QPalette::Active, QPalette::ButtonText, greyed);
        label.palette.setColor(QPalette::Inactive, QPalette::ButtonText, greyed);
    }
    painter.drawControl(QStyle::CE_PushButtonLabel, label);
}
