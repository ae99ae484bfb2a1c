#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

// The standard-output console: one line per message, flushed at once, plus the
// text forms that console lines use for moments, doubles and Booleans.
namespace Console {

// Control characters within the line are written escaped ("\n", "\u{1B}"), so
// one call is always one line whatever text from outside it carries.
void print(const QString& line);

// The line with every control character (C0, DEL, C1, line and paragraph
// separators, bidirectional marks and controls) written as an escape; "\n", "\r" and "\t" keep their short forms.
QString escapeControlCharacters(const QString& line);

// "2025-06-15 06:00:00 +0000": the moment in UTC.
QString date(const QDateTime& moment);
// Shortest text that reads back as the same double, ".0" for whole numbers,
// exponent form below 0.0001: 65.0, 5.666666666666666, 1e-05.
QString number(double value);
QString boolean(bool value);

// Tests capture lines instead of writing them; an empty function restores stdout.
void setSinkForTesting(std::function<void(const QString&)> sink);

} // namespace Console
