#pragma once

#include <QWidget>

#include <optional>

// The window of one sheet: a frameless popup over its host window (the popover),
// holding the sheet's content. It covers the host completely (a sheet smaller than the
// host is made as large as the host) and stays inside the screen's
// available area, growing away from the edge the host is attached to. While it is shown
// the host gets no input; a press outside the host and the sheet closes both (see
// PopupFamily); Escape closes the sheet.
class SheetWindow : public QWidget {
    Q_OBJECT
public:
    SheetWindow(QWidget* content, QWidget* host);

    QWidget* content() const { return m_content; }
    // The size the content asks for (its fixed size, or its preferred size).
    QSize designedSize() const { return m_designedSize; }
    // Over the host, covering it, inside the screen.
    void place();

    // Where a sheet of this designed size goes over a host frame on a screen with
    // this available area. Never smaller than the host where the screen allows, never
    // larger than the screen, and it only grows past the host on the side away from
    // the host's anchor (the host's side nearer the screen's middle).
    // The host may tell the side of its anchor in the property below (true: the host
    // opened upwards from a bottom panel); otherwise its place on the screen tells.
    static QRect placement(const QRect& hostFrame, const QSize& designed, const QRect& available,
        std::optional<bool> anchoredAtBottom = std::nullopt);
    static constexpr const char* opensUpwardsProperty = "opensUpwards";

Q_SIGNALS:
    void hidden();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* m_content;
    QSize m_designedSize;
};
