#include "printlog/LogWriter.h"

#include "platform/PrivateFile.h"
#include "platform/ThreadPriority.h"
#include "platform/UserDefaults.h"

#include <QFileInfo>
#include <QMetaObject>

#include <utility>

LogWriter::LogWriter(QObject* context, QString path, QString backupPath, LoadHandler loaded, OutcomeHandler handler)
    : m_context(context)
    , m_path(std::move(path))
    , m_backupPath(std::move(backupPath))
    , m_loadHandler(std::move(loaded))
    , m_handler(std::move(handler))
    , m_thread([this] { run(); })
{
}

LogWriter::~LogWriter()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
    deliver();
}

void LogWriter::save(const QList<PrintLog>& logs)
{
    {
        std::lock_guard lock(m_mutex);
        // The list is shared, not copied; the thread lets go of it once encoded.
        m_pending = logs;
        m_pendingCounts.push_back(logs.size());
    }
    m_changed.notify_all();
}

void LogWriter::waitForLoad()
{
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_loaded; });
    }
    deliver();
}

void LogWriter::flush()
{
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return !m_pending && !m_writing; });
    }
    deliver();
}

void LogWriter::run()
{
    ThreadPriority::lowerCurrentThread();
    LogFileLoader::Result loaded = LogFileLoader::load(m_path, m_backupPath);
    m_keepingDamagedFile = loaded.keepingDamagedFile;
    std::unique_lock lock(m_mutex);
    m_load = std::move(loaded);
    m_loaded = true;
    m_deliveryQueued = true;
    m_changed.notify_all();
    lock.unlock();
    QMetaObject::invokeMethod(
        m_context, [this] { deliver(); }, Qt::QueuedConnection);
    lock.lock();
    for (;;) {
        m_changed.wait(lock, [this] { return m_pending || m_stopping; });
        if (!m_pending)
            return; // stopping, and everything asked for is written
        QList<PrintLog> logs = std::move(*m_pending);
        m_pending.reset();
        std::deque<qsizetype> counts;
        counts.swap(m_pendingCounts);
        m_writing = true;
        lock.unlock();

        // What the settings hold about these records (a print's kept outcome) reaches the
        // disk first: a record on disk whose settings were lost would be logged again.
        UserDefaults::standard().flush();
        QByteArray bytes = PrintLog::encodeList(logs);
        logs = {}; // the main thread's next addition then needs no copy of the list
        const std::optional<QString> error = write(bytes);
        bytes = {};

        lock.lock();
        for (const qsizetype count : counts)
            m_outcomes.push_back(Outcome { count, error });
        m_writing = false;
        const bool post = !m_deliveryQueued;
        m_deliveryQueued = true;
        m_changed.notify_all();
        if (post) {
            lock.unlock();
            QMetaObject::invokeMethod(
                m_context, [this] { deliver(); }, Qt::QueuedConnection);
            lock.lock();
        }
    }
}

std::optional<QString> LogWriter::write(const QByteArray& bytes)
{
    QString error;
    if (m_keepingDamagedFile && !retryBackup(&error))
        return error;
    if (!PrivateFile::writeAtomically(m_path, bytes, 0600, &error, true))
        return error;
    return std::nullopt;
}

bool LogWriter::retryBackup(QString* error)
{
    PrivateFile::Error readError;
    mode_t mode = 0600;
    const auto data = PrivateFile::read(m_path, &readError, &mode);
    if (!data) {
        if (readError.symlink) {
            // A link in place of the log is set aside, never followed.
            m_keepingDamagedFile = !PrivateFile::setAside(m_path, m_backupPath, error);
            return !m_keepingDamagedFile;
        }
        if (!QFileInfo::exists(m_path)) {
            m_keepingDamagedFile = false; // removed by the user: nothing left to keep
            return true;
        }
        *error = readError.description;
        return false;
    }
    // Written like the log itself, so a crash never leaves a half-copied backup.
    if (!PrivateFile::writeAtomically(m_backupPath, *data, mode & 0600, error))
        return false;
    m_keepingDamagedFile = false;
    return true;
}

void LogWriter::deliver()
{
    std::optional<LogFileLoader::Result> load;
    std::deque<Outcome> outcomes;
    {
        std::lock_guard lock(m_mutex);
        load.swap(m_load);
        outcomes.swap(m_outcomes);
        m_deliveryQueued = false;
    }
    if (load)
        m_loadHandler(std::move(*load));
    for (const Outcome& outcome : outcomes)
        m_handler(outcome);
}
