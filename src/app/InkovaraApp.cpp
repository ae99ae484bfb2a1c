#include "app/InkovaraApp.h"

#include "app/AppDelegate.h"

#include <QApplication>
#include <QTimer>

InkovaraApp::InkovaraApp()
    : m_appDelegate(std::make_unique<AppDelegate>())
{
}

InkovaraApp::~InkovaraApp() = default;

int InkovaraApp::run()
{
    AppDelegate* delegate = m_appDelegate.get();
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, delegate, &AppDelegate::applicationWillTerminate);
    // The launch sequence ends with the icon, so that nothing of it is left for the GUI
    // thread to do once the icon is on screen.
    QTimer::singleShot(0, delegate, &AppDelegate::applicationDidFinishLaunching);
    return QApplication::exec();
}
