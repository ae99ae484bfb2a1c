#include "printlog/LogFileLoader.h"

#include "platform/PrivateFile.h"

#include <QFileInfo>
#include <QJsonParseError>

#include <malloc.h>

namespace {

const QByteArray emptyLog = QByteArrayLiteral("[]");

} // namespace

LogFileLoader::LogFileLoader(const QString& path, const QString& backupPath)
    : m_path(path)
    , m_backupPath(backupPath)
{
}

LogFileLoader::Result LogFileLoader::load(const QString& path, const QString& backupPath)
{
    LogFileLoader loader(path, backupPath);
    loader.validate();
    loader.read();
    return std::move(loader.m_result);
}

bool LogFileLoader::backUpDamagedFile(const QByteArray& data, mode_t mode, QString* error)
{
    // Written like the log itself, so a crash never leaves a half-copied backup
    // next to an already emptied log; mode at most 0600, never more than the original's.
    if (!PrivateFile::writeAtomically(m_backupPath, data, mode & 0600, error)) {
        m_result.keepingDamagedFile = true;
        return false;
    }
    m_result.keepingDamagedFile = false;
    return true;
}

void LogFileLoader::validate()
{
    QString error;
    auto recover = [this](const QString& reason) {
        sayPlain(QStringLiteral("Error checking log file: ") + reason);
        QString writeError;
        if (PrivateFile::writeAtomically(m_path, emptyLog, 0600, &writeError, true))
            say(QStringLiteral("Successfully recreated log file"));
        else
            sayPlain(QStringLiteral("Failed to recreate log file: ") + writeError);
    };

    if (!QFileInfo::exists(m_path) && !PrivateFile::isSymlink(m_path)) {
        say(QStringLiteral("Log file does not exist, creating new log file"));
        if (PrivateFile::writeAtomically(m_path, emptyLog, 0600, &error, true))
            say(QStringLiteral("Successfully created new log file"));
        else
            sayPlain(QStringLiteral("Failed to create log file: ") + error);
        return;
    }

    PrivateFile::Error readError;
    mode_t mode = 0600;
    auto data = PrivateFile::read(m_path, &readError, &mode);
    if (!data) {
        // A link planted in place of the log is never followed: it is set aside
        // as the backup and the log starts afresh.
        if (readError.symlink && !PrivateFile::setAside(m_path, m_backupPath, &error)) {
            sayPlain(QStringLiteral("Error checking log file: ") + error);
            m_result.keepingDamagedFile = true;
            return;
        }
        recover(readError.description);
        return;
    }

    if (data->isEmpty()) {
        say(QStringLiteral("Log file is empty, reinitializing"));
        if (!PrivateFile::writeAtomically(m_path, emptyLog, 0600, &error, true))
            recover(error);
        return;
    }

    QJsonParseError parseError;
    QJsonDocument document = QJsonDocument::fromJson(*data, &parseError);
    if (parseError.error == QJsonParseError::NoError) {
        say(QStringLiteral("Log file is valid"));
        // Parsed once: the read decodes this document instead of reading the file again.
        m_data = std::move(*data);
        m_mode = mode;
        m_document = std::move(document);
        m_checked = true;
        return;
    }

    sayPlain(
        QStringLiteral("Log file JSON format is invalid, trying to backup and recreate: ") + parseError.errorString());
    if (!backUpDamagedFile(*data, mode, &error)) {
        // The damaged file stays as it is until it can be set aside.
        sayPlain(QStringLiteral("Error checking log file: ") + error);
        return;
    }
    say(QStringLiteral("Original log file backed up to: ") + m_backupPath);
    if (!PrivateFile::writeAtomically(m_path, emptyLog, 0600, &error, true)) {
        recover(error);
        return;
    }
    say(QStringLiteral("Successfully recreated log file"));
}

void LogFileLoader::read()
{
    QString error;
    auto fail = [this](const QString& reason) {
        say(QStringLiteral("Failed to load logs: ") + reason);
        m_result.logs.clear();
    };

    if (m_result.keepingDamagedFile) {
        fail(QStringLiteral("the damaged log file could not be backed up; the log is kept in memory"));
        return;
    }
    mode_t mode = m_mode;
    std::optional<QByteArray> data;
    QJsonDocument document;
    if (m_checked) {
        data = std::move(m_data);
        document = std::move(m_document);
    } else {
        PrivateFile::Error readError;
        data = PrivateFile::read(m_path, &readError, &mode);
        if (!data) {
            fail(readError.description);
            return;
        }
    }
    say(QStringLiteral("Read log data: %1 bytes").arg(data->size()));

    QString decodeError;
    std::optional<QList<PrintLog>> decoded
        = document.isNull() ? PrintLog::decodeList(*data, &decodeError) : PrintLog::decodeList(document, &decodeError);
    document = QJsonDocument();
    if (decoded) {
        m_result.logs = std::move(*decoded);
        data.reset();
        decoded.reset();
        // New records go to the front: room there, made now on this thread, spares the GUI
        // thread moving the whole list at the next addition. Its pages stay untouched until used.
        m_result.logs.prepend(PrintLog());
        m_result.logs.removeFirst();
        // The parse's garbage is many megabytes for a long log: give it back now.
        ::malloc_trim(0);
        say(QStringLiteral("Successfully loaded %1 logs").arg(m_result.logs.size()));
        return;
    }

    say(QStringLiteral("Failed to decode logs, trying to recreate log file: ") + decodeError);
    if (!backUpDamagedFile(*data, mode, &error)) {
        fail(error);
        return;
    }
    if (!PrivateFile::writeAtomically(m_path, emptyLog, 0600, &error, true)) {
        fail(error);
        return;
    }
    m_result.logs.clear();
}
