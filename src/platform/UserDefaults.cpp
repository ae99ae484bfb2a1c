#include "platform/UserDefaults.h"

#include "platform/Console.h"
#include "platform/MainQueue.h"
#include "platform/PrivateFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The settings file is made 0600 in a 0700 folder before the first write, whatever
// the umask; the writer keeps an existing file's mode when it replaces it.
void preparePrivateFile(const QString& path)
{
    QString error;
    if (!PrivateFile::makeFolder(QFileInfo(path).absolutePath(), &error))
        return; // the write fails and QSettings reports it
    const int fd
        = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::fchmod(fd, 0600);
        ::close(fd);
    }
    PrivateFile::narrowToOwnerOnly(path);
}

// A symbolic link planted at the settings path is never read or written through: it
// is set aside ("<name>.backup.conf") and the settings go on in a file of their own.
// True when a link was there.
bool setAsideLink(const QString& path, void (*print)(const QString&) = Console::print)
{
    if (!PrivateFile::isSymlink(path))
        return false;
    const QFileInfo info(path);
    const QString aside = info.dir().filePath(info.completeBaseName() + QStringLiteral(".backup.conf"));
    QString error;
    if (PrivateFile::setAside(path, aside, &error))
        print(QStringLiteral("The settings file ") + path
            + QStringLiteral(" was a symbolic link; it is not followed and was set aside as ") + aside);
    else
        print(QStringLiteral("The settings file ") + path
            + QStringLiteral(" is a symbolic link that cannot be set aside: ") + error);
    return true;
}

// From the writing thread: the line goes out on the main thread, between the others.
void printOnMainQueue(const QString& line)
{
    if (QCoreApplication::instance())
        MainQueue::async([line] { Console::print(line); });
    else
        Console::print(line);
}

QString standardPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("morvane/Inkovara.conf"));
}

QVariantMap load(const QString& path)
{
    // Reading writes nothing: this store has no changes of its own to sync.
    const QSettings settings(path, QSettings::IniFormat);
    QVariantMap values;
    const QStringList keys = settings.allKeys();
    for (const QString& key : keys)
        values.insert(key, settings.value(key));
    return values;
}

// A key and the keys below it, as QSettings removes them.
void removeKey(QVariantMap& values, const QString& key)
{
    values.remove(key);
    const QString prefix = key + QLatin1Char('/');
    for (auto it = values.begin(); it != values.end();)
        it = it.key().startsWith(prefix) ? values.erase(it) : std::next(it);
}

} // namespace

UserDefaults& UserDefaults::standard()
{
    static UserDefaults instance;
    return instance;
}

UserDefaults::UserDefaults()
    : UserDefaults(standardPath())
{
}

UserDefaults::UserDefaults(const QString& filePath)
    : m_path(filePath)
{
    // Before the file is read: nothing is read through a planted link.
    setAsideLink(m_path);
    m_values = load(m_path);
    m_written = m_values;
}

UserDefaults::~UserDefaults()
{
    if (!m_thread.joinable())
        return;
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

bool UserDefaults::contains(const QString& key) const
{
    std::lock_guard lock(m_valuesMutex);
    return m_values.contains(key);
}

QVariant UserDefaults::object(const QString& key) const
{
    std::lock_guard lock(m_valuesMutex);
    return m_values.value(key);
}

bool UserDefaults::boolValue(const QString& key) const
{
    const QVariant value = object(key);
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    // The ini file gives Booleans back as text.
    if (value.typeId() == QMetaType::QString)
        return value.toString() == QLatin1String("true") || value.toString() == QLatin1String("1");
    if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong)
        return value.toLongLong() != 0;
    return false;
}

std::optional<QDateTime> UserDefaults::date(const QString& key) const
{
    const QVariant value = object(key);
    if (value.typeId() != QMetaType::QDateTime)
        return std::nullopt;
    const QDateTime moment = value.toDateTime();
    if (!moment.isValid())
        return std::nullopt;
    return moment;
}

std::optional<QByteArray> UserDefaults::data(const QString& key) const
{
    const QVariant value = object(key);
    if (value.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    return value.toByteArray();
}

std::optional<QString> UserDefaults::string(const QString& key) const
{
    const QVariant value = object(key);
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

void UserDefaults::setBool(const QString& key, bool value)
{
    write(key, value);
}

void UserDefaults::setDate(const QString& key, const QDateTime& value)
{
    write(key, value.toUTC());
}

void UserDefaults::setData(const QString& key, const QByteArray& value)
{
    write(key, value);
}

void UserDefaults::setString(const QString& key, const QString& value)
{
    write(key, value);
}

void UserDefaults::setObject(const QString& key, const QVariant& value)
{
    write(key, value);
}

void UserDefaults::remove(const QString& key)
{
    {
        std::lock_guard lock(m_valuesMutex);
        removeKey(m_values, key);
    }
    enqueue({ Change::Kind::remove, key, {} });
}

void UserDefaults::clear()
{
    {
        std::lock_guard lock(m_valuesMutex);
        m_values.clear();
    }
    enqueue({ Change::Kind::clear, {}, {} });
}

QString UserDefaults::fileName() const
{
    return m_path;
}

void UserDefaults::whenWritten(std::function<void()> step)
{
    // Counted from here, so that the end of the process runs it too.
    MainQueue::expect();
    {
        std::lock_guard lock(m_mutex);
        if (m_done < m_asked) {
            m_waiting.emplace_back(m_asked, std::move(step));
            return;
        }
    }
    MainQueue::async(std::move(step));
    MainQueue::fulfil();
}

void UserDefaults::flush()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_done >= m_asked; });
}

void UserDefaults::write(const QString& key, const QVariant& value)
{
    {
        std::lock_guard lock(m_valuesMutex);
        m_values.insert(key, value);
    }
    enqueue({ Change::Kind::set, key, value });
}

void UserDefaults::enqueue(Change change)
{
    {
        std::lock_guard lock(m_mutex);
        m_pending.push_back(std::move(change));
        ++m_asked;
        if (!m_thread.joinable())
            m_thread = std::thread([this] { run(); });
    }
    m_changed.notify_all();
}

void UserDefaults::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return !m_pending.empty() || m_stopping; });
        if (m_pending.empty())
            return; // stopping, and everything asked for is written
        // A burst is written at once, in the order it was made.
        std::vector<Change> changes;
        changes.swap(m_pending);
        const quint64 asked = m_asked;
        lock.unlock();

        writeFile(changes);

        lock.lock();
        m_done = asked;
        std::vector<std::function<void()>> ready;
        for (auto it = m_waiting.begin(); it != m_waiting.end();) {
            if (it->first <= m_done) {
                ready.push_back(std::move(it->second));
                it = m_waiting.erase(it);
            } else {
                ++it;
            }
        }
        m_changed.notify_all();
        lock.unlock();
        for (auto& step : ready) {
            // Past the end of the application nothing is left to run it.
            if (QCoreApplication::instance())
                MainQueue::async(std::move(step));
            MainQueue::fulfil();
        }
        lock.lock();
    }
}

void UserDefaults::writeFile(const std::vector<Change>& changes)
{
    // A link planted while the app runs: the values written so far go to a file of our own.
    const bool linkSetAside = setAsideLink(m_path, printOnMainQueue);
    preparePrivateFile(m_path);
    {
        QSettings settings(m_path, QSettings::IniFormat);
        if (linkSetAside) {
            for (auto it = m_written.cbegin(); it != m_written.cend(); ++it)
                settings.setValue(it.key(), it.value());
        }
        for (const Change& change : changes) {
            switch (change.kind) {
            case Change::Kind::set:
                settings.setValue(change.key, change.value);
                m_written.insert(change.key, change.value);
                break;
            case Change::Kind::remove:
                settings.remove(change.key);
                removeKey(m_written, change.key);
                break;
            case Change::Kind::clear:
                settings.clear();
                m_written.clear();
                break;
            }
        }
        // Replaces the file atomically: a crash leaves the old file or the new one.
        settings.sync();
    }
    PrivateFile::narrowToOwnerOnly(m_path);
}
