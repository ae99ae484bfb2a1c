/*
 * Keeps the in-app language code in a singleton made on first use. The code starts from the system
 * locale or the stored choice, and each lookup asks the bundle for that code's table.
 */
#include "localization/LocalizationManager.h"

#include "platform/Bundle.h"
#include "platform/NotificationCenter.h"
#include "platform/StringTable.h"
#include "platform/UserDefaults.h"

#include <QLocale>

LocalizationManager& LocalizationManager::shared()
{
    static LocalizationManager instance;
    return instance;
}

LocalizationManager::LocalizationManager()
{
    reloadForTesting();
}

void LocalizationManager::reloadForTesting()
{
    const QString code = QLocale::languageToCode(QLocale::system().language());
    // Only the bare language is taken, e.g. "de" without a region. The C locale or an unnamed
    // language gives "en", and a stored choice overrides both.
    m_currentLanguage = (code.isEmpty() || QLocale::system().language() == QLocale::C) ? QStringLiteral("en") : code;
    if (auto stored = UserDefaults::standard().string(DefaultsKey::userSelectedLanguage))
        m_currentLanguage = *stored;
}

QString LocalizationManager::currentLanguage() const
{
    return m_currentLanguage;
}

void LocalizationManager::setCurrentLanguage(const QString& code)
{
    // Changes only the code in memory: nothing is stored and no notification is posted.
    m_currentLanguage = code;
}

void LocalizationManager::setLanguage(const QString& code)
{
    m_currentLanguage = code;
    UserDefaults::standard().setString(DefaultsKey::userSelectedLanguage, code);
    NotificationCenter::defaultCenter().post(NotificationName::languageChanged);
}

QString LocalizationManager::localizedString(const QString& key, const QString& comment) const
{
    // With no table for the code, e.g. a malformed one, the system-language lookup answers
    // instead.
    if (auto table = Bundle::main().stringTable(m_currentLanguage))
        return table->lookup(key).value_or(key);
    return Bundle::main().localizedString(key, comment);
}

bool LocalizationManager::isRightToLeft() const
{
    if (!Bundle::main().stringTable(m_currentLanguage))
        return false;
    return QLocale(m_currentLanguage).textDirection() == Qt::RightToLeft;
}
