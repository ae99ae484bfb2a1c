#include "platform/UserDefaults.h"

#include "platform/PrivateFile.h"

#include <QFile>
#include <QFileInfo>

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

} // namespace

UserDefaults& UserDefaults::standard()
{
    static UserDefaults instance;
    return instance;
}

UserDefaults::UserDefaults()
    : m_settings(std::make_unique<QSettings>(
        QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("morvane"), QStringLiteral("Inkovara")))
{
}

UserDefaults::UserDefaults(const QString& filePath)
    : m_settings(std::make_unique<QSettings>(filePath, QSettings::IniFormat))
{
}

bool UserDefaults::contains(const QString& key) const
{
    return m_settings->contains(key);
}

QVariant UserDefaults::object(const QString& key) const
{
    return m_settings->value(key);
}

bool UserDefaults::boolValue(const QString& key) const
{
    const QVariant value = m_settings->value(key);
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
    const QVariant value = m_settings->value(key);
    if (value.typeId() != QMetaType::QDateTime)
        return std::nullopt;
    const QDateTime moment = value.toDateTime();
    if (!moment.isValid())
        return std::nullopt;
    return moment;
}

std::optional<QByteArray> UserDefaults::data(const QString& key) const
{
    const QVariant value = m_settings->value(key);
    if (value.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    return value.toByteArray();
}

std::optional<QString> UserDefaults::string(const QString& key) const
{
    const QVariant value = m_settings->value(key);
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
    m_settings->remove(key);
    sync();
}

void UserDefaults::clear()
{
    m_settings->clear();
    sync();
}

QString UserDefaults::fileName() const
{
    return m_settings->fileName();
}

void UserDefaults::write(const QString& key, const QVariant& value)
{
    m_settings->setValue(key, value);
    sync();
}

void UserDefaults::sync()
{
    preparePrivateFile(m_settings->fileName());
    m_settings->sync();
    PrivateFile::narrowToOwnerOnly(m_settings->fileName());
}
