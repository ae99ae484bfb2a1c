#pragma once

#include <QWidget>

// The window of one sheet: a frameless popup over its host window (the popover),
// holding the sheet's content at the content's size. While it is shown the host gets
// no input; a press outside the host and the sheet closes both (see PopupFamily).
class SheetWindow : public QWidget {
    Q_OBJECT
public:
    SheetWindow(QWidget* content, QWidget* host);

    QWidget* content() const { return m_content; }
    // Over the host: centred across it, from its top edge, inside the screen.
    void place();

Q_SIGNALS:
    void hidden();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* m_content;
};
