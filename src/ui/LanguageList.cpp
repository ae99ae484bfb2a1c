/*
 * Holds the fixed table of interface languages, each a code with the language's own name and
 * sorted by code, and a case-insensitive substring search over that table. languages() builds the
 * table once and returns a reference to it. filtered() walks that same table, so its results keep
 * the table's order.
 */
#include "ui/LanguageList.h"

const QList<LanguageList::Language>& LanguageList::languages()
{
    // A function-local static is built on the first call, its initialisation is guarded by the
    // language, and it lives until exit, so the returned reference never dangles. The two Chinese
    // codes carry a mixed-case script part, and filtered lower-cases codes as well as names before
    // matching.
    static const QList<Language> list {
        { QStringLiteral("ar"), QStringLiteral("العربية") },
        { QStringLiteral("bg"), QStringLiteral("Български") },
        { QStringLiteral("bn"), QStringLiteral("বাংলা") },
        { QStringLiteral("ca"), QStringLiteral("Català") },
        { QStringLiteral("cs"), QStringLiteral("Čeština") },
        { QStringLiteral("da"), QStringLiteral("Dansk") },
        { QStringLiteral("de"), QStringLiteral("Deutsch") },
        { QStringLiteral("el"), QStringLiteral("Ελληνικά") },
        { QStringLiteral("en"), QStringLiteral("English") },
        { QStringLiteral("es"), QStringLiteral("Español") },
        { QStringLiteral("et"), QStringLiteral("Eesti") },
        { QStringLiteral("fa"), QStringLiteral("فارسی") },
        { QStringLiteral("fi"), QStringLiteral("Suomi") },
        { QStringLiteral("fo"), QStringLiteral("Føroyskt") },
        { QStringLiteral("fr"), QStringLiteral("Français") },
        { QStringLiteral("hi"), QStringLiteral("हिन्दी") },
        { QStringLiteral("hr"), QStringLiteral("Hrvatski") },
        { QStringLiteral("hu"), QStringLiteral("Magyar") },
        { QStringLiteral("id"), QStringLiteral("Bahasa Indonesia") },
        { QStringLiteral("is"), QStringLiteral("Íslenska") },
        { QStringLiteral("it"), QStringLiteral("Italiano") },
        { QStringLiteral("ja"), QStringLiteral("日本語") },
        { QStringLiteral("jv"), QStringLiteral("Basa Jawa") },
        { QStringLiteral("ka"), QStringLiteral("ქართული") },
        { QStringLiteral("kl"), QStringLiteral("Kalaallisut") },
        { QStringLiteral("ko"), QStringLiteral("한국어") },
        { QStringLiteral("lb"), QStringLiteral("Lëtzebuergesch") },
        { QStringLiteral("lt"), QStringLiteral("Lietuvių") },
        { QStringLiteral("lv"), QStringLiteral("Latviešu") },
        { QStringLiteral("mr"), QStringLiteral("मराठी") },
        { QStringLiteral("ms"), QStringLiteral("Bahasa Melayu") },
        { QStringLiteral("nl"), QStringLiteral("Nederlands") },
        { QStringLiteral("no"), QStringLiteral("Norsk") },
        { QStringLiteral("pa"), QStringLiteral("ਪੰਜਾਬੀ") },
        { QStringLiteral("pl"), QStringLiteral("Polski") },
        { QStringLiteral("pt"), QStringLiteral("Português") },
        { QStringLiteral("ro"), QStringLiteral("Română") },
        { QStringLiteral("ru"), QStringLiteral("Русский") },
        { QStringLiteral("sk"), QStringLiteral("Slovenčina") },
        { QStringLiteral("sl"), QStringLiteral("Slovenščina") },
        { QStringLiteral("sv"), QStringLiteral("Svenska") },
        { QStringLiteral("te"), QStringLiteral("తెలుగు") },
        { QStringLiteral("tg"), QStringLiteral("Тоҷикӣ") },
        { QStringLiteral("th"), QStringLiteral("ไทย") },
        { QStringLiteral("tr"), QStringLiteral("Türkçe") },
        { QStringLiteral("uk"), QStringLiteral("Українська") },
        { QStringLiteral("ur"), QStringLiteral("اردو") },
        { QStringLiteral("vi"), QStringLiteral("Tiếng Việt") },
        { QStringLiteral("zh-Hans"), QStringLiteral("简体中文") },
        { QStringLiteral("zh-Hant"), QStringLiteral("繁體中文") },
    };
    return list;
}

QList<LanguageList::Language> LanguageList::filtered(const QString& searchText)
{
    // Only a truly empty text returns everything. A text of spaces is searched as typed, so " "
    // finds just the four names that contain a space: Bahasa Indonesia, Basa Jawa, Bahasa Melayu
    // and Tiếng Việt.
    if (searchText.isEmpty())
        return languages();
    const QString needle = searchText.toLower();
    QList<Language> result;
    for (const Language& language : languages()) {
        // The name is tried first, then the code, and a language is appended at most once. For
        // "DE" the needle is "de", found in deutsch, in nederlands and in the code de, giving
        // Deutsch then Nederlands. "hans" matches only through the code zh-hans. When nothing
        // matches, the result is empty.
        if (language.name.toLower().contains(needle) || language.code.toLower().contains(needle))
            result.append(language);
    }
    return result;
}
