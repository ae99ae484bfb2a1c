#pragma once

#include <QString>

// The helper's log: every line to the system log (echoed to standard error), as
// plain text, after the helper's identifier and one blank.
namespace HelperLog {

// Anything a caller or another process chose is written with its control
// characters escaped, cut to this many characters.
inline constexpr qsizetype valueLimit = 200;

void log(const QString& text);
// A value for a log line: escaped, then cut at valueLimit characters.
QString value(const QString& text);

} // namespace HelperLog
