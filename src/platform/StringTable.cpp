/*
 * Wraps one loaded QTranslator. load checks that the file exists and loads before handing out a
 * shared table, and lookup translates a key under the single fixed context.
 */
#include "platform/StringTable.h"

#include <QFileInfo>
#include <QTranslator>

std::shared_ptr<StringTable> StringTable::load(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return nullptr;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(path))
        return nullptr;
    return std::make_shared<StringTable>(std::move(translator));
}

StringTable::StringTable(std::unique_ptr<QTranslator> translator)
    : m_translator(std::move(translator))
{
}

StringTable::~StringTable() = default;

std::optional<QString> StringTable::lookup(const QString& key) const
{
    const QByteArray utf8 = key.toUtf8();
    const QString text = m_translator->translate(context, utf8.constData());
    // Qt returns an empty string for a missing entry, so an empty translation also counts as
    // missing.
    if (text.isEmpty())
        return std::nullopt;
    return text;
}
