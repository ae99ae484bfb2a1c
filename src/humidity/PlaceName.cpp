#include "humidity/PlaceName.h"

#include <QList>
#include <QTextBoundaryFinder>

namespace {

bool isLineBreakingOrControl(char32_t code)
{
    return QChar::category(code) == QChar::Other_Control || code == 0x2028 || code == 0x2029;
}

bool isBidiFormatting(char32_t code)
{
    return (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

} // namespace

QString PlaceName::forDisplay(const QString& name)
{
    QString text;
    text.reserve(name.size());
    const QList<uint> codes = name.toUcs4();
    for (const char32_t code : codes) {
        if (isBidiFormatting(code))
            continue;
        if (isLineBreakingOrControl(code))
            text += QLatin1Char(' ');
        else
            text += QString::fromUcs4(&code, 1);
    }
    text = text.simplified();

    // Cut between whole characters (a letter with its accents, an emoji with its parts).
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    qsizetype cut = -1;
    while (graphemes.toNextBoundary() >= 0) {
        ++count;
        if (count == maximumLength - 1)
            cut = graphemes.position();
        if (count > maximumLength)
            return text.left(cut).trimmed() + QChar(0x2026);
    }
    return text;
}
