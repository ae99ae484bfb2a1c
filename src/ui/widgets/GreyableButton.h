#pragma once

#include <QPushButton>

// A push button whose title's ink, not its line box, sits in the middle of the face,
// and which can be drawn greyed while it stays enabled, so it keeps the keyboard focus.
// Greyed, only the label changes colour: the button's own palette never changes, since
// styles keep a drawn face per palette and a new palette each time would leave one
// more face in memory each time.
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
