#pragma once

#include <QColor>
#include <QWidget>

// A line-drawn calendar symbol in one colour, the card's icon when its image is missing.
class CalendarSymbol : public QWidget {
    Q_OBJECT
public:
    CalendarSymbol(const QSizeF& size, const QColor& color, QWidget* parent = nullptr);

    QColor color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
};
