/*
 * Serves the helper's bus calls. Each slot first asks the delegate whether the current caller may
 * go on, then bounds and checks its argument before doing any work. The upper-case call answers at
 * once. The wake-time call checks the length, parses the time and refuses a past instant, then
 * switches to a delayed reply and hands the request to the wake scheduler, whose callback sends
 * the status later. close only emits a signal for the owner to act on.
 */
#include "helper/DemoService.h"

#include "helper/HelperLog.h"
#include "helper/ServiceDelegate.h"
#include "helper/WakeScheduler.h"
#include "platform/Clock.h"
#include "shared/HelperStatus.h"
#include "shared/WakeTime.h"

#include <QDBusConnection>
#include <QDBusMessage>

DemoService::DemoService(ServiceDelegate* delegate, WakeScheduler* scheduler, QObject* parent)
    : QObject(parent)
    , m_delegate(delegate)
    , m_scheduler(scheduler)
{
}

std::optional<uint> DemoService::authorizedCaller()
{
    // A direct call that did not arrive over the bus has no message to judge, so it is never
    // admitted.
    if (!calledFromDBus())
        return std::nullopt;
    // The uid is read only for an accepted decision. Too many calls gets its own error, separate
    // from a plain refusal.
    const ServiceDelegate::Decision decision = m_delegate->shouldAccept(connection(), message());
    switch (decision.kind) {
    case ServiceDelegate::Decision::Kind::accepted:
        return decision.uid;
    case ServiceDelegate::Decision::Kind::tooManyCalls:
        sendErrorReply(QDBusError::LimitsExceeded, QStringLiteral("Too many calls; try again in a second"));
        return std::nullopt;
    case ServiceDelegate::Decision::Kind::refused:
        break;
    }
    // A refused decision falls through to here, as does any value that no case handles.
    sendErrorReply(QDBusError::AccessDenied, QStringLiteral("Only the Inkovara application may call this helper"));
    return std::nullopt;
}

QString DemoService::uppercaseWithString(const QString& text)
{
    if (!authorizedCaller())
        return {};
    HelperLog::log(QStringLiteral("XPCDemo uppercase triggered"));
    if (text.size() > maxUppercaseLength) {
        sendErrorReply(
            QDBusError::InvalidArgs, QStringLiteral("The text is longer than %1 characters").arg(maxUppercaseLength));
        return {};
    }
    return text.toUpper();
}

QString DemoService::HelperSetWakeupTimeWithString(const QString& wakeTime)
{
    const std::optional<uint> uid = authorizedCaller();
    if (!uid)
        return {};
    HelperLog::log(QStringLiteral("XPCDemo HelperSetWakeupTime triggered"));
    // The length is checked before any parsing or logging, so an oversized argument costs nothing
    // but its size.
    if (wakeTime.size() > maxWakeTimeLength) {
        // No wake time is this long: refused without being logged.
        HelperLog::log(QStringLiteral("Failed to parse date string: (%1 characters, not shown)").arg(wakeTime.size()));
        return HelperStatus::parseFailed();
    }
    const std::optional<QDateTime> instant = WakeTime::parse(wakeTime);
    if (!instant) {
        HelperLog::log(QStringLiteral("Failed to parse date string: ") + HelperLog::value(wakeTime));
        return HelperStatus::parseFailed();
    }
    // An instant equal to the current time also counts as past.
    if (*instant <= Clock::now()) {
        HelperLog::log(QStringLiteral("Wakeup time is in the past"));
        return HelperStatus::inThePast();
    }

    // The scheduler may answer later (systemd over the bus): reply when it does.
    setDelayedReply(true);
    // The message and connection are copied into the callback because it may run after this slot
    // has returned, when message() and connection() no longer refer to this call.
    const QDBusMessage request = message();
    QDBusConnection bus = connection();
    const QDateTime when = *instant;
    m_scheduler->schedule(when, *uid, [request, bus, when](int code, const QDateTime& armed) mutable {
        QString status;
        if (code != 0) {
            status = HelperStatus::scheduleFailed(code);
            HelperLog::log(QStringLiteral("Failed to schedule wakeup: ") + QString::number(code));
        } else {
            // Say what was really set: the one alarm may serve an earlier wake first.
            const bool earlier = armed.isValid() && armed.toSecsSinceEpoch() < when.toSecsSinceEpoch();
            // For example, a request for 08:00 while the alarm is armed for 07:30 reports
            // scheduledEarlier(07:30) and logs 07:30. An invalid or later armed time reports the
            // requested time. The comparison uses whole seconds.
            const QDateTime at = earlier ? armed : when;
            status = earlier ? HelperStatus::scheduledEarlier(armed) : HelperStatus::scheduled();
            HelperLog::log(QStringLiteral("Successfully scheduled wakeup at: ")
                + at.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" +0000"));
        }
        // The status goes back as the reply to the original request, on the bus it came from.
        bus.send(request.createReply(status));
    });
    // Once the delayed reply is set, this return value is not sent; the answer comes from the
    // callback.
    return {};
}

void DemoService::close()
{
    if (!authorizedCaller())
        return;
    Q_EMIT closeRequested();
}
