#pragma once

#include <QRect>
#include <QWidget>

// The tray icon's popover: a frameless 300 x 400 popup window around one content
// widget. It opens below its anchor (the tray icon's geometry), or above it when a
// bottom tray leaves more room there, or at the cursor when the tray host gives no
// geometry; it stays inside the screen's available area and never covers the icon: a
// content taller than the room scrolls. It takes the keyboard. A press outside it and outside every window shown over
// it (sheets, the file chooser) closes it together with those windows; a press on any of them never does.
class QScrollArea;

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
    // Before each placement: a content built on demand is built now, so it is measured.
    void aboutToShow();
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QSize popoverSize() const;
    void place(const QRect& anchor);
    void refit();

    QWidget* m_content;
    QScrollArea* m_scrollArea;
    QRect m_anchor;
    QSize m_placedFor; // what the content asked for at the last placement
    bool m_refitQueued = false;
};
