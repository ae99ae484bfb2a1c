#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>

#include <memory>
#include <optional>

class QPainter;
class QSvgRenderer;

// An image read from one of the bundle's files: an SVG, drawn as vectors at any
// size, or a bitmap. Nothing is cached: every lookup reads the file again.
class IconImage {
public:
    // Nothing when the file cannot be read as an image (empty, not SVG, truncated).
    static std::optional<IconImage> fromFile(const QString& path);

    // The bundle resource `name`.`type`. Without the file: writes `notFoundLine` and
    // gives nothing. With `announcePath`, writes the path before reading it. An
    // unreadable file writes "无法从路径加载图片: <path>" and gives nothing.
    static std::optional<IconImage> lookup(
        const QString& name, const QString& type, const QString& notFoundLine, bool announcePath = false);

    QSizeF size() const;
    // The whole image with its aspect ratio kept, fitted inside `box` and centred there.
    void paint(QPainter& painter, const QRectF& box) const;

private:
    std::shared_ptr<QSvgRenderer> m_svg;
    QImage m_bitmap;
};
