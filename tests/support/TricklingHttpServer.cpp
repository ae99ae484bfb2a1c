/*
 * Holds clients in a response that never finishes. Once a request head arrives on a socket, the
 * server writes headers announcing a 100000-byte body. It then sends one space per interval from a
 * timer owned by that socket. Counters for open connections, answered requests and bytes sent are
 * shared by all sockets.
 */
#include "support/TricklingHttpServer.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

TricklingHttpServer::TricklingHttpServer(int intervalMs, QObject* parent)
    : QObject(parent)
    , m_intervalMs(intervalMs)
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server->nextPendingConnection()) {
            ++m_openConnections;
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                --m_openConnections;
                socket->deleteLater();
            });
            // The timer is the socket's child, so it dies with the socket and the trickle stops
            // when the client goes away.
            auto* timer = new QTimer(socket);
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket, timer] {
                // An active timer means this socket was already answered, so further data gets no
                // second response.
                if (!socket->readAll().contains("\r\n\r\n") || timer->isActive())
                    return;
                ++m_requestCount;
                // The promised 100000 bytes at one byte per interval keep the body unfinished for
                // long, e.g. 100000 s at a 1000 ms interval.
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 100000\r\n\r\n");
                connect(timer, &QTimer::timeout, socket, [this, socket] {
                    socket->write(" ");
                    ++m_bytesSent;
                });
                timer->start(m_intervalMs);
            });
        }
    });
}

TricklingHttpServer::~TricklingHttpServer() = default;

bool TricklingHttpServer::listen()
{
    return m_server->listen(QHostAddress::LocalHost, 0);
}

QUrl TricklingHttpServer::url(const QString& path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server->serverPort()).arg(path));
}
