/*
 * Parses the arguments, logging the error and exiting with 2 when they are rejected. Then starts
 * the helper tool, exiting with 1 on failure, and runs the Qt event loop.
 */
#include "helper/HelperLog.h"
#include "helper/HelperTool.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QString error;
    const std::optional<HelperTool::Options> options = HelperTool::parseArguments(application.arguments(), &error);
    if (!options) {
        HelperLog::log(error);
        return 2;
    }
    HelperTool tool(*options);
    if (!tool.start())
        return 1;
    return QCoreApplication::exec();
}
