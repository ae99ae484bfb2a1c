#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QStringList>

#include <memory>

class QSystemTrayIcon;
class QWindow;

// The app's item in the system tray: the "MenuStatusIcon" image, the app's name as its
// tooltip, and one action, run on a left or a right click. The tray host may come late or never; Qt embeds the icon
// whenever a tray appears, and this class says on the console what happened.
class StatusItem : public QObject {
    Q_OBJECT
public:
    // With `holdReports` the console lines wait for releaseReports(): the icon may
    // go up before the launch lines it used to follow.
    explicit StatusItem(QObject* parent = nullptr, bool holdReports = false);
    ~StatusItem() override;

    QString toolTip() const;
    // The icon's place on screen; empty while no tray shows it.
    QRect buttonGeometry() const;
    bool hasImage() const { return m_hasImage; }
    bool isShown() const { return !m_shownWindow.isNull(); }

    // Prints the held lines, in order, and any later ones at once.
    void releaseReports();

Q_SIGNALS:
    // The button was clicked.
    void triggered();
    // The tray host has put the icon on screen (again, after a tray restart).
    void shown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void report(const QString& line);

    std::unique_ptr<QSystemTrayIcon> m_trayIcon;
    bool m_holdingReports;
    QStringList m_heldReports;
    bool m_hasImage = false;
    QPointer<QWindow> m_shownWindow;
};
