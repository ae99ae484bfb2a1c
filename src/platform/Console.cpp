/*
 * Escapes control characters, then writes console lines to stdout or to a sink a test installed,
 * and formats moments, doubles and Booleans as text for those lines. Both paths get the same
 * escaped line. Stdout gets UTF-8 bytes, a newline and a flush on every call.
 */
#include "platform/Console.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace {
std::function<void(const QString&)>& sink()
{
    static std::function<void(const QString&)> instance;
    return instance;
}
} // namespace

QString Console::escapeControlCharacters(const QString& line)
{
    // Bidi marks, embeddings, overrides and isolates count too: raw, they make a
    // terminal draw the rest of the line in another order than it was written.
    auto isControl = [](char16_t c) {
        return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x2028 || c == 0x2029 || c == 0x061c || c == 0x200e
            || c == 0x200f || (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
    };
    // Text without a control character comes back unchanged, so no copy is built.
    if (std::none_of(line.cbegin(), line.cend(), [&](QChar c) { return isControl(c.unicode()); }))
        return line;
    QString out;
    out.reserve(line.size() + 8);
    for (const QChar c : line) {
        const char16_t code = c.unicode();
        if (!isControl(code))
            out += c;
        else if (code == u'\n')
            out += QStringLiteral("\\n");
        else if (code == u'\r')
            out += QStringLiteral("\\r");
        else if (code == u'\t')
            out += QStringLiteral("\\t");
        else
            out += QStringLiteral("\\u{") + QString::number(static_cast<uint>(code), 16).toUpper() + QLatin1Char('}');
    }
    return out;
}

void Console::print(const QString& text)
{
    const QString line = escapeControlCharacters(text);
    // A test sink replaces stdout entirely and receives the line without a trailing newline.
    if (sink()) {
        sink()(line);
        return;
    }
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    std::fputc('\n', stdout);
    // Flushing every line shows it at once, even when stdout is a pipe and fully buffered.
    std::fflush(stdout);
}

QString Console::date(const QDateTime& moment)
{
    if (!moment.isValid())
        return QStringLiteral("nil");
    // The moment is converted to UTC first, so the offset written is always +0000.
    return moment.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" +0000");
}

QString Console::number(double value)
{
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    char buffer[64];
    const double magnitude = std::fabs(value);
    // Whole numbers from 2^53 up switch to exponent form, as small ones below 1e-4 do.
    const bool exponent = magnitude != 0.0 && (magnitude < 1e-4 || magnitude >= 9007199254740992.0);
    const auto format = exponent ? std::chars_format::scientific : std::chars_format::fixed;
    // With no precision given, to_chars writes the shortest digits that read back as the same
    // double, for example 5.666666666666666.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format);
    QString text = QString::fromLatin1(buffer, static_cast<qsizetype>(result.ptr - buffer));
    // Fixed form of a whole number has no point, so 65 becomes "65.0" and 0 becomes "0.0".
    // Exponent text such as "1e-05" is left as it is.
    if (!exponent && !text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return text;
}

QString Console::boolean(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

void Console::setSinkForTesting(std::function<void(const QString&)> newSink)
{
    sink() = std::move(newSink);
}
