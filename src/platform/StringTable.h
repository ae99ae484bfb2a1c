#pragma once

#include <QString>

#include <memory>
#include <optional>

class QTranslator;

// One language's compiled string table (a Qt .qm file): English key in, translation out.
class StringTable {
public:
    // Nothing when the file is missing or does not load.
    static std::shared_ptr<StringTable> load(const QString& path);

    explicit StringTable(std::unique_ptr<QTranslator> translator);
    ~StringTable();

    // Nothing when the table has no entry for the key.
    std::optional<QString> lookup(const QString& key) const;

    // Every table uses this one context.
    static constexpr const char* context = "Inkovara";

private:
    std::unique_ptr<QTranslator> m_translator;
};
