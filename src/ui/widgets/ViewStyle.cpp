/*
 * Supplies the fonts, colours and small widget helpers that the views share. Every font comes from
 * sized(), which copies the application font's family list at call time. The secondary and accent
 * colours pass through readableColor. readableColor blends translucency over the background and
 * then, if the contrast falls short, mixes towards black or white in twentieths until
 * targetContrast is met. The remaining helpers build or adjust widgets in place: labels, dividers,
 * buttons sized to their titles, drop-downs and focus rings, plus text prepared for wrapping or
 * vertical centring.
 */
#include "ui/widgets/ViewStyle.h"

#include "ui/widgets/GreyableButton.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBoundaryFinder>

#include <cmath>

namespace {

QFont sized(int pixels, bool bold = false)
{
    QFont font;
    // Named outright: a widget's font set before the in-app language's script font came
    // would otherwise keep handing the old family down to what is built later.
    font.setFamilies(QApplication::font().families());
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

QFont ViewStyle::title3Font()
{
    return sized(15);
}

QFont ViewStyle::headlineFont()
{
    return sized(13, true);
}

QFont ViewStyle::bodyFont()
{
    return sized(13);
}

QFont ViewStyle::captionFont()
{
    return sized(10);
}

QFont ViewStyle::caption2Font()
{
    return sized(9);
}

QFont ViewStyle::systemFont(int pixels, QFont::Weight weight)
{
    QFont font = sized(pixels);
    // The explicit weight replaces sized()'s default non-bold weight.
    font.setWeight(weight);
    return font;
}

namespace {

double luminance(const QColor& color)
{
    // Each channel is linearised from sRGB and then weighted by how bright it looks, so white
    // gives 1 and black gives 0.
    auto channel = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}

QColor mixed(const QColor& from, const QColor& to, double amount)
{
    return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * amount),
        static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * amount),
        static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * amount));
}

// A little above the minimum, so rounding to 8-bit channels never drops below it.
constexpr double targetContrast = ViewStyle::minimumContrast + 0.1;

} // namespace

double ViewStyle::contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // Adding 0.05 on both sides keeps black on black at 1 instead of dividing by zero; black on
    // white gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ViewStyle::blended(const QColor& color, const QColor& background)
{
    // Opaque colours pass through as RGB. A colour at alpha 0.55 ends up 55% of the way from the
    // background to itself, fully opaque.
    return color.alphaF() < 1.0 ? mixed(background.toRgb(), color.toRgb(), color.alphaF()) : color.toRgb();
}

QColor ViewStyle::readableColor(const QColor& color, const QColor& background)
{
    const QColor base = background.toRgb();
    const QColor opaque = blended(color, base);
    if (contrastRatio(opaque, base) >= targetContrast)
        return opaque;
    // On a tie, black is chosen.
    const QColor extreme
        = contrastRatio(Qt::black, base) >= contrastRatio(Qt::white, base) ? QColor(Qt::black) : QColor(Qt::white);
    // Moves 5% at a time. Step 20 is the extreme itself, so the final return is reached only when
    // even pure black or white falls short, as can happen on a mid-grey background.
    for (int step = 1; step <= 20; ++step) {
        const QColor candidate = mixed(opaque, extreme, step / 20.0);
        if (contrastRatio(candidate, base) >= targetContrast)
            return candidate;
    }
    return extreme;
}

QColor ViewStyle::secondaryTextColor(const QWidget* widget, QPalette::ColorRole background)
{
    QColor color = widget->palette().color(QPalette::WindowText);
    // The colour is made translucent first, so readableColor blends it over the background before
    // testing contrast.
    color.setAlphaF(0.55);
    return readableColor(color, widget->palette().color(background));
}

QColor ViewStyle::systemGray(const QColor& background)
{
    return readableColor(QColor(142, 142, 147), background);
}

QColor ViewStyle::systemBlue(const QColor& background)
{
    return readableColor(QColor(0, 122, 255), background);
}

QColor ViewStyle::systemRed(const QColor& background)
{
    return readableColor(QColor(255, 59, 48), background);
}

void ViewStyle::setTextColor(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    // All three text roles are set, so labels, buttons and editable text all take the colour.
    palette.setColor(QPalette::ButtonText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

QLabel* ViewStyle::selectableLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QString ViewStyle::breakableText(const QString& text)
{
    // Shorter runs fit a line of the narrowest view; left alone, they keep their shaping.
    constexpr int longestUnbroken = 24;
    QString out;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype runStart = 0;
    qsizetype start = 0;
    QList<qsizetype> boundaries;
    const auto flushRun = [&](qsizetype end) {
        // A run of up to 24 characters is copied unchanged. For example, a 30-character unspaced
        // run gets 29 zero-width spaces, one between each pair of characters.
        if (boundaries.size() <= longestUnbroken) {
            out += QStringView(text).mid(runStart, end - runStart);
        } else {
            qsizetype from = runStart;
            for (const qsizetype boundary : boundaries) {
                out += QStringView(text).mid(from, boundary - from);
                // No break is added after the run's last character, where a space or the text end
                // follows anyway.
                if (boundary < end)
                    out += QChar(0x200B);
                from = boundary;
            }
        }
        boundaries.clear();
    };
    // Empty text never enters the loop, so text.at(start) is only read for a real character, and
    // the result is empty.
    while (characters.toNextBoundary() >= 0) {
        const qsizetype end = characters.position();
        // Only the first code unit of a character decides whether it counts as a space. A space
        // ends the current run and is copied as it is.
        if (text.at(start).isSpace()) {
            flushRun(start);
            out += QStringView(text).mid(start, end - start);
            runStart = end;
        } else {
            boundaries.append(end);
        }
        start = end;
    }
    flushRun(text.size());
    return out;
}

QWidget* ViewStyle::divider(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

namespace {

// Scripts that hang their letters from a headline and keep deep room below it for
// marks: set in the middle of the line box, their letters look lifted.
bool hangsFromHeadline(const QString& text)
{
    // A single letter of one of these scripts is enough to count the whole text.
    for (const QChar ch : text) {
        switch (ch.script()) {
        case QChar::Script_Devanagari:
        case QChar::Script_Bengali:
        case QChar::Script_Gurmukhi:
            return true;
        default:
            break;
        }
    }
    return false;
}

} // namespace

int ViewStyle::inkCentringShift(const QFont& font, const QString& text)
{
    if (!hangsFromHeadline(text))
        return 0;
    const QFontMetricsF metrics(font);
    const QRectF ink = metrics.tightBoundingRect(text);
    // Both relative to the baseline.
    const qreal lineMiddle = (metrics.descent() - metrics.ascent()) / 2;
    return qRound(lineMiddle - ink.center().y());
}

QPushButton* ViewStyle::compactButton(const QString& title, QWidget* parent)
{
    auto* button = new GreyableButton(title, parent);
    fitButtonToTitle(button);
    return button;
}

void ViewStyle::fitButtonToTitle(QPushButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    // TextShowMnemonic measures the title as drawn, without an '&' marker.
    const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
    const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
    // Only the width is fixed, for example 40 for the text + 2×6 margin + 2×2 frame = 56; the
    // height stays with the style.
    button->setFixedWidth(text.width() + 2 * margin + 2 * frame);
}

void ViewStyle::limitDropDown(QComboBox* comboBox)
{
    comboBox->setMaxVisibleItems(12);
    // Styles that open the list over the control (Fusion among them) ignore the row
    // limit; the plain list honours it.
    comboBox->setStyleSheet(comboBox->styleSheet() + QStringLiteral(" QComboBox { combobox-popup: 0; }"));
}

void ViewStyle::addFocusRing(QWidget* widget)
{
    const QPalette palette = widget->palette();
    const QString ring = readableColor(palette.color(QPalette::Highlight), palette.color(QPalette::Window)).name();
    const QString type = QString::fromLatin1(widget->metaObject()->className());
    // The class-name selector matches this widget and any child of the same class. The transparent
    // border reserves the 1px, so gaining focus does not shift the content.
    widget->setStyleSheet(widget->styleSheet()
        + QStringLiteral(" %1 { border: 1px solid transparent; border-radius: 4px; }"
                         " %1:focus { border: 1px solid %2; }")
              .arg(type, ring));
}

QPixmap ViewStyle::transparentPixmap(int size)
{
    const qreal ratio = qApp->devicePixelRatio();
    // The buffer holds size × ratio device pixels: size 16 at ratio 2 gives 32×32, still drawn as
    // 16 logical pixels.
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    // A new pixmap's content is undefined until filled.
    pixmap.fill(Qt::transparent);
    return pixmap;
}
