#pragma once

#include <QString>

#include <optional>

// Where the app's modules (pdf.so, cups.so) are found: beside the app (its build tree
// too), then at the install prefix; never in a folder that only existed where the
// package was built, never relative to the working directory. The app's folder is read
// once, as the process starts: an upgrade may replace the executable while it runs. A
// module is only handed out when nobody but root and this process's user can change it
// or a folder above it. Safe on any thread.
class ModuleLocation {
public:
    // The module's file, or nothing with `error` naming the folders looked in, or why
    // the module found there is refused.
    static std::optional<QString> find(const QString& fileName, QString* error);
    // The running executable as the process started (its name even after a replacement);
    // empty when it cannot be told.
    static QString executablePath();
    // The folder the running executable was started from; empty when it cannot be told.
    static QString executableFolder();
    // Tests look in this one folder instead; an empty name brings back the usual ones.
    static void setFolderForTesting(const QString& folder);
};
