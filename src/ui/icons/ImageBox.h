#pragma once

#include "ui/icons/IconImage.h"

#include <QWidget>

// A box of a given size that shows an image fitted and centred in it.
class ImageBox : public QWidget {
    Q_OBJECT
public:
    ImageBox(IconImage image, const QSizeF& box, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    IconImage m_image;
};
