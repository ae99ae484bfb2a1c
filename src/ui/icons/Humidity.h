#pragma once

#include "ui/icons/IconView.h"

#include <optional>

// The humidity symbol (humidity.png) in a box of `size`.
class Humidity : public IconView {
    Q_OBJECT
public:
    explicit Humidity(const QSizeF& size = QSizeF(100, 100), QWidget* parent = nullptr);

    static std::optional<IconImage> loadHumidityImage();

protected:
    void makeContent(QWidget* content) override;

private:
    QSizeF m_size;
};
