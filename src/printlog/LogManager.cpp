/*
 * Keeps the app's list of print records, newest first, and sends each change to a LogWriter that
 * loads and saves the JSON file on its own thread. Print-result, schedule and missing-PDF
 * notifications are stamped with a time when they arrive. They are held back until the file has
 * loaded, then become records with increasing ids and are added through the main queue. Counters
 * of records asked for and saves settled let callers wait until everything asked for has reached
 * the disk. With no data folder the list lives in memory only.
 */
#include "printlog/LogManager.h"

#include "localization/LocalizationManager.h"
#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/MainQueue.h"
#include "platform/PrivateFile.h"
#include "platform/StringFormat.h"
#include "platform/UserDefaults.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// A test switch: when set, later managers treat the data folder as absent and keep their records
// in memory.
bool& dataFolderUnavailable()
{
    static bool unavailable = false;
    return unavailable;
}

void printLocalized(const QString& line)
{
    Console::print(LocalizationManager::shared().localizedString(line));
}

// Takes the notification's "message" only when it holds a string; any other type, or no entry,
// gives the fallback.
QString userInfoMessage(const Notification& notification, const QString& fallback)
{
    const QVariant value = notification.userInfo.value(QStringLiteral("message"));
    return value.typeId() == QMetaType::QString ? value.toString() : fallback;
}

} // namespace

void LogManager::setDataFolderUnavailableForTesting(bool unavailable)
{
    dataFolderUnavailable() = unavailable;
}

LogManager::LogManager(QObject* parent, Loading loading)
    : QObject(parent)
{
    // An empty base means there is no folder, so this manager builds no writer and loads nothing.
    const QString base
        = dataFolderUnavailable() ? QString() : QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    auto folderFailure = [](const QString& reason) {
        const QString format = LocalizationManager::shared().localizedString(
            QStringLiteral("Unable to create application directory: %@"));
        Console::print(StringFormat::format(format, { reason }));
    };
    // The observers are registered before any early return, so an in-memory manager still records
    // notifications.
    auto& center = NotificationCenter::defaultCenter();
    center.addObserver(NotificationName::printResult, this,
        [this](const Notification& n) { whenLoaded(n, &LogManager::handlePrintResult); });
    center.addObserver(NotificationName::scheduleAdjusted, this,
        [this](const Notification& n) { whenLoaded(n, &LogManager::handleScheduleAdjusted); });
    center.addObserver(NotificationName::pdfFileNotFound, this,
        [this](const Notification& n) { whenLoaded(n, &LogManager::handlePDFFileNotFound); });

    if (base.isEmpty()) {
        // Nowhere to keep the file: the log still works, in memory, for this run.
        folderFailure(QStringLiteral("no user data folder"));
        m_loaded = true;
        return;
    }
    const QString folder = QDir(base).filePath(QStringLiteral("Inkovara"));
    QString error;
    // A failed folder is reported but not fatal; the writer is still made and its own load reports
    // what it cannot do.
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
    // A long log takes a while to parse: the writer thread reads it.
    m_writer = std::make_unique<LogWriter>(
        this, m_logFilePath, backupFilePath(), [this](LogFileLoader::Result&& result) { loaded(std::move(result)); },
        [this](const LogWriter::Outcome& outcome) { saved(outcome); });
    // Wait blocks the constructor until the writer has delivered the file's contents; otherwise
    // loaded() arrives later.
    if (loading == Loading::Wait)
        waitUntilLoaded();
}

void LogManager::waitUntilLoaded()
{
    // Has no effect once loaded or without a writer, so it is harmless to call repeatedly, for
    // example from flush().
    if (!m_loaded && m_writer)
        m_writer->waitForLoad();
}

void LogManager::loaded(LogFileLoader::Result&& result)
{
    // The loader ran off the main thread, so its lines are printed here. Only those marked
    // localized go through translation.
    for (const LogFileLoader::Line& line : std::as_const(result.lines)) {
        if (line.localized)
            printLocalized(line.text);
        else
            Console::print(line.text);
    }
    m_logs = std::move(result.logs);
    if (!m_logs.isEmpty()) {
        const auto newest = std::max_element(m_logs.cbegin(), m_logs.cend(),
            [](const PrintLog& a, const PrintLog& b) { return a.timestamp < b.timestamp; });
        // The newest moment is only ever raised, so one noted before the load finished is not
        // lowered by older file records.
        if (!m_newestMoment || *m_newestMoment < newest->timestamp)
            m_newestMoment = newest->timestamp;
        const qint64 largest
            = std::max_element(m_logs.cbegin(), m_logs.cend(), [](const PrintLog& a, const PrintLog& b) {
                  return a.id < b.id;
              })->id;
        // A file already holding the largest id leaves no room to count upward, so ids switch to
        // filling gaps. For example, with ids {1, 2, max}, the next id becomes 3.
        if (largest == std::numeric_limits<qint64>::max()) {
            switchToFreeIds();
            advanceToFreeId();
        } else {
            m_nextId = largest + 1;
        }
    }
    m_loaded = true;
    if (!m_logs.isEmpty())
        Q_EMIT logsChanged();
    // What came meanwhile now takes its ids after the file's and joins the list in order.
    const QList<std::function<void()>> waiting = std::exchange(m_waitingForLoad, {});
    for (const auto& handle : waiting)
        handle();
}

void LogManager::whenLoaded(
    const Notification& notification, void (LogManager::*handle)(const Notification&, const QDateTime&))
{
    // Each notification counts as one record asked for. whenWritten compares this count with the
    // saves settled in saved().
    ++m_asked;
    QDateTime at = Clock::now().toUTC();
    // A valid timestamp in the notification wins over the clock; either way the record keeps its
    // arrival time, even when it is held back until the load.
    const QVariant given = notification.userInfo.value(timestampKey);
    if (given.typeId() == QMetaType::QDateTime && given.toDateTime().isValid())
        at = given.toDateTime().toUTC();
    if (m_loaded) {
        (this->*handle)(notification, at);
        return;
    }
    m_waitingForLoad.append([this, notification, handle, at] { (this->*handle)(notification, at); });
}

LogManager::~LogManager()
{
    flush();
}

void LogManager::flush()
{
    // Records still queued are added at once, in order, and then the writer is flushed. The
    // destructor relies on this so no queued record is lost.
    waitUntilLoaded();
    while (!m_queuedLogs.isEmpty())
        addLog(m_queuedLogs.takeFirst());
    if (m_writer)
        m_writer->flush();
}

QString LogManager::backupFilePath() const
{
    const QFileInfo info(m_logFilePath);
    // completeBaseName drops only the last suffix, so "print_logs.json" gives
    // "print_logs.backup.json".
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".backup.json"));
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
    // Waiters are released in order while their target is at most the saves settled so far, and
    // each one learns whether this latest save succeeded.
    ++m_settled;
    while (!m_writtenWaiters.isEmpty() && m_writtenWaiters.first().target <= m_settled) {
        const WrittenWaiter waiter = m_writtenWaiters.takeFirst();
        waiter.done(!outcome.error.has_value());
    }
}

void LogManager::afterLoad(std::function<void()> done)
{
    if (m_loaded) {
        done();
        return;
    }
    m_waitingForLoad.append(std::move(done));
}

void LogManager::whenWritten(std::function<void(bool written)> done)
{
    if (m_settled >= m_asked) {
        // Nothing asked for is still on its way to the disk.
        MainQueue::async([done = std::move(done)] { done(true); });
        return;
    }
    m_writtenWaiters.append(WrittenWaiter { m_asked, std::move(done) });
}

bool LogManager::holdsRecord(const QString& message, const QDateTime& at) const
{
    // The match is to the millisecond and on the exact message text.
    const qint64 msecs = at.toMSecsSinceEpoch();
    return std::any_of(m_logs.cbegin(), m_logs.cend(),
        [&](const PrintLog& log) { return log.timestamp.toMSecsSinceEpoch() == msecs && log.message == message; });
}

void LogManager::noteRecordedMoment(const QDateTime& at)
{
    // An invalid time is ignored. Otherwise the in-memory and stored newest moments only move
    // forward.
    if (!at.isValid())
        return;
    if (!m_newestMoment || *m_newestMoment < at)
        m_newestMoment = at;
    UserDefaults& defaults = UserDefaults::standard();
    const auto stored = defaults.date(DefaultsKey::newestRecordedMoment);
    if (!stored || *stored < at)
        defaults.setDate(DefaultsKey::newestRecordedMoment, at);
}

qint64 LogManager::takeNextId()
{
    const qint64 id = m_nextId;
    // Ids normally count upward. The largest value itself is still handed out, and after that ids
    // come from the free-id path.
    if (!m_idsExhausted && id < std::numeric_limits<qint64>::max()) {
        ++m_nextId;
        return id;
    }
    if (!m_idsExhausted)
        switchToFreeIds();
    // In free-id mode, each id handed out is added to the used set before the next free one is
    // sought.
    m_usedIds.insert(id);
    advanceToFreeId();
    return id;
}

void LogManager::switchToFreeIds()
{
    m_idsExhausted = true;
    for (const PrintLog& log : std::as_const(m_logs))
        m_usedIds.insert(log.id);
    // The search restarts at 1 and counts on past any id an existing record holds.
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
    // Each posted call takes the oldest waiting record, so records are added in arrival order. If
    // flush() has already drained the queue, the call does nothing.
    MainQueue::async([self] {
        if (self && !self->m_queuedLogs.isEmpty())
            self->addLog(self->m_queuedLogs.takeFirst());
    });
}

PrintLog LogManager::makeLog(const QString& message, const QDateTime& at)
{
    PrintLog log;
    log.id = takeNextId();
    log.timestamp = at;
    noteRecordedMoment(at);
    log.message = message;
    return log;
}

void LogManager::handlePrintResult(const Notification& notification, const QDateTime& at)
{
    // The notification's object is the message when it is a string; otherwise a generic text is
    // used.
    const QString message = notification.object.typeId() == QMetaType::QString ? notification.object.toString()
                                                                               : QStringLiteral("Print test page");
    printLocalized(QStringLiteral("Received print result notification: ") + message);
    const PrintLog log = makeLog(message, at);
    printLocalized(QStringLiteral("Created log: ") + log.debugDescription());
    queueAddLog(log);
}

void LogManager::handleScheduleAdjusted(const Notification& notification, const QDateTime& at)
{
    printLocalized(QStringLiteral("Received schedule adjusted notification"));
    const PrintLog log = makeLog(userInfoMessage(notification, QStringLiteral("Schedule adjusted")), at);
    printLocalized(QStringLiteral("Created schedule adjustment log: ") + log.debugDescription());
    queueAddLog(log);
}

void LogManager::handlePDFFileNotFound(const Notification& notification, const QDateTime& at)
{
    printLocalized(QStringLiteral("Received PDF file not found notification"));
    const PrintLog log = makeLog(
        userInfoMessage(notification, QStringLiteral("Custom PDF file not found, using default test page")), at);
    printLocalized(QStringLiteral("Created PDF file not found log: ") + log.debugDescription());
    queueAddLog(log);
}

void LogManager::addLog(const PrintLog& log)
{
    // Prepending keeps the newest record first, matching the front room the loader reserves.
    m_logs.prepend(log);
    Q_EMIT logsChanged();
    // The count line follows the save's outcome, as it did when saving was synchronous.
    saveLogs();
}
