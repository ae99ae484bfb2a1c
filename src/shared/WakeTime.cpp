/*
 * Writes a moment as UTC text with milliseconds and a trailing Z. Reads back only that exact
 * shape, checking length, then pattern, then calendar and clock validity.
 */
#include "shared/WakeTime.h"

#include <QRegularExpression>

QString WakeTime::format(const QDateTime& moment)
{
    return moment.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
}

std::optional<QDateTime> WakeTime::parse(const QString& text)
{
    // Exactly one shape: milliseconds and "Z"; ASCII digits only.
    static const QRegularExpression shape(
        QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})T([0-9]{2}):([0-9]{2}):([0-9]{2})\\.([0-9]{3})Z$"));
    // 24 is the exact length of the one accepted shape; anything else is rejected before the
    // regular expression runs.
    if (text.size() != 24)
        return std::nullopt;
    const QRegularExpressionMatch match = shape.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    auto field = [&match](int index) { return match.capturedView(index).toInt(); };
    const QDate date(field(1), field(2), field(3));
    const QTime time(field(4), field(5), field(6), field(7));
    // The pattern admits month 13, day 31 of a 30-day month or hour 24; QDate and QTime reject
    // those here.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, Qt::UTC);
}
