#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QNetworkAccessManager;

// The app's shared web session: one GET per call, no retry, a deadline on the whole
// exchange (a server that trickles a byte now and then does not keep a request open)
// and a cap on the answer's size. The completion runs on the main thread. An HTTP status of
// any kind is an answer (a 404 comes with its body); only a failure to get an answer
// at all (no connection, time-out, a body over the cap) is an error.
class UrlSession {
public:
    struct Answer {
        std::optional<QByteArray> body;
        std::optional<int> statusCode; // present when the server answered over HTTP
        std::optional<QString> error; // a readable description
    };
    using Completion = std::function<void(const Answer&)>;
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    static constexpr int defaultDeadlineMs = 60 * 1000;
    static constexpr qint64 maximumBodySize = 1024 * 1024;

    static UrlSession& shared();

    // When `context` goes, the request is abandoned (its connection freed) and the
    // completion dropped.
    void dataTask(const QUrl& url, const Headers& headers, QObject* context, Completion completion);

    // Tests shorten the deadline instead of sitting through a minute; 0 restores it.
    static void setDeadlineForTesting(int milliseconds);

private:
    UrlSession() = default;
    QNetworkAccessManager* network();

    QNetworkAccessManager* m_network = nullptr;
};
