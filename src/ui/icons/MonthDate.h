#pragma once

#include "ui/icons/IconView.h"

#include <optional>

// A month (y1.svg to y13.svg) above a day of the month (d1.svg to d32.svg), out-of-range
// values clamped, exactly `width` x `height` in all, each half deciding by itself
// whether it shows its image or a gray box naming its file.
class MonthDate : public IconView {
    Q_OBJECT
public:
    MonthDate(int month, int day, qreal width, qreal height, QWidget* parent = nullptr);

    static std::optional<IconImage> loadSVGImage(const QString& name);
    // "y" and the month clamped to 1 ... 13; "d" and the day clamped to 1 ... 32.
    static QString monthResourceName(int month);
    static QString dayResourceName(int day);

protected:
    void makeContent(QWidget* content) override;

private:
    QWidget* makeHalf(const QString& name, QWidget* parent) const;

    int m_month;
    int m_day;
    QSizeF m_box;
};
