/*
 * Shows humidity.png through IconView, reading it anew at each reload, and a labelled gray
 * placeholder when the file is missing or unreadable.
 */
#include "ui/icons/Humidity.h"

Humidity::Humidity(const QSizeF& size, QWidget* parent)
    : IconView(parent)
    , m_size(size)
{
    reload();
}

std::optional<IconImage> Humidity::loadHumidityImage()
{
    // Unlike the daily symbol, the path is not announced; only a missing file prints the given
    // line.
    return IconImage::lookup(
        QStringLiteral("humidity"), QStringLiteral("png"), QStringLiteral("无法找到PNG文件: humidity.png"));
}

void Humidity::makeContent(QWidget* content)
{
    makeSymbol(content, loadHumidityImage(), m_size, QStringLiteral("humidity.png"));
}
