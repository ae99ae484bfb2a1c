#include "printlog/LogManager.h"

#include "localization/LocalizationManager.h"
#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/MainQueue.h"
#include "platform/PrivateFile.h"
#include "platform/StringFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QPointer>
#include <QStandardPaths>

#include <algorithm>
#include <limits>
#include <malloc.h>

namespace {

bool& dataFolderUnavailable()
{
    static bool unavailable = false;
    return unavailable;
}

void printLocalized(const QString& line)
{
    Console::print(LocalizationManager::shared().localizedString(line));
}

QString userInfoMessage(const Notification& notification, const QString& fallback)
{
    const QVariant value = notification.userInfo.value(QStringLiteral("message"));
    return value.typeId() == QMetaType::QString ? value.toString() : fallback;
}

const QByteArray emptyLog = QByteArrayLiteral("[]");

} // namespace

void LogManager::setDataFolderUnavailableForTesting(bool unavailable)
{
    dataFolderUnavailable() = unavailable;
}

LogManager::LogManager(QObject* parent)
    : QObject(parent)
{
    const QString base
        = dataFolderUnavailable() ? QString() : QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    auto folderFailure = [](const QString& reason) {
        const QString format = LocalizationManager::shared().localizedString(
            QStringLiteral("Unable to create application directory: %@"));
        Console::print(StringFormat::format(format, { reason }));
    };
    if (base.isEmpty()) {
        // Nowhere to keep the file: the log still works, in memory, for this run.
        folderFailure(QStringLiteral("no user data folder"));
    } else {
        const QString folder = QDir(base).filePath(QStringLiteral("Inkovara"));
        QString error;
        if (!PrivateFile::makeFolder(folder, &error))
            folderFailure(error);
        m_logFilePath = QDir(folder).filePath(QStringLiteral("print_logs.json"));
        // Saves cut short by a kill leave their temporary files behind.
        const QStringList leftovers
            = PrivateFile::removeLeftoverTemporaryFiles(folder, QStringLiteral("print_logs.json"))
            + PrivateFile::removeLeftoverTemporaryFiles(folder, QStringLiteral("print_logs.backup.json"));
        if (!leftovers.isEmpty())
            Console::print(QStringLiteral("Removed temporary files left by an interrupted save: ")
                + leftovers.join(QStringLiteral(", ")));
        validateLogFile();
        loadLogs();
        m_writer = std::make_unique<LogWriter>(this, m_logFilePath, backupFilePath(), m_keepingDamagedFile,
            [this](const LogWriter::Outcome& outcome) { saved(outcome); });
    }

    if (!m_logs.isEmpty()) {
        const qint64 largest
            = std::max_element(m_logs.cbegin(), m_logs.cend(), [](const PrintLog& a, const PrintLog& b) {
                  return a.id < b.id;
              })->id;
        if (largest == std::numeric_limits<qint64>::max()) {
            switchToFreeIds();
            advanceToFreeId();
        } else {
            m_nextId = largest + 1;
        }
    }

    auto& center = NotificationCenter::defaultCenter();
    center.addObserver(NotificationName::printResult, this, [this](const Notification& n) { handlePrintResult(n); });
    center.addObserver(
        NotificationName::scheduleAdjusted, this, [this](const Notification& n) { handleScheduleAdjusted(n); });
    center.addObserver(
        NotificationName::pdfFileNotFound, this, [this](const Notification& n) { handlePDFFileNotFound(n); });
}

LogManager::~LogManager()
{
    flush();
}

void LogManager::flush()
{
    while (!m_queuedLogs.isEmpty())
        addLog(m_queuedLogs.takeFirst());
    if (m_writer)
        m_writer->flush();
}

QString LogManager::backupFilePath() const
{
    const QFileInfo info(m_logFilePath);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".backup.json"));
}

bool LogManager::backUpDamagedFile(const QByteArray& data, mode_t mode, QString* error)
{
    // Written like the log itself, so a crash never leaves a half-copied backup
    // next to an already emptied log.
    if (!PrivateFile::writeAtomically(backupFilePath(), data, mode & 0600, error)) {
        m_keepingDamagedFile = true;
        return false;
    }
    m_keepingDamagedFile = false;
    return true;
}

void LogManager::validateLogFile()
{
    QString error;
    auto recover = [this](const QString& reason) {
        Console::print(QStringLiteral("Error checking log file: ") + reason);
        QString writeError;
        if (PrivateFile::writeAtomically(m_logFilePath, emptyLog, 0600, &writeError, true))
            printLocalized(QStringLiteral("Successfully recreated log file"));
        else
            Console::print(QStringLiteral("Failed to recreate log file: ") + writeError);
    };

    if (!QFileInfo::exists(m_logFilePath) && !PrivateFile::isSymlink(m_logFilePath)) {
        printLocalized(QStringLiteral("Log file does not exist, creating new log file"));
        if (PrivateFile::writeAtomically(m_logFilePath, emptyLog, 0600, &error, true))
            printLocalized(QStringLiteral("Successfully created new log file"));
        else
            Console::print(QStringLiteral("Failed to create log file: ") + error);
        return;
    }

    PrivateFile::Error readError;
    mode_t mode = 0600;
    const auto data = PrivateFile::read(m_logFilePath, &readError, &mode);
    if (!data) {
        // A link planted in place of the log is never followed: it is set aside
        // as the backup and the log starts afresh.
        if (readError.symlink && !PrivateFile::setAside(m_logFilePath, backupFilePath(), &error)) {
            Console::print(QStringLiteral("Error checking log file: ") + error);
            m_keepingDamagedFile = true;
            return;
        }
        recover(readError.description);
        return;
    }

    if (data->isEmpty()) {
        printLocalized(QStringLiteral("Log file is empty, reinitializing"));
        if (!PrivateFile::writeAtomically(m_logFilePath, emptyLog, 0600, &error, true))
            recover(error);
        return;
    }

    QJsonParseError parseError;
    QJsonDocument document = QJsonDocument::fromJson(*data, &parseError);
    if (parseError.error == QJsonParseError::NoError) {
        printLocalized(QStringLiteral("Log file is valid"));
        // Parsed once: the load decodes this document instead of reading the file again.
        m_checked = CheckedFile { *data, mode, std::move(document) };
        return;
    }

    Console::print(
        QStringLiteral("Log file JSON format is invalid, trying to backup and recreate: ") + parseError.errorString());
    if (!backUpDamagedFile(*data, mode, &error)) {
        // The damaged file stays as it is until it can be set aside.
        Console::print(QStringLiteral("Error checking log file: ") + error);
        return;
    }
    printLocalized(QStringLiteral("Original log file backed up to: ") + backupFilePath());
    if (!PrivateFile::writeAtomically(m_logFilePath, emptyLog, 0600, &error, true)) {
        recover(error);
        return;
    }
    printLocalized(QStringLiteral("Successfully recreated log file"));
}

void LogManager::loadLogs()
{
    QString error;
    auto fail = [this](const QString& reason) {
        printLocalized(QStringLiteral("Failed to load logs: ") + reason);
        m_logs.clear();
    };

    if (m_keepingDamagedFile) {
        fail(QStringLiteral("the damaged log file could not be backed up; the log is kept in memory"));
        return;
    }
    mode_t mode = 0600;
    std::optional<QByteArray> data;
    QJsonDocument document;
    if (m_checked) {
        data = std::move(m_checked->data);
        mode = m_checked->mode;
        document = std::move(m_checked->document);
        m_checked.reset();
    } else {
        PrivateFile::Error readError;
        data = PrivateFile::read(m_logFilePath, &readError, &mode);
        if (!data) {
            fail(readError.description);
            return;
        }
    }
    printLocalized(QStringLiteral("Read log data: %1 bytes").arg(data->size()));

    QString decodeError;
    std::optional<QList<PrintLog>> decoded
        = document.isNull() ? PrintLog::decodeList(*data, &decodeError) : PrintLog::decodeList(document, &decodeError);
    document = QJsonDocument();
    if (decoded) {
        m_logs = std::move(*decoded);
        data.reset();
        decoded.reset();
        // The parse's garbage is many megabytes for a long log: give it back now.
        ::malloc_trim(0);
        printLocalized(QStringLiteral("Successfully loaded %1 logs").arg(m_logs.size()));
        return;
    }

    printLocalized(QStringLiteral("Failed to decode logs, trying to recreate log file: ") + decodeError);
    if (!backUpDamagedFile(*data, mode, &error)) {
        fail(error);
        return;
    }
    if (!PrivateFile::writeAtomically(m_logFilePath, emptyLog, 0600, &error, true)) {
        fail(error);
        return;
    }
    m_logs.clear();
}

void LogManager::saveLogs()
{
    if (!m_writer) {
        // No folder for the file (said once at start-up): the record lives in memory.
        saved(LogWriter::Outcome { m_logs.size(), std::nullopt });
        return;
    }
    m_writer->save(m_logs);
}

void LogManager::saved(const LogWriter::Outcome& outcome)
{
    if (outcome.error)
        printLocalized(QStringLiteral("Failed to save logs: ") + *outcome.error);
    printLocalized(QStringLiteral("Current log count: %1").arg(outcome.count));
}

qint64 LogManager::takeNextId()
{
    const qint64 id = m_nextId;
    if (!m_idsExhausted && id < std::numeric_limits<qint64>::max()) {
        ++m_nextId;
        return id;
    }
    if (!m_idsExhausted)
        switchToFreeIds();
    m_usedIds.insert(id);
    advanceToFreeId();
    return id;
}

void LogManager::switchToFreeIds()
{
    m_idsExhausted = true;
    for (const PrintLog& log : std::as_const(m_logs))
        m_usedIds.insert(log.id);
    m_nextId = 1;
}

void LogManager::advanceToFreeId()
{
    while (m_usedIds.contains(m_nextId))
        m_nextId = m_nextId == std::numeric_limits<qint64>::max() ? std::numeric_limits<qint64>::min() : m_nextId + 1;
}

void LogManager::queueAddLog(const PrintLog& log)
{
    // Each queued call adds the oldest waiting record; flush() may have added it already.
    m_queuedLogs.append(log);
    // Tests make and drop managers; a queued addition must not outlive its manager.
    QPointer<LogManager> self(this);
    MainQueue::async([self] {
        if (self && !self->m_queuedLogs.isEmpty())
            self->addLog(self->m_queuedLogs.takeFirst());
    });
}

PrintLog LogManager::makeLog(const QString& message)
{
    PrintLog log;
    log.id = takeNextId();
    log.timestamp = Clock::now().toUTC();
    log.message = message;
    return log;
}

void LogManager::handlePrintResult(const Notification& notification)
{
    const QString message = notification.object.typeId() == QMetaType::QString ? notification.object.toString()
                                                                               : QStringLiteral("Print test page");
    printLocalized(QStringLiteral("Received print result notification: ") + message);
    const PrintLog log = makeLog(message);
    printLocalized(QStringLiteral("Created log: ") + log.debugDescription());
    queueAddLog(log);
}

void LogManager::handleScheduleAdjusted(const Notification& notification)
{
    printLocalized(QStringLiteral("Received schedule adjusted notification"));
    const PrintLog log = makeLog(userInfoMessage(notification, QStringLiteral("Schedule adjusted")));
    printLocalized(QStringLiteral("Created schedule adjustment log: ") + log.debugDescription());
    queueAddLog(log);
}

void LogManager::handlePDFFileNotFound(const Notification& notification)
{
    printLocalized(QStringLiteral("Received PDF file not found notification"));
    const PrintLog log
        = makeLog(userInfoMessage(notification, QStringLiteral("Custom PDF file not found, using default test page")));
    printLocalized(QStringLiteral("Created PDF file not found log: ") + log.debugDescription());
    queueAddLog(log);
}

void LogManager::addLog(const PrintLog& log)
{
    m_logs.prepend(log);
    Q_EMIT logsChanged();
    // The count line follows the save's outcome, as it did when saving was synchronous.
    saveLogs();
}
