/*
 * Shows m<day>.svg for a clamped day in a fixed box. Without the file, it shows a rounded
 * placeholder captioned with the file name.
 */
#include "ui/icons/Monthly.h"

#include <algorithm>

Monthly::Monthly(int day, qreal width, qreal height, QWidget* parent)
    : IconView(parent)
    , m_day(day)
    , m_box(width, height)
{
    reload();
}

QString Monthly::resourceName(int day)
{
    // Example: day 0 gives "m1", and day 45 gives "m31".
    return QStringLiteral("m") + QString::number(std::clamp(day, 1, 31));
}

std::optional<IconImage> Monthly::loadMonthlyImage(int day)
{
    const QString name = resourceName(day);
    return IconImage::lookup(
        name, QStringLiteral("svg"), QStringLiteral("无法找到SVG文件: ") + name + QStringLiteral(".svg"));
}

void Monthly::makeContent(QWidget* content)
{
    // The caption uses the same clamped name, so it names the file actually looked for.
    makeNumbered(content, loadMonthlyImage(m_day), m_box, resourceName(m_day) + QStringLiteral(".svg"));
}
