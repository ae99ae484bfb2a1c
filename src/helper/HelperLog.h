#pragma once

#include <QString>

// The helper's log: every line to the system log (echoed to standard error), as
// plain text, after the helper's identifier and one blank.
namespace HelperLog {

void log(const QString& text);

} // namespace HelperLog
