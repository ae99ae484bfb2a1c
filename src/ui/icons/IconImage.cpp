/*
 * Reads a bundle file into either an SVG renderer or a decoded bitmap, and paints whichever it
 * holds fitted into a box. lookup finds the path through the bundle and logs each failure;
 * fromFile picks the format by the file's suffix. size() and paint() use the SVG when there is
 * one, else the bitmap.
 */
#include "ui/icons/IconImage.h"

#include "platform/Bundle.h"
#include "platform/Console.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>

std::optional<IconImage> IconImage::fromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray data = file.readAll();
    // An empty file is refused before any decoder sees it.
    if (data.isEmpty())
        return std::nullopt;

    IconImage image;
    // The suffix alone chooses the format, case-insensitively: "ICON.SVG" goes to the SVG
    // renderer, and any other suffix goes to QImage's own format detection.
    if (QFileInfo(path).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0) {
        // Shared, so copies of an IconImage, such as the one handed to ImageBox, use one renderer.
        auto renderer = std::make_shared<QSvgRenderer>(data);
        // An SVG without a usable default size could not be fitted, so it counts as unreadable.
        if (!renderer->isValid() || renderer->defaultSize().isEmpty())
            return std::nullopt;
        renderer->setAspectRatioMode(Qt::KeepAspectRatio);
        image.m_svg = std::move(renderer);
    } else if (!image.m_bitmap.loadFromData(data) || image.m_bitmap.isNull()) {
        return std::nullopt;
    }
    return image;
}

std::optional<IconImage> IconImage::lookup(
    const QString& name, const QString& type, const QString& notFoundLine, bool announcePath)
{
    const std::optional<QString> path = Bundle::main().pathForResource(name, type);
    if (!path) {
        Console::print(notFoundLine);
        return std::nullopt;
    }
    if (announcePath)
        Console::print(QStringLiteral("正在从路径加载SVG: ") + *path);
    std::optional<IconImage> image = fromFile(*path);
    if (!image)
        Console::print(QStringLiteral("无法从路径加载图片: ") + *path);
    return image;
}

QSizeF IconImage::size() const
{
    if (m_svg)
        return m_svg->defaultSize();
    return m_bitmap.size();
}

void IconImage::paint(QPainter& painter, const QRectF& box) const
{
    // Example: a 200x100 image in a 50x50 box becomes 50x25, with its top 12.5 below the box's
    // top.
    const QSizeF fitted = size().scaled(box.size(), Qt::KeepAspectRatio);
    const QRectF target(box.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
    // save and restore keep these render hints from staying on the caller's painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_svg)
        m_svg->render(&painter, target);
    else
        painter.drawImage(target, m_bitmap);
    painter.restore();
}
