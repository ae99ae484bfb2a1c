#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

class QTcpServer;
class QTcpSocket;

// A tiny HTTP/1.1 server on 127.0.0.1 (a free port) that answers each GET with the
// canned response of its path, in the test's own thread. Unknown paths get 404.
class LocalHttpServer : public QObject {
    Q_OBJECT
public:
    struct Response {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
        int delayMs = 0; // the answer is held back this long
    };

    explicit LocalHttpServer(QObject* parent = nullptr);
    ~LocalHttpServer() override;

    // False when no port could be had.
    bool listen();
    void close();
    quint16 port() const;
    // http://127.0.0.1:<port><path>
    QUrl url(const QString& path) const;

    // One request as received: its path, its query exactly as sent, and its headers
    // (names in lower case).
    struct Request {
        QString path;
        QString query;
        QHash<QByteArray, QByteArray> headers;
    };

    void setResponse(const QString& path, const Response& response);
    QList<Request> requests() const { return m_requests; }
    // Requests received so far (for a path, or all).
    int requestCount(const QString& path = {}) const;

private:
    void handleReadyRead(QTcpSocket* socket);
    void respond(QTcpSocket* socket, const Response& response);

    QTcpServer* m_server = nullptr;
    QHash<QString, Response> m_responses;
    QHash<QString, int> m_requestCounts;
    QList<Request> m_requests;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};
