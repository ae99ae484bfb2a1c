#pragma once

#include <QString>

#include <optional>

// Where the app's modules (pdf.so, cups.so) are found: beside the app (its build tree
// too), then at the install prefix; never in a folder that only existed where the
// package was built. Safe on any thread.
class ModuleLocation {
public:
    // The module's file, or nothing with `error` naming the folders looked in.
    static std::optional<QString> find(const QString& fileName, QString* error);
    // Tests look in this one folder instead; an empty name brings back the usual ones.
    static void setFolderForTesting(const QString& folder);
};
