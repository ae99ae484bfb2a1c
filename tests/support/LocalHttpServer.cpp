/*
 * Serves canned HTTP responses to local test clients. Bytes from each accepted socket collect in a
 * buffer for that socket until a blank line ends the request head. The path is then counted, the
 * request is recorded, and the response set for that path (or a 404) is written either at once or
 * after its delay. Every response carries Connection: close and is followed by disconnectFromHost.
 * Sockets are children of the server and are deleted once they disconnect, which also drops their
 * buffer.
 */
#include "support/LocalHttpServer.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {

// Maps the statuses tests use to their standard phrase; any other code gets the generic word, so
// the status line stays well formed, e.g. 418 gives "HTTP/1.1 418 Status".
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 429:
        return "Too Many Requests";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

} // namespace

LocalHttpServer::LocalHttpServer(QObject* parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, [this] {
        // Drains every pending connection, since one newConnection emission can stand for several
        // queued sockets.
        while (QTcpSocket* socket = m_server->nextPendingConnection()) {
            // Parenting to the server ties each socket's lifetime to it, so sockets still open
            // when the server is destroyed go with it.
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { handleReadyRead(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                // The buffer is removed before deleteLater so m_buffers never keeps a key for a
                // deleted socket; deleteLater rather than delete because this socket is still
                // emitting the signal.
                m_buffers.remove(socket);
                socket->deleteLater();
            });
        }
    });
}

LocalHttpServer::~LocalHttpServer() = default;

bool LocalHttpServer::listen()
{
    return m_server->listen(QHostAddress::LocalHost, 0);
}

void LocalHttpServer::close()
{
    m_server->close();
}

quint16 LocalHttpServer::port() const
{
    return m_server->serverPort();
}

QUrl LocalHttpServer::url(const QString& path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path));
}

void LocalHttpServer::setResponse(const QString& path, const Response& response)
{
    m_responses.insert(path, response);
}

int LocalHttpServer::requestCount(const QString& path) const
{
    if (path.isEmpty()) {
        int total = 0;
        for (int count : m_requestCounts)
            total += count;
        return total;
    }
    return m_requestCounts.value(path);
}

void LocalHttpServer::handleReadyRead(QTcpSocket* socket)
{
    // operator[] creates an empty buffer on the first read from a socket; bytes accumulate across
    // readyRead calls until the head is complete.
    QByteArray& buffer = m_buffers[socket];
    buffer += socket->readAll();
    // GET requests carry no body: the head ends the request.
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    // An incomplete head waits for more data, and nothing is counted yet.
    if (headEnd < 0)
        return;
    // Lines are split on LF and trimmed later, so the CR at each line end reaches neither the
    // request line nor header values.
    const QList<QByteArray> headLines = buffer.left(headEnd).split('\n');
    const QByteArray requestLine = headLines.value(0).trimmed();
    // Dropping the head plus its 4-byte terminator leaves any later bytes in the buffer.
    buffer.remove(0, headEnd + 4);
    const QList<QByteArray> parts = requestLine.split(' ');
    // A request line such as "GET /a?x=1 HTTP/1.1" gives target "/a?x=1"; a line with no space
    // gives an empty target, counted under the empty path.
    const QString target = parts.size() >= 2 ? QString::fromLatin1(parts.at(1)) : QString();
    const qsizetype queryStart = target.indexOf(QLatin1Char('?'));
    // Responses and counts are keyed by path alone: "/a?x=1" counts as "/a".
    const QString path = queryStart < 0 ? target : target.left(queryStart);
    // Counted before the response is chosen, so requests to unknown paths are counted too.
    ++m_requestCounts[path];

    Request request { path, queryStart < 0 ? QString() : target.mid(queryStart + 1), {} };
    for (qsizetype i = 1; i < headLines.size(); ++i) {
        const QByteArray& line = headLines.at(i);
        const qsizetype colon = line.indexOf(':');
        // colon > 0 skips lines without a name; a repeated header name keeps only its last value
        // because insert replaces.
        if (colon > 0)
            request.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    m_requests.append(request);

    const Response response = m_responses.value(path, Response { 404, "not found", "text/plain", 0 });
    if (response.delayMs <= 0) {
        respond(socket, response);
        return;
    }
    // The socket may disconnect and be deleted before the timer fires; QPointer turns null then,
    // and the state check skips sockets that are closing.
    QPointer<QTcpSocket> guarded(socket);
    QTimer::singleShot(response.delayMs, this, [this, guarded, response] {
        if (guarded && guarded->state() == QAbstractSocket::ConnectedState)
            respond(guarded, response);
    });
}

void LocalHttpServer::respond(QTcpSocket* socket, const Response& response)
{
    // Content-Length is the body's byte count, e.g. the 9-byte default "not found" gives
    // "Content-Length: 9".
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status) + "\r\n";
    head += "Content-Type: " + response.contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head + response.body);
    // disconnectFromHost lets pending writes finish before closing; the disconnected handler then
    // frees the socket and its buffer.
    socket->disconnectFromHost();
}
