#pragma once

#include <QString>

#include <functional>

// The system log (syslog, picked up by journald), echoed to standard error.
// Lines are plain text, never used as a format, with control characters escaped
// as on the console.
namespace SystemLog {

void log(const QString& line);

void setSinkForTesting(std::function<void(const QString&)> sink);

} // namespace SystemLog
