#pragma once

#include "platform/StringTable.h"

#include <QFile>
#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

// The string tables as the translators' source files (.ts) hold them, for tests that
// check what the app will read.
namespace TranslationSource {

struct Message {
    QString source;
    QString translation;
};

inline QString tablePath(const QString& code)
{
    return QStringLiteral(INKOVARA_SOURCE_DIR "/resources/translations/") + code + QStringLiteral(".ts");
}

// The messages in file order. error names what is wrong: an unreadable file, a context
// other than the app's one, an unfinished or vanished entry, a source given twice.
inline QList<Message> read(const QString& path, QString* error)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    QStringList seen;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            if (context != QLatin1String(StringTable::context))
                *error = QStringLiteral("context %1 in %2").arg(context, path);
            if (xml.attributes().hasAttribute(QStringLiteral("type")))
                *error = QStringLiteral("unfinished translation of \"%1\" in %2").arg(source, path);
            if (seen.contains(source))
                *error = QStringLiteral("\"%1\" twice in %2").arg(source, path);
            seen.append(source);
            messages.append({ source, xml.readElementText() });
        }
    }
    if (xml.hasError())
        *error = path + QStringLiteral(": ") + xml.errorString();
    return messages;
}

// The same messages as source -> translation.
inline QMap<QString, QString> readMap(const QString& path, QString* error)
{
    QMap<QString, QString> map;
    for (const Message& message : read(path, error))
        map.insert(message.source, message.translation);
    return map;
}

// The conversions of a format as the arguments see them, in argument order: "%@ ... %d"
// and "%2$d ... %1$@" both give ["%@", "%d"]. A translation must keep them.
inline QStringList placeholders(const QString& text)
{
    static const QRegularExpression conversion(QStringLiteral("%(?:(\\d+)\\$)?0?\\d*([@dius])"));
    QMap<int, QString> byPosition;
    int next = 1;
    auto it = conversion.globalMatch(QString(text).replace(QStringLiteral("%%"), QString()));
    while (it.hasNext()) {
        const auto match = it.next();
        const int position = match.captured(1).isEmpty() ? next++ : match.captured(1).toInt();
        byPosition.insert(
            position, match.captured(2) == QLatin1String("@") ? QStringLiteral("%@") : QStringLiteral("%d"));
    }
    return byPosition.values();
}

} // namespace TranslationSource
