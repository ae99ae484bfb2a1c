#pragma once

#include <QPushButton>

// A push button that can be drawn greyed while it stays enabled, so it keeps the
// keyboard focus. Only the label is drawn greyed: the button's own palette never
// changes, since styles cache the button's face per palette and a new palette each
// time would leave one more cached face behind every time.
class GreyableButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

    bool isGreyed() const { return m_greyed; }
    void setGreyed(bool greyed);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_greyed = false;
};
