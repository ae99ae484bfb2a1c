#pragma once

#include <QString>

// The install step the app runs as root through pkexec ("inkovara --install-helper
// [--target-root DIR]"): it copies the helper into the privileged folder, records
// the app's executable beside it (the only client the helper admits), writes the
// D-Bus service file, the bus policy and the systemd unit, then asks D-Bus (and
// systemd, where it runs) to reload. The helper's source and the recorded app are
// this program's own files, never taken from the command line.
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
};
bool install(const Paths& paths, QString* error);

// The helper the build puts beside the app (build tree: <app dir>/helper/).
QString helperSourceFor(const QString& appExecutable);
QString installedHelperPath(const QString& targetRoot);
// Files of the installation, under the target root.
QString dbusServicePath(const QString& targetRoot);
QString dbusPolicyPath(const QString& targetRoot);
QString systemdUnitPath(const QString& targetRoot);

} // namespace HelperInstallerStep
