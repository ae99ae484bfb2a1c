#pragma once

#include "support/PrivateSystemBus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// A private system bus whose service folder activates the built wake helper with its
// test options: a wakealarm file in a temp folder in place of the RTC's (or, with the
// systemd backend, whatever owns systemd's name on this bus), a state folder there in
// place of the one under /run, and the executable that counts as the application (by
// default this test program).
class HelperFixture {
public:
    enum class Backend { rtc, systemd };

    explicit HelperFixture(const QString& clientExecutable = QCoreApplication::applicationFilePath(),
        Backend backend = Backend::rtc, const QStringList& moreArguments = {})
    {
        QFile alarm(wakealarmPath());
        alarm.open(QIODevice::WriteOnly);
        if (m_bus.isReady()) {
            QStringList command { helperPath(), QStringLiteral("--client-executable"), clientExecutable,
                QStringLiteral("--state-dir"), statePath() };
            if (backend == Backend::rtc)
                command << QStringLiteral("--rtc-wakealarm") << wakealarmPath();
            m_bus.addService(QStringLiteral("com.morvane.InkovaraHelper"), command + moreArguments);
        }
    }

    static QString buildDirectory()
    {
        return qEnvironmentVariable("INKOVARA_BUILD_DIR", QStringLiteral(INKOVARA_BINARY_DIR));
    }
    static QString helperPath()
    {
        return QDir(buildDirectory()).filePath(QStringLiteral("src/helper/com.morvane.InkovaraHelper"));
    }
    static QString appPath() { return QDir(buildDirectory()).filePath(QStringLiteral("src/inkovara")); }

    PrivateSystemBus& bus() { return m_bus; }
    QString wakealarmPath() const { return m_dir.filePath(QStringLiteral("wakealarm")); }
    QString statePath() const { return m_dir.filePath(QStringLiteral("state")); }
    QString wakealarm() const
    {
        QFile file(wakealarmPath());
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll()).trimmed();
    }
    void setWakealarm(const QString& text)
    {
        QFile file(wakealarmPath());
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(text.toUtf8());
    }
    qint64 helperPid() const { return m_bus.ownerPid(QStringLiteral("com.morvane.InkovaraHelper")); }

    ~HelperFixture() { QDBusConnection::disconnectFromBus(connectionName()); }

    // A connection of this process to the private bus (not the process-wide system bus).
    QDBusConnection connection() { return QDBusConnection::connectToBus(m_bus.address(), connectionName()); }
    // A blocking call of one of the helper's methods.
    QDBusMessage call(const QString& method, const QVariantList& arguments = {})
    {
        QDBusMessage message = QDBusMessage::createMethodCall(QStringLiteral("com.morvane.InkovaraHelper"),
            QStringLiteral("/com/morvane/InkovaraHelper"), QStringLiteral("com.morvane.InkovaraHelper"), method);
        message.setArguments(arguments);
        return connection().call(message, QDBus::Block, 20000);
    }

private:
    QString connectionName() const { return QStringLiteral("fixture ") + m_bus.address(); }

    QTemporaryDir m_dir;
    PrivateSystemBus m_bus;
};
