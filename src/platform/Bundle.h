#pragma once

#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>

class StringTable;

// The application's bundle: the data folder with its resources (installed at
// share/inkovara, or the build tree's copy when the app runs from there), the
// information dictionary (version and build) and one string table per language
// code (translations/<code>.qm).
class Bundle {
public:
    static Bundle& main();
    // Tests point the main bundle at another folder or information dictionary.
    static void setMainForTesting(std::unique_ptr<Bundle> bundle);

    // infoDictionary: nothing for a bundle without one.
    Bundle(QString directory, std::optional<QVariantMap> infoDictionary);

    QString directory() const;

    // "<directory>/<name>.<type>" when that file exists.
    std::optional<QString> pathForResource(const QString& name, const QString& type) const;

    bool hasInfoDictionary() const;
    std::optional<QVariant> infoValue(const QString& key) const;

    // The string table of a language code ("de", "zh-Hans"), when the bundle has one.
    // Each table is read once and kept.
    std::shared_ptr<StringTable> stringTable(const QString& languageCode) const;
    // The table of the system's preferred language, else English.
    std::shared_ptr<StringTable> systemLanguageTable() const;
    // The code of the first table that serves one of these BCP 47 names, most preferred
    // first ("pt-BR" -> pt, "zh-Hant-TW" -> zh-Hant, "nb-NO" -> no); "en" when none does.
    QString tableCodeForLanguages(const QStringList& uiLanguages) const;
    // The system-language lookup: the translation, or the key itself.
    QString localizedString(const QString& key, const QString& comment = {}) const;

private:
    struct TableCache;

    QString m_directory;
    std::optional<QVariantMap> m_info;
    std::shared_ptr<TableCache> m_tables;
};

namespace InfoKey {
inline const QString shortVersion = QStringLiteral("CFBundleShortVersionString");
inline const QString version = QStringLiteral("CFBundleVersion");
} // namespace InfoKey
