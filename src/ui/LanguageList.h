#pragma once

#include <QList>
#include <QString>

// The interface languages the application offers, each under its own name in its own
// script, and the language sheet's search over them.
namespace LanguageList {

struct Language {
    QString code; // the name of the language's string table
    QString name; // shown as is, never translated

    bool operator==(const Language& other) const = default;
};

// All 50, in list order.
const QList<Language>& languages();

// Every language, in list order, when searchText is empty; otherwise those whose
// lower-cased name, or else lower-cased code, contains the lower-cased search text.
// The search text is not trimmed.
QList<Language> filtered(const QString& searchText);

} // namespace LanguageList
