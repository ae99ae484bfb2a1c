#pragma once

#include "support/TestEnvironment.h"
#include "support/VirtualDisplay.h"

#include <QApplication>
#include <QTest>

// A test main for tests on a virtual display with a tray: the X server starts first and
// outlives the application object that talks to it. TestClass is made with the display.
template <typename TestClass> int execOnVirtualDisplay(int argc, char** argv)
{
    TestEnvironment::instance();
    VirtualDisplay display;
    if (!display.isReady()) {
        qCritical("virtual display: %s", qPrintable(display.errorString()));
        return 1;
    }
    display.exportToProcess();
    int result = 0;
    {
        QApplication app(argc, argv);
        QApplication::setApplicationName(QStringLiteral("Inkovara"));
        QApplication::setOrganizationName(QStringLiteral("morvane"));
        QApplication::setQuitOnLastWindowClosed(false);
        TestClass test(display);
        result = QTest::qExec(&test, argc, argv);
    }
    return result;
}
