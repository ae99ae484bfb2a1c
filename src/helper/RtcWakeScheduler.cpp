#include "helper/RtcWakeScheduler.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace {

// The pending alarm, when the file holds one.
std::optional<qint64> readAlarm(const QString& path, int* error)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        *error = -errno;
        return std::nullopt;
    }
    char buffer[64] = {};
    const ssize_t count = ::read(fd, buffer, sizeof buffer - 1);
    ::close(fd);
    if (count < 0) {
        *error = -errno;
        return std::nullopt;
    }
    bool ok = false;
    const qint64 value = QByteArray(buffer, count).trimmed().toLongLong(&ok);
    if (!ok || value <= 0)
        return std::nullopt;
    return value;
}

} // namespace

RtcWakeScheduler::RtcWakeScheduler(QString path)
    : m_path(std::move(path))
{
}

void RtcWakeScheduler::schedule(const QDateTime& instant, uint, std::function<void(int code)> done)
{
    // Whole seconds, rounded down: waking a fraction early is harmless.
    const qint64 wanted = instant.toSecsSinceEpoch();
    int error = 0;
    const std::optional<qint64> pending = readAlarm(m_path, &error);
    if (error) {
        done(error);
        return;
    }
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    if (pending && *pending > now && *pending <= wanted) {
        done(0);
        return;
    }
    // The RTC refuses a new alarm while one is set: clear it first.
    error = write(0);
    if (!error)
        error = write(wanted);
    done(error);
}

int RtcWakeScheduler::write(qint64 value) const
{
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        return -errno;
    const QByteArray text = QByteArray::number(value) + '\n';
    const ssize_t written = ::write(fd, text.constData(), static_cast<size_t>(text.size()));
    const int writeError = written < 0 ? -errno : (written != text.size() ? -EIO : 0);
    const int closeError = ::close(fd) < 0 ? -errno : 0;
    return writeError ? writeError : closeError;
}
