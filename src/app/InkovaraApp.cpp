#include "app/InkovaraApp.h"

#include "app/AppDelegate.h"

#include <QApplication>
#include <QGuiApplication>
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
    // The icon first, sent to the display server at once; the launch sequence follows
    // as soon as the event loop runs.
    delegate->showStatusItemEarly();
    QGuiApplication::sync();
    QTimer::singleShot(0, delegate, &AppDelegate::applicationDidFinishLaunching);
    return QApplication::exec();
}
