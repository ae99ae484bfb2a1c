#include "humidity/PlaceName.h"

#include <QList>
#include <QStringView>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

bool isLineBreakingOrControl(char32_t code)
{
    return QChar::category(code) == QChar::Other_Control || code == 0x2028 || code == 0x2029;
}

bool isBidiFormatting(char32_t code)
{
    return (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

// One user-perceived character. A long one (a letter under thousands of accents or
// joiners) would make the name as long as the input and paint over the lines above,
// so it keeps its base and its first few marks; short ones, emoji sequences included,
// stay whole.
QString boundedCharacter(QStringView cluster)
{
    constexpr qsizetype longestWhole = 10; // code points; the longest emoji sequences
    constexpr qsizetype keptWhenLong = 1 + PlaceName::maximumMarks;
    const QList<uint> codes = cluster.toUcs4();
    const auto marks = std::count_if(codes.cbegin(), codes.cend(), [](uint code) {
        const QChar::Category category = QChar::category(code);
        return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
            || category == QChar::Mark_Enclosing;
    });
    if (codes.size() <= longestWhole && marks <= PlaceName::maximumMarks)
        return cluster.toString();
    qsizetype kept = std::min(codes.size(), keptWhenLong);
    // No joiner left dangling at the end.
    while (kept > 1 && (codes.at(kept - 1) == 0x200D || codes.at(kept - 1) == 0x200C))
        --kept;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(codes.constData()), kept);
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
    QString shown;
    qsizetype count = 0;
    qsizetype start = 0;
    qsizetype cutSize = -1;
    while (graphemes.toNextBoundary() >= 0) {
        const qsizetype end = graphemes.position();
        ++count;
        if (count > maximumLength)
            return shown.left(cutSize).trimmed() + QChar(0x2026);
        shown += boundedCharacter(QStringView(text).mid(start, end - start));
        if (count == maximumLength - 1)
            cutSize = shown.size();
        start = end;
    }
    return shown;
}
