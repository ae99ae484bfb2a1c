/*
 * Escapes a line, then hands it to the test sink when one is set, and otherwise to syslog at
 * notice level and to standard error.
 */
#include "platform/SystemLog.h"

#include "platform/Console.h"

#include <cstdio>
#include <syslog.h>

namespace {
std::function<void(const QString&)>& sink()
{
    static std::function<void(const QString&)> instance;
    return instance;
}
} // namespace

void SystemLog::log(const QString& text)
{
    // One call, one line: text from outside cannot forge further entries.
    const QString line = Console::escapeControlCharacters(text);
    if (sink()) {
        sink()(line);
        return;
    }
    const QByteArray bytes = line.toUtf8();
    // Passing the text as a %s argument keeps any percent sign in it from being read as a format.
    syslog(LOG_NOTICE, "%s", bytes.constData());
    std::fprintf(stderr, "%s\n", bytes.constData());
    std::fflush(stderr);
}

void SystemLog::setSinkForTesting(std::function<void(const QString&)> newSink)
{
    sink() = std::move(newSink);
}
