#include "ui/widgets/ViewStyle.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

QFont sized(int pixels, bool bold = false)
{
    QFont font;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

QFont ViewStyle::title3Font()
{
    return sized(15);
}

QFont ViewStyle::headlineFont()
{
    return sized(13, true);
}

QFont ViewStyle::bodyFont()
{
    return sized(13);
}

QFont ViewStyle::captionFont()
{
    return sized(10);
}

QFont ViewStyle::caption2Font()
{
    return sized(9);
}

QFont ViewStyle::systemFont(int pixels, QFont::Weight weight)
{
    QFont font = sized(pixels);
    font.setWeight(weight);
    return font;
}

QColor ViewStyle::secondaryTextColor(const QWidget* widget)
{
    QColor color = widget->palette().color(QPalette::WindowText);
    color.setAlphaF(0.55);
    return color;
}

void ViewStyle::setTextColor(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

QLabel* ViewStyle::selectableLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QWidget* ViewStyle::divider(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QPushButton* ViewStyle::compactButton(const QString& title, QWidget* parent)
{
    auto* button = new QPushButton(title, parent);
    fitButtonToTitle(button);
    return button;
}

void ViewStyle::fitButtonToTitle(QPushButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
    const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
    button->setFixedWidth(text.width() + 2 * margin + 2 * frame);
}

QPixmap ViewStyle::transparentPixmap(int size)
{
    const qreal ratio = qApp->devicePixelRatio();
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}
