#pragma once

#include "ui/icons/IconView.h"

#include <optional>

// The daily symbol (daily.svg) in a box of `size`.
class Daily : public IconView {
    Q_OBJECT
public:
    explicit Daily(const QSizeF& size = QSizeF(100, 100), QWidget* parent = nullptr);

    static std::optional<IconImage> loadDailyImage();

protected:
    void makeContent(QWidget* content) override;

private:
    QSizeF m_size;
};
