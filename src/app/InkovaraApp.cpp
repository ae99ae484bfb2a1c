#include "app/InkovaraApp.h"

#include "app/AppDelegate.h"
#include "app/DisplayConnectionWatch.h"

#include <QApplication>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

InkovaraApp::InkovaraApp()
    : m_appDelegate(std::make_unique<AppDelegate>())
{
}

InkovaraApp::~InkovaraApp() = default;

int InkovaraApp::run()
{
    AppDelegate* delegate = m_appDelegate.get();
    // The display server gone: Qt ends the process from inside the event loop. The same
    // steps run first; then the process ends here, with threads still running that the
    // exit's teardown would pull the libraries from under. A quit already under way
    // (a logout sends SIGTERM and ends the display) finishes by itself: the event loop
    // that would notice the broken connection no longer runs.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, delegate, [] { DisplayConnectionWatch::uninstall(); });
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, delegate, &AppDelegate::applicationWillTerminate);
    DisplayConnectionWatch::install([delegate] {
        delegate->applicationWillTerminateWithoutDisplay();
        delegate->leaveHelperConnection();
        std::fflush(nullptr);
        ::_exit(1);
    });
    // Before the launch: a quit asked for while the app was set up ends it first.
    QTimer::singleShot(0, qApp, [this] {
        if (m_quitRequested)
            QCoreApplication::exit(0);
    });
    // The launch sequence ends with the icon, so that nothing of it is left for the GUI
    // thread to do once the icon is on screen.
    QTimer::singleShot(0, delegate, [this, delegate] {
        if (!m_quitRequested)
            delegate->applicationDidFinishLaunching();
    });
    const int result = QApplication::exec();
    DisplayConnectionWatch::uninstall();
    return result;
}

void InkovaraApp::quitWhenRunning()
{
    // Events may be handled before the main loop runs, when quit() and exit() do nothing.
    if (QThread::currentThread()->loopLevel() == 0) {
        m_quitRequested = true;
        return;
    }
    // exit(), not quit(): no open window can refuse it.
    QCoreApplication::exit(0);
}
