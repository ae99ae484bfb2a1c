/*
 * Stacks a month image over a day image, each half the box's height, inside content fixed at the
 * box size. Each half looks up its own SVG, so one half may show its image while the other falls
 * back to a placeholder.
 */
#include "ui/icons/MonthDate.h"

#include "ui/icons/ImageBox.h"
#include "ui/icons/PlaceholderBox.h"

#include <QVBoxLayout>

#include <algorithm>

MonthDate::MonthDate(int month, int day, qreal width, qreal height, QWidget* parent)
    : IconView(parent)
    , m_month(month)
    , m_day(day)
    , m_box(width, height)
{
    reload();
}

QString MonthDate::monthResourceName(int month)
{
    // Example: month 0 gives "y1", 14 gives "y13" and 7 gives "y7".
    return QStringLiteral("y") + QString::number(std::clamp(month, 1, 13));
}

QString MonthDate::dayResourceName(int day)
{
    return QStringLiteral("d") + QString::number(std::clamp(day, 1, 32));
}

std::optional<IconImage> MonthDate::loadSVGImage(const QString& name)
{
    return IconImage::lookup(
        name, QStringLiteral("svg"), QStringLiteral("无法找到SVG文件: ") + name + QStringLiteral(".svg"));
}

void MonthDate::makeContent(QWidget* content)
{
    // The fixed content size keeps the whole view at exactly width x height whatever the halves
    // turn out to be; the two stretches centre the pair vertically.
    content->setFixedSize(pixels(m_box));
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    stack->addStretch(1);
    stack->addWidget(makeHalf(monthResourceName(m_month), content), 0, Qt::AlignHCenter);
    stack->addWidget(makeHalf(dayResourceName(m_day), content), 0, Qt::AlignHCenter);
    stack->addStretch(1);
}

QWidget* MonthDate::makeHalf(const QString& name, QWidget* parent) const
{
    // Example: a 60x80 box gives two 60x40 halves.
    const QSizeF half(m_box.width(), m_box.height() * 0.5);
    if (std::optional<IconImage> image = loadSVGImage(name))
        return new ImageBox(*image, half, parent);
    // The placeholder's text is the file name, passed through uiText.
    return new PlaceholderBox(half, 4, uiText(name + QStringLiteral(".svg")), parent);
}
