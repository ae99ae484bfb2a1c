#include "printlog/LogManager.h"

#include "localization/LocalizationManager.h"
#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/MainQueue.h"
#include "platform/StringFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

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

std::optional<QByteArray> readWholeFile(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return std::nullopt;
    }
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *error = file.errorString();
        return std::nullopt;
    }
    return data;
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
        std::error_code code;
        std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), code);
        if (code)
            folderFailure(QString::fromLocal8Bit(code.message()));
        m_logFilePath = QDir(folder).filePath(QStringLiteral("print_logs.json"));
        validateLogFile();
        loadLogs();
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

LogManager::~LogManager() = default;

QString LogManager::backupFilePath() const
{
    const QFileInfo info(m_logFilePath);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".backup.json"));
}

bool LogManager::writeAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    // The data must be on disk before the rename makes it the file, or a crash
    // could leave a renamed but empty file.
    if (::fsync(file.handle()) != 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    // Make the rename itself durable.
    const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

void LogManager::validateLogFile()
{
    QString error;
    auto recover = [this](const QString& reason) {
        Console::print(QStringLiteral("Error checking log file: ") + reason);
        QString writeError;
        if (writeAtomically(m_logFilePath, emptyLog, &writeError))
            printLocalized(QStringLiteral("Successfully recreated log file"));
        else
            Console::print(QStringLiteral("Failed to recreate log file: ") + writeError);
    };

    if (!QFileInfo::exists(m_logFilePath)) {
        printLocalized(QStringLiteral("Log file does not exist, creating new log file"));
        if (writeAtomically(m_logFilePath, emptyLog, &error))
            printLocalized(QStringLiteral("Successfully created new log file"));
        else
            Console::print(QStringLiteral("Failed to create log file: ") + error);
        return;
    }

    const auto data = readWholeFile(m_logFilePath, &error);
    if (!data) {
        recover(error);
        return;
    }

    if (data->isEmpty()) {
        printLocalized(QStringLiteral("Log file is empty, reinitializing"));
        if (!writeAtomically(m_logFilePath, emptyLog, &error))
            recover(error);
        return;
    }

    QJsonParseError parseError;
    QJsonDocument::fromJson(*data, &parseError);
    if (parseError.error == QJsonParseError::NoError) {
        printLocalized(QStringLiteral("Log file is valid"));
        return;
    }

    Console::print(
        QStringLiteral("Log file JSON format is invalid, trying to backup and recreate: ") + parseError.errorString());
    // The backup is written like the log itself, so a crash never leaves a
    // half-copied backup next to an already emptied log.
    const QString backup = backupFilePath();
    if (!writeAtomically(backup, *data, &error)) {
        recover(error);
        return;
    }
    printLocalized(QStringLiteral("Original log file backed up to: ") + backup);
    if (!writeAtomically(m_logFilePath, emptyLog, &error)) {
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

    const auto data = readWholeFile(m_logFilePath, &error);
    if (!data) {
        fail(error);
        return;
    }
    printLocalized(QStringLiteral("Read log data: %1 bytes").arg(data->size()));

    QString decodeError;
    if (auto decoded = PrintLog::decodeList(*data, &decodeError)) {
        m_logs = std::move(*decoded);
        printLocalized(QStringLiteral("Successfully loaded %1 logs").arg(m_logs.size()));
        return;
    }

    printLocalized(QStringLiteral("Failed to decode logs, trying to recreate log file: ") + decodeError);
    if (!writeAtomically(backupFilePath(), *data, &error)) {
        fail(error);
        return;
    }
    if (!writeAtomically(m_logFilePath, emptyLog, &error)) {
        fail(error);
        return;
    }
    m_logs.clear();
}

bool LogManager::saveLogs()
{
    if (m_logFilePath.isEmpty())
        return false; // no folder for the file: said once at start-up
    QString error;
    if (!writeAtomically(m_logFilePath, PrintLog::encodeList(m_logs), &error)) {
        printLocalized(QStringLiteral("Failed to save logs: ") + error);
        return false;
    }
    return true;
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
    // Tests make and drop managers; a queued addition must not outlive its manager.
    QPointer<LogManager> self(this);
    MainQueue::async([self, log] {
        if (self)
            self->addLog(log);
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
    saveLogs();
    printLocalized(QStringLiteral("Current log count: %1").arg(m_logs.size()));
}
