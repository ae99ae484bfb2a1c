#include "platform/Bundle.h"

#include "platform/BuildInfo.h"
#include "platform/StringTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>

#include <mutex>

// Tables found and codes without one; the files do not change while the app runs.
struct Bundle::TableCache {
    std::mutex mutex;
    QHash<QString, std::shared_ptr<StringTable>> tables;
};

namespace {

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Two or three letters, then any number of "-" and one to eight letters or digits.
// By hand: this runs at start, where a regular expression would load its engine for it alone.
bool isLanguageTag(const QString& code)
{
    const QList<QStringView> parts = QStringView(code).split(u'-');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QStringView part = parts.at(i);
        const qsizetype min = i == 0 ? 2 : 1;
        const qsizetype max = i == 0 ? 3 : 8;
        if (part.size() < min || part.size() > max)
            return false;
        for (QChar c : part) {
            if (!isAsciiLetter(c) && !(i > 0 && c >= u'0' && c <= u'9'))
                return false;
        }
    }
    return true;
}

std::unique_ptr<Bundle>& mainBundle()
{
    static std::unique_ptr<Bundle> instance;
    return instance;
}

QString findDataDirectory()
{
    // Installed next to the executable's prefix, else the build tree's copy.
    const QString installed
        = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/inkovara"));
    if (QFileInfo(installed).isDir())
        return QDir(installed).canonicalPath();
    if (QFileInfo(QStringLiteral(INKOVARA_BUILD_DATA_DIR)).isDir())
        return QStringLiteral(INKOVARA_BUILD_DATA_DIR);
    return QStringLiteral(INKOVARA_INSTALL_DATA_DIR);
}

} // namespace

Bundle& Bundle::main()
{
    if (!mainBundle()) {
        QVariantMap info { { InfoKey::shortVersion, QStringLiteral(INKOVARA_VERSION) },
            { InfoKey::version, QStringLiteral(INKOVARA_BUILD_NUMBER) } };
        mainBundle() = std::make_unique<Bundle>(findDataDirectory(), info);
    }
    return *mainBundle();
}

void Bundle::setMainForTesting(std::unique_ptr<Bundle> bundle)
{
    mainBundle() = std::move(bundle);
}

Bundle::Bundle(QString directory, std::optional<QVariantMap> infoDictionary)
    : m_directory(std::move(directory))
    , m_info(std::move(infoDictionary))
    , m_tables(std::make_shared<TableCache>())
{
}

QString Bundle::directory() const
{
    return m_directory;
}

std::optional<QString> Bundle::pathForResource(const QString& name, const QString& type) const
{
    const QString path = QDir(m_directory).filePath(type.isEmpty() ? name : name + QLatin1Char('.') + type);
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    return path;
}

bool Bundle::hasInfoDictionary() const
{
    return m_info.has_value();
}

std::optional<QVariant> Bundle::infoValue(const QString& key) const
{
    if (!m_info || !m_info->contains(key))
        return std::nullopt;
    return m_info->value(key);
}

std::shared_ptr<StringTable> Bundle::stringTable(const QString& languageCode) const
{
    // A stored code is outside input: only a language tag may name a file, so nothing
    // outside the translations folder is ever opened.
    if (!isLanguageTag(languageCode))
        return nullptr;
    std::lock_guard lock(m_tables->mutex);
    const auto cached = m_tables->tables.constFind(languageCode);
    if (cached != m_tables->tables.cend())
        return *cached;
    auto table = StringTable::load(
        QDir(m_directory).filePath(QStringLiteral("translations/") + languageCode + QStringLiteral(".qm")));
    m_tables->tables.insert(languageCode, table);
    return table;
}

QString Bundle::tableCodeForLanguages(const QStringList& uiLanguages) const
{
    // "de-DE" tries de-DE, then de; "zh-Hant-TW" tries zh-Hant-TW, zh-Hant, zh.
    // Norwegian Bokmål's table is named after the macrolanguage.
    for (const QString& language : uiLanguages) {
        QStringList parts = language.split(QLatin1Char('-'));
        if (parts.first() == QLatin1String("nb"))
            parts.first() = QStringLiteral("no");
        while (!parts.isEmpty()) {
            const QString code = parts.join(QLatin1Char('-'));
            if (stringTable(code))
                return code;
            parts.removeLast();
        }
    }
    return QStringLiteral("en");
}

std::shared_ptr<StringTable> Bundle::systemLanguageTable() const
{
    return stringTable(tableCodeForLanguages(QLocale::system().uiLanguages()));
}

QString Bundle::localizedString(const QString& key, const QString& comment) const
{
    Q_UNUSED(comment)
    if (auto table = systemLanguageTable())
        return table->lookup(key).value_or(key);
    return key;
}
