#include "app/HelperInstallerStep.h"
#include "app/InkovaraApp.h"
#include "app/TerminationSignals.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Run as root through pkexec, without a display.
    if (HelperInstallerStep::isInvocation(argc, argv))
        return HelperInstallerStep::run(argc, argv);

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Inkovara"));
    QApplication::setOrganizationName(QStringLiteral("morvane"));
    // A tray app: closing the popover or a sheet must not end it.
    QApplication::setQuitOnLastWindowClosed(false);

    TerminationSignals terminationSignals;
    QObject::connect(
        &terminationSignals, &TerminationSignals::received, &application, [] { QCoreApplication::quit(); });

    InkovaraApp app;
    app.run();
    return 0;
}
