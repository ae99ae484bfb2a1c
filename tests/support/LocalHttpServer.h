#pragma once

#include <QByteArray>
#include <QHash>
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

    void setResponse(const QString& path, const Response& response);
    // Requests received so far (for a path, or all).
    int requestCount(const QString& path = {}) const;

private:
    void handleReadyRead(QTcpSocket* socket);
    void respond(QTcpSocket* socket, const Response& response);

    QTcpServer* m_server = nullptr;
    QHash<QString, Response> m_responses;
    QHash<QString, int> m_requestCounts;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};
