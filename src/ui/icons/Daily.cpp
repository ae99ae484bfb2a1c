/*
 * Shows daily.svg through IconView, reading it anew at each reload, with a placeholder when the
 * file is missing.
 */
#include "ui/icons/Daily.h"

Daily::Daily(const QSizeF& size, QWidget* parent)
    : IconView(parent)
    , m_size(size)
{
    reload();
}

std::optional<IconImage> Daily::loadDailyImage()
{
    // `true` makes lookup print the path before reading the file.
    return IconImage::lookup(QStringLiteral("daily"), QStringLiteral("svg"), QStringLiteral("无法找到SVG文件"), true);
}

void Daily::makeContent(QWidget* content)
{
    makeSymbol(content, loadDailyImage(), m_size, QStringLiteral("daily.svg"));
}
