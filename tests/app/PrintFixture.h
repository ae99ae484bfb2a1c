#pragma once

#include "AppProcess.h"
#include "platform/Console.h"
#include "schedule/ScheduleOption.h"
#include "support/CupsServer.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Stored defaults for a start with the schedule on and its print date already past
// (daily at 14:00 UTC), so the app prints at once to the only queue there is.
inline void storeMissedPrint(AppProcess& app, const CupsServer& cups)
{
    app.setEnvironment(QStringLiteral("CUPS_SERVER"), cups.socketPath());
    app.setEnvironment(QStringLiteral("TZ"), QStringLiteral("UTC"));
    auto defaults = app.defaults();
    defaults->setBool(DefaultsKey::printScheduleEnabled, true);
    defaults->setData(DefaultsKey::scheduleOption,
        ScheduleOption { ScheduleType::daily, 14, 0, std::nullopt, std::nullopt }.toJson());
    defaults->setDate(DefaultsKey::nextPrintDate, QDateTime::currentDateTimeUtc().addSecs(-2 * 3600));
}

// The next 14:00 UTC after `moment`.
inline QDateTime nextTwoPm(const QDateTime& moment)
{
    QDateTime candidate(moment.toUTC().date(), QTime(14, 0), Qt::UTC);
    return candidate > moment ? candidate : candidate.addDays(1);
}

inline QStringList logMessages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList messages;
    for (const QJsonValue& record : QJsonDocument::fromJson(file.readAll()).array())
        messages.append(record.toObject().value(QStringLiteral("message")).toString());
    return messages;
}

// After the missed print has been made: the page reached the queue, the log has the
// success, the success moment is stored and the next print date lies ahead.
inline void verifyMissedPrintWasMade(
    AppProcess& app, CupsServer& cups, const QString& queue, const QDateTime& startedAt)
{
    const auto output = cups.waitForCompletedJob(queue, 30000);
    QVERIFY2(output, qPrintable(app.transcript()));
    QFile pdf(*output);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    // The PDF queue wraps its output in a PJL header.
    QVERIFY2(pdf.read(4096).contains("%PDF-"), qPrintable(*output));
    QCOMPARE(cups.jobCount(queue), 1);

    QVERIFY2(app.waitForLine(QStringLiteral("Print file [default file] result: success")) >= 0,
        qPrintable(app.transcript()));
    QTRY_VERIFY_WITH_TIMEOUT(
        logMessages(app.logFilePath()).contains(QStringLiteral("Success printed: default file")), 10000);
    QCOMPARE(logMessages(app.logFilePath()).first(), QStringLiteral("Success printed: default file"));

    const QDateTime next = nextTwoPm(startedAt);
    const QString armed = QStringLiteral("Timer set to fire at wall time: ") + Console::date(next);
    QVERIFY2(app.waitForLine(armed) >= 0, qPrintable(app.transcript()));

    // The settings reach the disk from a thread of their own, just after the line.
    QTRY_COMPARE_WITH_TIMEOUT(app.defaults()->date(DefaultsKey::nextPrintDate), std::optional<QDateTime>(next), 10000);
    auto defaults = app.defaults();
    const auto lastSuccess = defaults->date(DefaultsKey::lastSuccessfulPrintDate);
    QVERIFY(lastSuccess);
    QVERIFY(*lastSuccess >= startedAt.addSecs(-1) && *lastSuccess <= QDateTime::currentDateTimeUtc());
    QCOMPARE(defaults->date(DefaultsKey::nextPrintDate), std::optional<QDateTime>(next));
}
