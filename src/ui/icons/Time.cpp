/*
 * Lays out a time string as five equal-width cells: two characters, a colon, then two more. Each
 * glyph comes from a t-prefixed SVG when one exists. Otherwise a TextGlyph is drawn, and its
 * colours mark what kind of character it stands in for.
 */
#include "ui/icons/Time.h"

#include "ui/icons/ImageBox.h"
#include "ui/icons/TextGlyph.h"

#include <QHBoxLayout>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>

namespace {

bool isDigit(const QString& character)
{
    // True only for a single ASCII digit from 0 to 9.
    return character.size() == 1 && character.at(0) >= QLatin1Char('0') && character.at(0) <= QLatin1Char('9');
}

QColor withOpacity(Qt::GlobalColor color, qreal opacity)
{
    QColor result(color);
    result.setAlphaF(opacity);
    return result;
}

} // namespace

Time::Time(const QString& timeString, qreal width, qreal height, QWidget* parent)
    : IconView(parent)
    , m_timeString(timeString)
    , m_box(width, height)
{
    reload();
}

std::optional<IconImage> Time::loadTimeImage(const QString& suffix)
{
    const QString name = QStringLiteral("t") + suffix;
    return IconImage::lookup(
        name, QStringLiteral("svg"), QStringLiteral("无法找到SVG文件: ") + name + QStringLiteral(".svg"));
}

QStringList Time::timeCharacters(const QString& timeString)
{
    QStringList characters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, timeString);
    qsizetype start = 0;
    // Splitting by grapheme clusters keeps a combined character as one, and only the first four
    // are kept. A colon in the input counts as one of the four, so "9:30" yields 9, :, :, 3, 0.
    for (qsizetype end = finder.toNextBoundary(); end != -1 && characters.size() < 4; end = finder.toNextBoundary()) {
        characters.append(timeString.mid(start, end - start));
        start = end;
    }
    // Short strings get leading zeros: "930" becomes 0, 9, 3, 0 and shows as 09:30, and an empty
    // string shows 00:00.
    while (characters.size() < 4)
        characters.prepend(QStringLiteral("0"));
    return { characters[0], characters[1], QStringLiteral(":"), characters[2], characters[3] };
}

void Time::makeContent(QWidget* content)
{
    const qreal height = m_box.height();
    content->setFixedSize(pixels(m_box));
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->setAlignment(Qt::AlignCenter);
    const QStringList characters = timeCharacters(m_timeString);
    for (qsizetype i = 0; i < characters.size(); ++i) {
        // Every cell, the colon's included, is half the height wide; the glyph sits in
        // its middle.
        auto* cell = new QWidget(content);
        cell->setObjectName(QStringLiteral("cell%1").arg(i));
        // Example: a height of 40 gives 20x40 cells, 2 pixels apart.
        cell->setFixedSize(pixels(height * 0.5), pixels(height));
        auto* column = new QVBoxLayout(cell);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addStretch(1);
        column->addWidget(makeGlyph(characters[i], cell), 0, Qt::AlignCenter);
        column->addStretch(1);
        row->addWidget(cell);
    }
}

QWidget* Time::makeGlyph(const QString& character, QWidget* parent) const
{
    // Glyphs are 80% of the height tall; the colon is 0.3 of the height wide and the others 0.5.
    // At height 40, a digit gets 20x32 and the colon 12x32.
    const qreal gh = m_box.height() * 0.8;
    const bool isColon = character == QLatin1String(":");
    const QSizeF glyph(m_box.height() * (isColon ? 0.3 : 0.5), gh);

    std::optional<QString> suffix;
    // A colon looks for "tt", "?" looks for "t10" and a digit d looks for "td"; any other
    // character has no image to look for.
    if (isColon)
        suffix = QStringLiteral("t");
    else if (character == QLatin1String("?"))
        suffix = QStringLiteral("10");
    else if (isDigit(character))
        suffix = character;

    if (suffix) {
        if (std::optional<IconImage> image = loadTimeImage(*suffix))
            return new ImageBox(*image, glyph, parent);
    }
    // Fallbacks: a colon or "?" is gray text with no background, and a digit without its image is
    // window-text colour on a faint gray box. Any other character is red on a faint red box.
    if (isColon || character == QLatin1String("?"))
        return new TextGlyph(uiText(character), withOpacity(Qt::gray, 1), QColor(), glyph, parent);
    if (suffix)
        return new TextGlyph(
            character, parent->palette().color(QPalette::WindowText), withOpacity(Qt::gray, 0.2), glyph, parent);
    return new TextGlyph(character, withOpacity(Qt::red, 1), withOpacity(Qt::red, 0.1), glyph, parent);
}
