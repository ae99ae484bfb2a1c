/*
 * Keeps one process-wide list of observers matched by notification name. addObserver hands out an
 * increasing token, which removeObserver and post use to find entries. A context object's
 * destruction removes its observer through a Qt connection.
 */
#include "platform/NotificationCenter.h"

#include <algorithm>

NotificationCenter& NotificationCenter::defaultCenter()
{
    static NotificationCenter center;
    return center;
}

NotificationCenter::Token NotificationCenter::addObserver(const QString& name, QObject* context, Handler handler)
{
    const Token token = m_nextToken++;
    m_observers.push_back({ token, name, context, std::move(handler) });
    if (context)
        QObject::connect(context, &QObject::destroyed, [this, token] { removeObserver(token); });
    return token;
}

void NotificationCenter::removeObserver(Token token)
{
    std::erase_if(m_observers, [token](const Observer& o) { return o.token == token; });
}

void NotificationCenter::post(const QString& name, const QVariant& object, const QVariantMap& userInfo)
{
    const Notification notification { name, object, userInfo };
    // Observers may add or remove observers while handling: deliver to a snapshot,
    // skipping any that went away in the meantime.
    std::vector<Token> targets;
    for (const Observer& o : m_observers)
        if (o.name == name)
            targets.push_back(o.token);
    for (Token token : targets) {
        auto it = std::find_if(
            m_observers.begin(), m_observers.end(), [token](const Observer& o) { return o.token == token; });
        if (it == m_observers.end())
            continue;
        // The handler is copied first, because a handler that removes its own observer would
        // otherwise destroy the function it is still running in.
        Handler handler = it->handler;
        handler(notification);
    }
}
