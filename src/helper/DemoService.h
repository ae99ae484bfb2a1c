#pragma once

#include <QDBusContext>
#include <QObject>
#include <QString>

class ServiceDelegate;
class WakeScheduler;

// The helper's exported object at /com/morvane/InkovaraHelper. The generated
// adaptor forwards the interface's three methods to these slots. Every call is
// first put to the ServiceDelegate; a refused caller gets AccessDenied and nothing
// else happens.
class DemoService : public QObject, protected QDBusContext {
    Q_OBJECT
public:
    DemoService(ServiceDelegate* delegate, WakeScheduler* scheduler, QObject* parent = nullptr);

public Q_SLOTS:
    QString uppercaseWithString(const QString& text);
    QString HelperSetWakeupTimeWithString(const QString& wakeTime);
    void close();

Q_SIGNALS:
    // The helper should end now, with status 0.
    void closeRequested();

private:
    bool callerIsAuthorized();

    ServiceDelegate* m_delegate;
    WakeScheduler* m_scheduler;
};
