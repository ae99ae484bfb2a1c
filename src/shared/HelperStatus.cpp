/*
 * Builds the helper's reply texts; each one starts with the helper identifier and a space, so both
 * sides can recognise them.
 */
#include "shared/HelperStatus.h"

#include "shared/HelperIdentity.h"

namespace {
QString withIdentifier(const QString& text)
{
    return HelperIdentity::helperIdentifier + QLatin1Char(' ') + text;
}
} // namespace

QString HelperStatus::parseFailed()
{
    return withIdentifier(QStringLiteral("Failed to parse date"));
}

QString HelperStatus::inThePast()
{
    return withIdentifier(QStringLiteral("Wakeup time is in the past"));
}

QString HelperStatus::scheduleFailed(int code)
{
    // The code is printed as a signed 32-bit decimal number.
    return withIdentifier(QStringLiteral("Failed to schedule wakeup: ") + QString::number(static_cast<qint32>(code)));
}

QString HelperStatus::scheduled()
{
    return withIdentifier(QStringLiteral("Successfully scheduled wakeup"));
}

QString HelperStatus::scheduledEarlier(const QDateTime& armed)
{
    // The armed time is converted to UTC and followed by a literal "+0000" offset, because the
    // format string itself writes no zone.
    return scheduled() + QStringLiteral(" at: ") + armed.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
        + QStringLiteral(" +0000 (an earlier wake comes first; this one is kept)");
}
