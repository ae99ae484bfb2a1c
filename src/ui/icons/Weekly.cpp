/*
 * Builds a weekday icon: the constructor keeps the day and box, then calls reload(). makeContent
 * hands makeNumbered the w<n>.svg image from IconImage::lookup, with that file name also passed
 * along.
 */
#include "ui/icons/Weekly.h"

#include <algorithm>

Weekly::Weekly(int dayOfWeek, qreal width, qreal height, QWidget* parent)
    : IconView(parent)
    , m_dayOfWeek(dayOfWeek)
    , m_box(width, height)
{
    reload();
}

QString Weekly::resourceName(int dayOfWeek)
{
    // The clamp keeps the name in w1 to w7: 0 gives "w1", 9 gives "w7".
    return QStringLiteral("w") + QString::number(std::clamp(dayOfWeek, 1, 7));
}

std::optional<IconImage> Weekly::loadWeeklyImage(int dayOfWeek)
{
    const QString name = resourceName(dayOfWeek);
    return IconImage::lookup(
        name, QStringLiteral("svg"), QStringLiteral("无法找到SVG文件: ") + name + QStringLiteral(".svg"));
}

void Weekly::makeContent(QWidget* content)
{
    makeNumbered(content, loadWeeklyImage(m_dayOfWeek), m_box, resourceName(m_dayOfWeek) + QStringLiteral(".svg"));
}
