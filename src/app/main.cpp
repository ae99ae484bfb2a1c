#include "app/AppDelegate.h"
#include "app/HelperInstallerStep.h"
#include "app/InkovaraApp.h"
#include "app/SingleInstance.h"
#include "app/TerminationSignals.h"
#include "app/UpgradeRestarter.h"
#include "platform/UserDefaults.h"
#include "ui/popup/Popover.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A later start asks for the popover; it may come before the launch sequence made it.
void showPopover(AppDelegate* delegate, int attemptsLeft = 50)
{
    Popover* popover = delegate->popover();
    if (!popover) {
        if (attemptsLeft > 0)
            QTimer::singleShot(100, delegate, [delegate, attemptsLeft] { showPopover(delegate, attemptsLeft - 1); });
        return;
    }
    if (!popover->isShown())
        delegate->togglePopover();
}

} // namespace

int main(int argc, char** argv)
{
    // A running app asks a replaced executable to prove it starts, before it runs it.
    if (argc == 2 && std::strcmp(argv[1], UpgradeRestarter::checkOption) == 0)
        return UpgradeRestarter::answerCheck();

    // Run as root through pkexec, without a display.
    if (HelperInstallerStep::isInvocation(argc, argv))
        return HelperInstallerStep::run(argc, argv);

    // From here on a logout's signal ends the app through the termination steps, even
    // when it comes before the event loop runs.
    TerminationSignals::catchSignals();

    // Everything the app creates is the user's alone, whatever the session's umask.
    ::umask(077);

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Inkovara"));
    QApplication::setOrganizationName(QStringLiteral("morvane"));
    // A tray app: closing the popover or a sheet must not end it.
    QApplication::setQuitOnLastWindowClosed(false);

    // A second start (autostart plus the menu) would print twice and overwrite the log.
    SingleInstance instance;
    switch (instance.claim()) {
    case SingleInstance::Role::primary:
        break;
    case SingleInstance::Role::handedOver:
        return 0;
    case SingleInstance::Role::unanswered:
        return 1;
    }

    InkovaraApp app;
    AppDelegate* delegate = app.appDelegate();
    TerminationSignals terminationSignals;
    QObject::connect(
        &terminationSignals, &TerminationSignals::received, &application, [&app] { app.quitWhenRunning(); });
    QObject::connect(&instance, &SingleInstance::activationRequested, delegate, [delegate] { showPopover(delegate); });
    app.run();
    // The work is on disk. A font reader held up by a stale font cache would hold up the
    // teardown too, or lose the font database under it: end without the teardown.
    if (delegate->isReadingFonts()) {
        delegate->leaveHelperConnection();
        UserDefaults::standard().flush();
        std::fflush(nullptr);
        ::_exit(0);
    }
    // What the teardown may still change is written as the store ends; the rest is there.
    UserDefaults::standard().flush();
    return 0;
}
