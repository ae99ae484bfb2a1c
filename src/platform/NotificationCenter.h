#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <vector>

// The names under which parts of the app tell each other what happened.
namespace NotificationName {
inline const QString printResult = QStringLiteral("printResult");
inline const QString scheduleAdjusted = QStringLiteral("scheduleAdjusted");
inline const QString pdfFileNotFound = QStringLiteral("pdfFileNotFound");
inline const QString languageChanged = QStringLiteral("languageChanged");
inline const QString etaCalculated = QStringLiteral("etaCalculated");
} // namespace NotificationName

struct Notification {
    QString name;
    QVariant object;
    QVariantMap userInfo;
};

// The default notification centre: post() delivers synchronously, on the posting
// thread, to every observer of that name, whoever the sender.
class NotificationCenter {
public:
    using Handler = std::function<void(const Notification&)>;
    using Token = quint64;

    static NotificationCenter& defaultCenter();

    // The observer goes away by itself when context is destroyed.
    Token addObserver(const QString& name, QObject* context, Handler handler);
    void removeObserver(Token token);
    void post(const QString& name, const QVariant& object = {}, const QVariantMap& userInfo = {});

private:
    struct Observer {
        Token token;
        QString name;
        QPointer<QObject> context;
        Handler handler;
    };
    std::vector<Observer> m_observers;
    Token m_nextToken = 1;
};
