#pragma once

#include <QDBusContext>
#include <QObject>
#include <QString>

#include <optional>

class ServiceDelegate;
class WakeScheduler;

// The helper's exported object at /com/morvane/InkovaraHelper. The generated
// adaptor forwards the interface's three methods to these slots. Every call is
// first put to the ServiceDelegate; a refused caller gets AccessDenied (or
// LimitsExceeded when it calls too often) and nothing else happens. Arguments are
// bounded before anything is logged: a wake time is 24 characters, so more than
// maxWakeTimeLength is refused unread; a text to upper-case is at most
// maxUppercaseLength characters.
class DemoService : public QObject, protected QDBusContext {
    Q_OBJECT
public:
    static constexpr qsizetype maxWakeTimeLength = 64;
    static constexpr qsizetype maxUppercaseLength = 4096;

    DemoService(ServiceDelegate* delegate, WakeScheduler* scheduler, QObject* parent = nullptr);

public Q_SLOTS:
    QString uppercaseWithString(const QString& text);
    QString HelperSetWakeupTimeWithString(const QString& wakeTime);
    void close();

Q_SIGNALS:
    // The helper should end now, with status 0.
    void closeRequested();

private:
    // The admitted caller's uid; nothing (and an error sent) otherwise.
    std::optional<uint> authorizedCaller();

    ServiceDelegate* m_delegate;
    WakeScheduler* m_scheduler;
};
