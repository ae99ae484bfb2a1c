#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

#include <memory>

class QSystemTrayIcon;
class QWindow;

// The app's item in the system tray: the "MenuStatusIcon" image, the app's name as its
// tooltip, and one action, run on a left or a right click. The tray host may come late or never; Qt embeds the icon
// whenever a tray appears, and this class says on the console what happened.
class StatusItem : public QObject {
    Q_OBJECT
public:
    explicit StatusItem(QObject* parent = nullptr);
    ~StatusItem() override;

    QString toolTip() const;
    // The icon's place on screen; empty while no tray shows it.
    QRect buttonGeometry() const;
    bool hasImage() const { return m_hasImage; }
    bool isShown() const { return !m_shownWindow.isNull(); }

Q_SIGNALS:
    // The button was clicked.
    void triggered();
    // The tray host has put the icon on screen (again, after a tray restart).
    void shown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<QSystemTrayIcon> m_trayIcon;
    bool m_hasImage = false;
    QPointer<QWindow> m_shownWindow;
};
