// The reference for start-up and memory: the least a Qt tray app can be, showing the
// same SVG icon with a one-item menu. Prints nothing; the benchmark watches the display.
#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (argc < 2)
        qFatal("usage: inkovara_baretray ICON.svg");

    QIcon icon;
    icon.addFile(QString::fromLocal8Bit(argv[1]), QSize(22, 22));
    icon.setIsMask(true);
    QMenu menu;
    menu.addAction(QStringLiteral("Quit"), &application, &QCoreApplication::quit);
    QSystemTrayIcon tray(icon);
    tray.setToolTip(QStringLiteral("Bare tray"));
    tray.setContextMenu(&menu);
    tray.show();
    return QApplication::exec();
}
