#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

#include <sys/types.h>

// Files only the user can touch: folders are made 0700 and files 0600 whatever the
// umask, and a symbolic link planted where one of our files belongs is never
// followed (reads and writes fail on it with "symlink" set, so the caller can set
// it aside).
namespace PrivateFile {

struct Error {
    QString description;
    bool symlink = false; // the path is a symbolic link
};

// Creates the folder and any missing parents 0700; an existing folder of ours is
// narrowed to 0700. False with the reason when it cannot be had.
bool makeFolder(const QString& path, QString* error);

// The whole file, read without following a link at the path. `mode` (when given)
// receives its permission bits.
std::optional<QByteArray> read(const QString& path, Error* error, mode_t* mode = nullptr);

// Writes bytes to path through a synced temporary file in the same folder that is
// renamed over it, so a reader sees the old file or the new one, never half of one.
// The result has `mode`, whatever the umask. A link at the path is replaced,
// never followed. With `likeExisting`, an existing file that we may not write is
// left alone (the write fails) and a narrower mode the user gave it is kept.
bool writeAtomically(
    const QString& path, const QByteArray& bytes, mode_t mode, QString* error, bool likeExisting = false);

// Appends one chunk to the file (created 0600), without following a link at the path.
bool append(const QString& path, const QByteArray& bytes, Error* error);

// Moves whatever is at path (a link stays a link) to asidePath, replacing it.
bool setAside(const QString& path, const QString& asidePath, QString* error);

bool isSymlink(const QString& path);

// Removes the temporary files that a writer of `fileName` killed mid-save left in
// the folder (".<fileName>.inkovara-tmp.XXXXXX", a name only writeAtomically
// makes); returns their names.
QStringList removeLeftoverTemporaryFiles(const QString& folder, const QString& fileName);

// Brings an existing file of ours down to 0600 (a link is left alone).
void narrowToOwnerOnly(const QString& path);

} // namespace PrivateFile
