// Measures what one print-log addition costs when the log file already holds
// 1,000, 10,000 or 100,000 records: the app rewrites the whole file each time.
#include "platform/Console.h"
#include "platform/NotificationCenter.h"
#include "printlog/LogManager.h"
#include "printlog/PrintLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {

void writeLogFile(const QString& path, int count)
{
    QList<PrintLog> logs;
    logs.reserve(count);
    const QDateTime newest = QDateTime::currentDateTimeUtc();
    for (int i = 0; i < count; ++i)
        logs.append(
            PrintLog { count - i, newest.addSecs(-3600LL * i), QStringLiteral("Success printed: default file") });
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(PrintLog::encodeList(logs));
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dir;
    qputenv("XDG_DATA_HOME", dir.path().toUtf8());
    QCoreApplication app(argc, argv);
    Console::setSinkForTesting([](const QString&) {});

    const QString path = QDir(dir.path()).filePath(QStringLiteral("Inkovara/print_logs.json"));
    std::printf("%-10s %12s %14s %16s\n", "records", "file (KB)", "load (ms)", "addition (ms)");
    for (int count : { 1000, 10000, 100000 }) {
        writeLogFile(path, count);
        const qint64 size = QFileInfo(path).size();
        QElapsedTimer timer;
        timer.start();
        LogManager manager;
        const double loadMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        if (manager.logs().size() != count)
            qFatal("log has %lld records, expected %d", static_cast<long long>(manager.logs().size()), count);

        const int additions = count >= 100000 ? 5 : 20;
        timer.restart();
        for (int i = 0; i < additions; ++i) {
            NotificationCenter::defaultCenter().post(
                NotificationName::printResult, QStringLiteral("Success printed: default file"));
            // The record may be added in a queued step; count it only once it is written.
            while (manager.logs().size() < count + i + 1)
                QCoreApplication::processEvents();
        }
        const double addMs = static_cast<double>(timer.nsecsElapsed()) / 1e6 / additions;
        if (manager.logs().size() != count + additions)
            qFatal("additions were not recorded");
        std::printf("%-10d %12.0f %14.2f %16.2f\n", count, static_cast<double>(size) / 1024.0, loadMs, addMs);
    }
    return 0;
}
