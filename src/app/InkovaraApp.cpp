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
    QTimer::singleShot(0, delegate, &AppDelegate::applicationDidFinishLaunching);
    return QApplication::exec();
}
