// Figures the tests used to hold to fixed limits: the log sheet with 10,000 records
// (build and first paint, 20 scroll steps, a language switch) and a two-year chain of
// daily next-print dates across time zones. Medians of 11 runs, in ms; run offscreen.
#include "localization/LocalizationManager.h"
#include "platform/Calendar.h"
#include "ui/LogView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QScrollBar>
#include <QTimeZone>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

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
    QApplication app(argc, argv);
    constexpr int runs = 11;

    QList<PrintLog> logs;
    const QDateTime start(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC);
    for (int i = 10000; i >= 1; --i)
        logs.append(
            PrintLog { i, start.addSecs(i * 3600LL), QStringLiteral("Test page printed successfully #%1").arg(i) });

    std::vector<double> build, scroll, rebuild;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        LogView view(logs);
        view.resize(300, 400);
        view.show();
        view.grab();
        build.push_back(milliseconds(timer));
        auto* list = view.findChild<QListView*>(QStringLiteral("logList"));
        timer.restart();
        for (int step = 0; step < 20; ++step) {
            list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum() * step / 19);
            list->viewport()->grab();
        }
        scroll.push_back(milliseconds(timer));
        timer.restart();
        LocalizationManager::shared().setLanguage(run % 2 ? QStringLiteral("en") : QStringLiteral("de"));
        view.grab();
        rebuild.push_back(milliseconds(timer));
    }
    std::printf("log sheet, 10,000 records: build %.1f ms, 20 scroll steps %.1f ms, language switch %.1f ms\n",
        median(build), median(scroll), median(rebuild));

    std::vector<double> chain;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        for (const char* zone : { "Europe/Berlin", "America/New_York", "Australia/Lord_Howe", "Asia/Kolkata" }) {
            const Calendar calendar { QTimeZone(zone) };
            QDateTime moment(QDate(2025, 1, 1), QTime(12, 0), Qt::UTC);
            for (int i = 0; i < 730; ++i)
                moment = calendar.nextDate(moment, { 2, 30, 0, {}, {} }).value_or(moment.addDays(1));
        }
        chain.push_back(milliseconds(timer) / 4);
    }
    std::printf("next-print dates, 730 daily steps in one zone: %.1f ms\n", median(chain));
    return 0;
}
