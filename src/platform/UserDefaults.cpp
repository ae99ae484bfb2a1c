#include "platform/UserDefaults.h"

#include "platform/Console.h"
#include "platform/PrivateFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
bool setAsideLink(const QString& path)
{
    if (!PrivateFile::isSymlink(path))
        return false;
    const QFileInfo info(path);
    const QString aside = info.dir().filePath(info.completeBaseName() + QStringLiteral(".backup.conf"));
    QString error;
    if (PrivateFile::setAside(path, aside, &error))
        Console::print(QStringLiteral("The settings file ") + path
            + QStringLiteral(" was a symbolic link; it is not followed and was set aside as ") + aside);
    else
        Console::print(QStringLiteral("The settings file ") + path
            + QStringLiteral(" is a symbolic link that cannot be set aside: ") + error);
    return true;
}

QString standardPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("morvane/Inkovara.conf"));
}

// Before QSettings reads the file, which it does as it is made.
QString checkedPath(const QString& path)
{
    setAsideLink(path);
    return path;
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
    : m_settings(std::make_unique<QSettings>(checkedPath(filePath), QSettings::IniFormat))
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
    // A link planted while the app runs: the values held here go to a file of our own.
    if (setAsideLink(m_settings->fileName())) {
        const QStringList keys = m_settings->allKeys();
        QVariantMap values;
        for (const QString& key : keys)
            values.insert(key, m_settings->value(key));
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            m_settings->setValue(it.key(), it.value());
    }
    preparePrivateFile(m_settings->fileName());
    m_settings->sync();
    PrivateFile::narrowToOwnerOnly(m_settings->fileName());
}
