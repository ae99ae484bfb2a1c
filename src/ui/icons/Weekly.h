#pragma once

#include "ui/icons/IconView.h"

#include <optional>

// A weekday (1 = Sunday ... 7 = Saturday, out-of-range values clamped) from w1.svg to
// w7.svg, in a box of `width` x `height`.
class Weekly : public IconView {
    Q_OBJECT
public:
    Weekly(int dayOfWeek, qreal width, qreal height, QWidget* parent = nullptr);

    static std::optional<IconImage> loadWeeklyImage(int dayOfWeek);
    // "w" and the clamped number.
    static QString resourceName(int dayOfWeek);

protected:
    void makeContent(QWidget* content) override;

private:
    int m_dayOfWeek;
    QSizeF m_box;
};
