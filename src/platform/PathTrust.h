#pragma once

#include <QString>

// Whether anyone but root and one user can change a file: whoever can replace the file
// or a folder above it can put their own code where this process (or root) will run it.
class PathTrust {
public:
    // Empty when only root and `uid` can change `path` and the folders above it, along
    // the path as given and along the one its links lead to; else the reason.
    static QString changeableByOthers(const QString& path, uint uid);
};
