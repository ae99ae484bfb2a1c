#pragma once

#include "ui/icons/IconView.h"

#include <optional>

// A day of the month (out-of-range values clamped) from m1.svg to m31.svg,
// in a box of `width` x `height`.
class Monthly : public IconView {
    Q_OBJECT
public:
    Monthly(int day, qreal width, qreal height, QWidget* parent = nullptr);

    static std::optional<IconImage> loadMonthlyImage(int day);
    // "m" and the clamped number.
    static QString resourceName(int day);

protected:
    void makeContent(QWidget* content) override;

private:
    int m_day;
    QSizeF m_box;
};
