#pragma once

#include <QList>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>

// An X server of its own (Xvfb on a free display number) with, when asked, a tray
// host (trayer, top right, 32 pixels high), and the X tools the end-to-end tests use
// on it: clicks (xdotool), window lookup and screenshots (import). Both servers are
// stopped by their PIDs at the end. Also gives a private XDG_RUNTIME_DIR.
class VirtualDisplay {
public:
    enum class Tray { present, absent };

    explicit VirtualDisplay(Tray tray = Tray::present);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool isReady() const { return m_ready; }
    QString errorString() const { return m_error; }
    // ":N"
    QString display() const { return m_display; }
    QString runtimeDirectory() const;
    QSize screenSize() const { return { 1024, 768 }; }

    // Ends the X server, as a logout ends the session's; its clients lose the display.
    void stopServer();

    // The tray host; startTray waits until it owns the tray selection.
    bool startTray();
    void stopTray();
    bool hasTray() const;

    // DISPLAY, XDG_RUNTIME_DIR and QT_QPA_PLATFORM=xcb on top of this process's
    // environment, without a session bus (so Qt uses the XEmbed tray).
    QProcessEnvironment environment() const;
    // Points this process at the display (before a QGuiApplication exists).
    void exportToProcess() const;

    struct Window {
        qulonglong id = 0;
        QRect geometry; // in root coordinates
    };
    // Mapped windows whose WM_CLASS matches className (a regular expression).
    QList<Window> visibleWindows(const QString& className) const;

    bool click(const QPoint& position) const;
    bool screenshot(const QString& filePath) const;

    // Runs an X tool against the display and returns its standard output.
    std::optional<QString> runTool(const QString& program, const QStringList& arguments, int timeoutMs = 10000) const;

private:
    bool startTrayOnce();
    bool startServer();

    QTemporaryDir m_dir;
    QString m_display;
    std::unique_ptr<QProcess> m_xvfb;
    std::unique_ptr<QProcess> m_trayer;
    bool m_ready = false;
    QString m_error;
};
