#include "helper/HelperLog.h"

#include "platform/Console.h"
#include "platform/SystemLog.h"
#include "shared/HelperIdentity.h"

void HelperLog::log(const QString& text)
{
    SystemLog::log(HelperIdentity::helperIdentifier + QLatin1Char(' ') + text);
}

QString HelperLog::value(const QString& text)
{
    // Escaped first, so the limit holds for what is written: an escape is up to
    // eight characters for one. A cut never splits an escape or a surrogate pair.
    QString shown;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length
            = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
        const QString piece = Console::escapeControlCharacters(text.mid(i, length));
        if (shown.size() + piece.size() > valueLimit)
            return shown + QStringLiteral("… (%1 characters)").arg(text.size());
        shown += piece;
        i += length;
    }
    return shown;
}
