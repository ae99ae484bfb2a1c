#pragma once

#include "support/TestEnvironment.h"

#include <QApplication>
#include <QTest>

// A test main for view tests: QApplication (offscreen in ctest) in a private environment.
#define INKOVARA_WIDGET_TEST_MAIN(TestClass)                                                                           \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        TestEnvironment::instance();                                                                                   \
        QApplication app(argc, argv);                                                                                  \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
