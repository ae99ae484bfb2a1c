// What the print log costs with 1,000, 10,000 and 100,000 records: the load, the GUI
// thread's share of one addition, and the time until that addition is on disk (the whole
// file is rewritten atomically behind the GUI), beside appending one line to a JSON Lines
// file, the least a log can do. Medians of 11 additions each.
#include "platform/Console.h"
#include "platform/NotificationCenter.h"
#include "platform/PrivateFile.h"
#include "printlog/LogManager.h"
#include "printlog/PrintLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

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

double milliseconds(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dir;
    qputenv("XDG_DATA_HOME", dir.path().toUtf8());
    QCoreApplication app(argc, argv);
    Console::setSinkForTesting([](const QString&) {});
    constexpr int additions = 11;

    const QString path = QDir(dir.path()).filePath(QStringLiteral("Inkovara/print_logs.json"));
    const QString jsonLines = QDir(dir.path()).filePath(QStringLiteral("reference.jsonl"));
    std::printf("%-8s %9s %10s %12s %12s %12s %14s\n", "records", "file KB", "load ms", "GUI add ms", "on disk ms",
        "JSONL ms", "GUI/JSONL");
    for (int count : { 1000, 10000, 100000 }) {
        writeLogFile(path, count);
        const qint64 size = QFileInfo(path).size();
        QElapsedTimer timer;
        timer.start();
        LogManager manager;
        const double loadMs = milliseconds(timer);
        if (manager.logs().size() != count)
            qFatal("log has %lld records, expected %d", static_cast<long long>(manager.logs().size()), count);

        std::vector<double> gui;
        std::vector<double> disk;
        for (int i = 0; i < additions; ++i) {
            timer.restart();
            NotificationCenter::defaultCenter().post(
                NotificationName::printResult, QStringLiteral("Success printed: default file"));
            // The record joins the list in a queued step: that step is the GUI thread's part.
            while (manager.logs().size() < count + i + 1)
                QCoreApplication::processEvents();
            gui.push_back(milliseconds(timer));
            manager.flush();
            disk.push_back(milliseconds(timer));
        }

        // The reference: one record appended as a line, as a JSON Lines log would.
        QFile::remove(jsonLines);
        std::vector<double> reference;
        for (int i = 0; i < additions; ++i) {
            timer.restart();
            const PrintLog record { count + i + 1, QDateTime::currentDateTimeUtc(),
                QStringLiteral("Success printed: default file") };
            QByteArray line = PrintLog::encodeList({ record }).mid(1);
            line.chop(1);
            PrivateFile::Error error;
            if (!PrivateFile::append(jsonLines, line + '\n', &error))
                qFatal("cannot append: %s", qPrintable(error.description));
            reference.push_back(milliseconds(timer));
        }
        std::printf("%-8d %9.0f %10.2f %12.3f %12.2f %12.3f %14.1f\n", count, static_cast<double>(size) / 1024.0,
            loadMs, median(gui), median(disk), median(reference), median(gui) / median(reference));
    }
    return 0;
}
