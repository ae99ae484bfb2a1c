/*
 * Sets up private XDG folders for the test process. It also captures Console or SystemLog lines by
 * installing a sink for as long as a LineCapture lives.
 */
#include "support/TestEnvironment.h"

#include "platform/Console.h"
#include "platform/SystemLog.h"

#include <QDir>
#include <QFile>

TestEnvironment::TestEnvironment()
{
    QDir root(m_dir.path());
    for (const char* name : { "config", "data", "cache", "runtime" })
        root.mkpath(QString::fromLatin1(name));
    // Owner-only permissions (0700) are what XDG_RUNTIME_DIR requires.
    QFile::setPermissions(root.filePath(QStringLiteral("runtime")),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Set in the process environment, so paths looked up later, e.g. through QStandardPaths,
    // resolve under the temporary root.
    qputenv("XDG_CONFIG_HOME", root.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CACHE_HOME", root.filePath(QStringLiteral("cache")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", root.filePath(QStringLiteral("runtime")).toUtf8());
}

QString TestEnvironment::configHome() const
{
    return QDir(m_dir.path()).filePath(QStringLiteral("config"));
}

QString TestEnvironment::dataHome() const
{
    return QDir(m_dir.path()).filePath(QStringLiteral("data"));
}

TestEnvironment& TestEnvironment::instance()
{
    // The function-local static is built on first call and lives until exit, so the folders and
    // variables stay for the whole run.
    static TestEnvironment environment;
    return environment;
}

LineCapture::LineCapture(Target target)
    : m_target(target)
{
    // The sink holds this; the destructor clears it, so the sink is never called after the capture
    // is gone.
    auto sink = [this](const QString& line) { m_lines.append(line); };
    if (m_target == Target::console)
        Console::setSinkForTesting(sink);
    else
        SystemLog::setSinkForTesting(sink);
}

LineCapture::~LineCapture()
{
    if (m_target == Target::console)
        Console::setSinkForTesting({});
    else
        SystemLog::setSinkForTesting({});
}
