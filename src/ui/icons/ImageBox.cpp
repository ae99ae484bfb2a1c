/*
 * A fixed-size widget that owns its IconImage and paints it fitted into its whole rect at every
 * paint event.
 */
#include "ui/icons/ImageBox.h"

#include "ui/icons/IconView.h"

#include <QPainter>

ImageBox::ImageBox(IconImage image, const QSizeF& box, QWidget* parent)
    : QWidget(parent)
    , m_image(std::move(image))
{
    setObjectName(QStringLiteral("image"));
    setFixedSize(IconView::pixels(box));
}

void ImageBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_image.paint(painter, QRectF(rect()));
}
