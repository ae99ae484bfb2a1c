#pragma once

#include <QString>

// The install step the app runs as root through pkexec ("inkovara --install-helper
// [--target-root DIR]"): it copies the helper into the privileged folder, records
// the app's executable beside it (the only client the helper admits), writes the
// D-Bus service file, the bus policy and the systemd unit, then asks D-Bus (and
// systemd, where it runs) to reload. The helper's source and the recorded app are
// this program's own files, never taken from the command line. It is meant for
// development from a build tree: the helper root will run is copied from that tree
// and the app it admits stays there, so both must be changeable by no one but the
// user who asked (and root); otherwise the step refuses.
namespace HelperInstallerStep {

QString option();
QString targetRootOption();

// Whether these arguments ask for the install step.
bool isInvocation(int argc, char** argv);
// The step as a program: 0 on success, else 1 with the reason on standard error.
int run(int argc, char** argv);

struct Paths {
    QString targetRoot; // "/" for this machine
    QString helperSource;
    QString appExecutable;
    uint requestingUid = 0; // may own the files besides root
};
bool install(const Paths& paths, QString* error);

// The helper the build puts beside the app (build tree: <app dir>/helper/).
QString helperSourceFor(const QString& appExecutable);
// Where the step installs the helper (the self-install folder under the root).
QString installedHelperPath(const QString& targetRoot);
// Where a package or `cmake --install` puts it, and the app that goes with it.
QString packagedHelperPath(const QString& targetRoot);
QString packagedAppPath();
// Files of the installation, under the target root.
QString dbusServicePath(const QString& targetRoot);
QString dbusPolicyPath(const QString& targetRoot);
QString systemdUnitPath(const QString& targetRoot);

} // namespace HelperInstallerStep
