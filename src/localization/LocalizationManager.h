#pragma once

#include <QString>

// The in-app interface language, chosen independently of the system's. The choice is
// kept under "UserSelectedLanguage"; texts are looked up in that language's string
// table, or in the system-language table when the bundle has none for it.
class LocalizationManager {
public:
    static LocalizationManager& shared();

    QString currentLanguage() const;
    void setCurrentLanguage(const QString& code);

    // Stores the code and posts "languageChanged" before returning.
    void setLanguage(const QString& code);

    // The translation of key, or key itself. The comment is for translators only.
    QString localizedString(const QString& key, const QString& comment = {}) const;

    // Whether the texts shown in the in-app language read right to left (Arabic,
    // Persian, Urdu). A code without a table of its own reads left to right.
    bool isRightToLeft() const;

    // Reads the stored choice and the locale again (tests start from a clean slate).
    void reloadForTesting();

private:
    LocalizationManager();

    QString m_currentLanguage;
};
