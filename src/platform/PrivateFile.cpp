/*
 * Wraps POSIX calls for files kept private to the user. Folders are made 0700 one component at a
 * time. Reads and appends open with O_NOFOLLOW, so a link at the path fails with ELOOP. Writes go
 * to a mkostemp temporary beside the target, which is synced and renamed over it. Temporary names
 * put a fixed mark between the target's name and mkostemp's suffix, which lets
 * removeLeftoverTemporaryFiles pick out exactly what an interrupted write left behind.
 */
#include "platform/PrivateFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString temporaryMark = QStringLiteral(".inkovara-tmp.");

QString lastError()
{
    // Must run right after the failing call, before anything else can change errno.
    return QString::fromLocal8Bit(std::strerror(errno));
}

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

// Writes all bytes, going on after short writes and signals.
bool writeAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // A short write moves the pointer so the next call resumes where the kernel stopped; for
        // example, 100 bytes written of 250 leaves 150.
        data += written;
        left -= written;
    }
    return true;
}

void syncFolder(const QString& folder)
{
    // Syncing the folder makes the rename itself durable; a failure here is ignored, since the new
    // file is already in place.
    const int fd = ::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

bool PrivateFile::makeFolder(const QString& path, QString* error)
{
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // Each missing component is made 0700; mkdir's mode is narrowed by the umask only.
    QString partial;
    for (const QString& part : absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        partial += QLatin1Char('/') + part;
        // An existing component counts as made; if the final one is not a folder, the check below
        // reports ENOTDIR.
        if (::mkdir(encoded(partial).constData(), 0700) != 0 && errno != EEXIST) {
            *error = lastError();
            return false;
        }
    }
    struct stat info { };
    if (::stat(encoded(absolute).constData(), &info) != 0) {
        *error = lastError();
        return false;
    }
    if (!S_ISDIR(info.st_mode)) {
        *error = QString::fromLocal8Bit(std::strerror(ENOTDIR));
        return false;
    }
    // Only a folder this user owns is narrowed, and chmod's result is ignored, so a folder that
    // cannot be narrowed still counts as had.
    if (info.st_uid == ::geteuid() && (info.st_mode & 07777) != 0700)
        ::chmod(encoded(absolute).constData(), 0700);
    return true;
}

std::optional<QByteArray> PrivateFile::read(const QString& path, Error* error, mode_t* mode)
{
    // O_NONBLOCK keeps open from hanging on a FIFO placed at the path; the fstat check then
    // rejects it.
    const int fd = ::open(encoded(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error->symlink = errno == ELOOP;
        error->description = error->symlink ? QStringLiteral("The file is a symbolic link.") : lastError();
        return std::nullopt;
    }
    struct stat info { };
    // If fstat fails, info stays zeroed, so the message falls through to the not-regular text.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error->description = S_ISDIR(info.st_mode) ? QString::fromLocal8Bit(std::strerror(EISDIR))
                                                   : QStringLiteral("The file is not a regular file.");
        ::close(fd);
        return std::nullopt;
    }
    if (mode)
        *mode = info.st_mode & 07777;
    QByteArray data;
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            error->description = lastError();
            ::close(fd);
            return std::nullopt;
        }
        if (count == 0)
            break;
        data.append(buffer, count);
    }
    ::close(fd);
    return data;
}

bool PrivateFile::writeAtomically(
    const QString& path, const QByteArray& bytes, mode_t mode, QString* error, bool likeExisting)
{
    const QFileInfo info(path);
    struct stat existing { };
    // lstat, not stat: a link at the path is not a regular file here, so it neither blocks the
    // write nor lends its target's mode.
    if (likeExisting && ::lstat(encoded(path).constData(), &existing) == 0 && S_ISREG(existing.st_mode)) {
        if (::access(encoded(path).constData(), W_OK) != 0) {
            *error = lastError();
            return false;
        }
        // Keeps the narrower of the two modes: asking for 0644 over an existing 0600 file gives
        // 0600.
        mode &= existing.st_mode;
    }
    // A name no user's own copy has: the only one removeLeftoverTemporaryFiles removes.
    QByteArray pattern = encoded(info.dir().filePath(QLatin1Char('.') + info.fileName() + temporaryMark)) + "XXXXXX";
    // mkostemp fills in the XXXXXX in place and creates the file exclusively, so no existing file
    // or link is ever reused as the temporary.
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        *error = lastError();
        return false;
    }
    const QByteArray temporary = pattern;
    auto fail = [&] {
        *error = lastError();
        ::close(fd);
        ::unlink(temporary.constData());
        return false;
    };
    // fchmod on the open descriptor sets the mode exactly, unaffected by the umask.
    if (::fchmod(fd, mode) != 0 || !writeAll(fd, bytes))
        return fail();
    // The data must be on disk before the rename makes it the file, or a crash
    // could leave a renamed but empty file.
    if (::fsync(fd) != 0)
        return fail();
    // A failed close can mean the data was not written, so the temporary is discarded rather than
    // renamed.
    if (::close(fd) != 0) {
        *error = lastError();
        ::unlink(temporary.constData());
        return false;
    }
    // rename replaces a link at the path itself, never its target.
    if (::rename(temporary.constData(), encoded(info.absoluteFilePath()).constData()) != 0) {
        *error = lastError();
        ::unlink(temporary.constData());
        return false;
    }
    syncFolder(info.absolutePath());
    return true;
}

bool PrivateFile::append(const QString& path, const QByteArray& bytes, Error* error)
{
    // O_CREAT with 0600 makes a new file private, and O_APPEND places each write at the file's
    // current end.
    const int fd
        = ::open(encoded(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0) {
        error->symlink = errno == ELOOP;
        error->description = error->symlink ? QStringLiteral("The file is a symbolic link.") : lastError();
        return false;
    }
    struct stat info { };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error->description = QStringLiteral("The file is not a regular file.");
        ::close(fd);
        return false;
    }
    // An existing file with wider bits is brought back to 0600; the fchmod result is ignored.
    if ((info.st_mode & 07777) != 0600)
        ::fchmod(fd, 0600);
    const bool written = writeAll(fd, bytes);
    if (!written)
        error->description = lastError();
    ::close(fd);
    return written;
}

bool PrivateFile::setAside(const QString& path, const QString& asidePath, QString* error)
{
    // rename cannot cross filesystems, so both paths have to lie on the same one.
    if (::rename(encoded(path).constData(), encoded(asidePath).constData()) != 0) {
        *error = lastError();
        return false;
    }
    return true;
}

bool PrivateFile::isSymlink(const QString& path)
{
    struct stat info { };
    return ::lstat(encoded(path).constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

QStringList PrivateFile::removeLeftoverTemporaryFiles(const QString& folder, const QString& fileName)
{
    // mkostemp's six characters (letters and digits) after the writer's own mark.
    const QString prefix = QStringLiteral(".") + fileName + temporaryMark;
    auto isLeftover = [&prefix](const QString& name) {
        // The name must be the prefix plus exactly six letters or digits: for "a.conf" that is
        // ".a.conf", the mark, then "Ab12Cd"; a longer tail or a user's own copy does not match.
        if (name.size() != prefix.size() + 6 || !name.startsWith(prefix))
            return false;
        return std::all_of(name.cbegin() + prefix.size(), name.cend(), [](QChar c) {
            return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
        });
    };
    QStringList removed;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (!isLeftover(name))
            continue;
        const QByteArray entry = encoded(dir.filePath(name));
        struct stat info { };
        // Only regular files this user owns are removed; a link or another user's file with a
        // matching name stays.
        if (::lstat(entry.constData(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid())
            continue;
        if (::unlink(entry.constData()) == 0)
            removed.append(name);
    }
    return removed;
}

void PrivateFile::narrowToOwnerOnly(const QString& path)
{
    // O_NOFOLLOW makes open fail on a link, so a link's target never has its mode changed.
    const int fd = ::open(encoded(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return;
    struct stat info { };
    // Clears the group and other bits while keeping the owner's: 0644 becomes 0600 and 0755
    // becomes 0700.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & 077) != 0)
        ::fchmod(fd, info.st_mode & 0700);
    ::close(fd);
}
