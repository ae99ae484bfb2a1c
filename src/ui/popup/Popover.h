#pragma once

#include <QRect>
#include <QWidget>

// The tray icon's popover: a frameless 300 x 400 popup window around one content
// widget. It opens below its anchor (the tray icon's geometry), or at the cursor when
// the tray host gives no geometry, kept inside the screen's available area, and takes
// the keyboard. A press outside it and outside every window shown over it (sheets,
// the file chooser) closes it together with those windows; a press on any of them
// never does.
class Popover : public QWidget {
    Q_OBJECT
public:
    explicit Popover(QWidget* content);

    QWidget* content() const { return m_content; }

    // anchorGlobal in global coordinates; an empty rectangle means "at the cursor".
    void showRelativeTo(const QRect& anchorGlobal);
    void closePopover();
    bool isShown() const;

    // Where the popover goes for an anchor on a screen with this available area.
    static QRect placement(const QRect& anchorGlobal, const QSize& size, const QRect& available);

Q_SIGNALS:
    void closed();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QSize popoverSize() const;
    void place(const QRect& anchor);

    QWidget* m_content;
    QRect m_anchor;
};
