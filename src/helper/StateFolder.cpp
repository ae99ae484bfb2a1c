/*
 * Implements the state folder with plain POSIX calls. open() must succeed before use: it creates
 * or checks the folder and removes half-written temp files. write() goes through a uniquely named
 * temp file renamed over the target. Lock takes an exclusive flock on a "lock" file so that
 * read-modify-write sequences from several processes run one after another.
 */
#include "helper/StateFolder.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 maxFileSize = 1 << 20;
const QString tempPrefix = QStringLiteral(".new-");

} // namespace

StateFolder::Lock::Lock(const StateFolder& folder)
{
    m_fd = ::open(QFile::encodeName(folder.filePath(QStringLiteral("lock"))).constData(),
        O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_fd >= 0) {
        // flock waits for the lock, and a signal that interrupts the wait only retries it. If the
        // lock file cannot be opened, m_fd stays -1 and no lock is held.
        while (::flock(m_fd, LOCK_EX) < 0 && errno == EINTR) { }
    }
}

StateFolder::Lock::~Lock()
{
    if (m_fd >= 0)
        ::close(m_fd); // releases the lock
}

StateFolder::StateFolder(QString path)
    : m_path(std::move(path))
{
}

bool StateFolder::open(QString* error)
{
    const QByteArray path = QFile::encodeName(m_path);
    if (::mkdir(path.constData(), 0700) < 0 && errno != EEXIST) {
        *error = QStringLiteral("Cannot create the state folder %1: %2")
                     .arg(m_path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    struct stat info { };
    // lstat is used rather than stat, so a symbolic link in the folder's place is not followed:
    // S_ISDIR fails and the link is refused.
    if (::lstat(path.constData(), &info) < 0) {
        *error = QStringLiteral("Cannot read the state folder %1: %2")
                     .arg(m_path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    // Whoever else could write here could set the bounds the helper keeps.
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() || (info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        *error = QStringLiteral(
            "The state folder %1 is refused: it must be a folder of this user that no one else can write")
                     .arg(m_path);
        return false;
    }
    // Temp files of a helper killed while writing.
    const QStringList leftovers
        = QDir(m_path).entryList({ tempPrefix + QLatin1Char('*') }, QDir::Files | QDir::Hidden | QDir::System);
    // QDir::Hidden is needed because the temp names start with a dot.
    for (const QString& name : leftovers)
        QFile::remove(filePath(name));
    return true;
}

QString StateFolder::filePath(const QString& name) const
{
    return m_path + QLatin1Char('/') + name;
}

QJsonObject StateFolder::read(const QString& name) const
{
    const int fd = ::open(QFile::encodeName(filePath(name)).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return {};
    QByteArray content;
    char buffer[4096];
    ssize_t count = 0;
    // Reading stops once content passes 1 MiB, and the file then counts as empty, as it does after
    // a read error. JSON that is invalid or not an object also gives an empty object.
    while ((count = ::read(fd, buffer, sizeof buffer)) > 0 && content.size() <= maxFileSize)
        content.append(buffer, count);
    ::close(fd);
    if (count < 0 || content.size() > maxFileSize)
        return {};
    return QJsonDocument::fromJson(content).object();
}

bool StateFolder::write(const QString& name, const QJsonObject& content) const
{
    const QString temp
        = filePath(tempPrefix + name + QLatin1Char('-') + QString::number(QRandomGenerator::system()->generate(), 16));
    const QByteArray tempPath = QFile::encodeName(temp);
    // O_EXCL together with the random suffix refuses an existing file or link at the temp name
    // instead of writing through it.
    const int fd = ::open(tempPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    const QByteArray bytes = QJsonDocument(content).toJson(QJsonDocument::Compact) + '\n';
    qsizetype done = 0;
    // Short writes continue from where they stopped. A write of zero bytes ends the loop and fails
    // the whole write.
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            break;
        done += written;
    }
    // /run is memory: no fsync is needed for the rename to show the whole file.
    const bool ok = ::close(fd) == 0 && done == bytes.size()
        && ::rename(tempPath.constData(), QFile::encodeName(filePath(name)).constData()) == 0;
    if (!ok)
        ::unlink(tempPath.constData());
    return ok;
}

qint64 StateFolder::monotonicMs()
{
    timespec now {};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    // Example: 12 s and 345,678,901 ns give 12345 ms. CLOCK_BOOTTIME also counts time spent
    // suspended.
    return static_cast<qint64>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}
