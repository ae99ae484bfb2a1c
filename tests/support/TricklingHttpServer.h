#pragma once

#include <QByteArray>
#include <QObject>
#include <QUrl>

class QTcpServer;

// An HTTP server on 127.0.0.1 that answers every GET with a 200 and a long body sent
// one byte per interval, so a client's idle time-out never fires: only a deadline on
// the whole exchange ends it.
class TricklingHttpServer : public QObject {
    Q_OBJECT
public:
    explicit TricklingHttpServer(int intervalMs, QObject* parent = nullptr);
    ~TricklingHttpServer() override;

    bool listen();
    QUrl url(const QString& path) const;
    // Body bytes sent so far, over all connections.
    qint64 bytesSent() const { return m_bytesSent; }
    int openConnections() const { return m_openConnections; }
    // Requests answered so far.
    int requestCount() const { return m_requestCount; }

private:
    int m_intervalMs;
    QTcpServer* m_server = nullptr;
    qint64 m_bytesSent = 0;
    int m_openConnections = 0;
    int m_requestCount = 0;
};
