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

bool DemoService::callerIsAuthorized()
{
    if (!calledFromDBus())
        return false;
    if (m_delegate->shouldAccept(connection(), message()))
        return true;
    sendErrorReply(QDBusError::AccessDenied, QStringLiteral("Only the Inkovara application may call this helper"));
    return false;
}

QString DemoService::uppercaseWithString(const QString& text)
{
    if (!callerIsAuthorized())
        return {};
    HelperLog::log(QStringLiteral("XPCDemo uppercase triggered"));
    return text.toUpper();
}

QString DemoService::HelperSetWakeupTimeWithString(const QString& wakeTime)
{
    if (!callerIsAuthorized())
        return {};
    HelperLog::log(QStringLiteral("XPCDemo HelperSetWakeupTime triggered"));
    const std::optional<QDateTime> instant = WakeTime::parse(wakeTime);
    if (!instant) {
        HelperLog::log(QStringLiteral("Failed to parse date string: ") + wakeTime);
        return HelperStatus::parseFailed();
    }
    if (*instant <= Clock::now()) {
        HelperLog::log(QStringLiteral("Wakeup time is in the past"));
        return HelperStatus::inThePast();
    }

    // The scheduler may answer later (systemd over the bus): reply when it does.
    setDelayedReply(true);
    const QDBusMessage request = message();
    QDBusConnection bus = connection();
    const QDateTime when = *instant;
    m_scheduler->schedule(when, [request, bus, when](int code) mutable {
        QString status;
        if (code != 0) {
            status = HelperStatus::scheduleFailed(code);
            HelperLog::log(QStringLiteral("Failed to schedule wakeup: ") + QString::number(code));
        } else {
            status = HelperStatus::scheduled();
            HelperLog::log(QStringLiteral("Successfully scheduled wakeup at: ")
                + when.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" +0000"));
        }
        bus.send(request.createReply(status));
    });
    return {};
}

void DemoService::close()
{
    if (!callerIsAuthorized())
        return;
    Q_EMIT closeRequested();
}
