#include "app/InkovaraApp.h"
#include "app/TerminationSignals.h"

#include <QApplication>

int main(int argc, char** argv)
{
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
