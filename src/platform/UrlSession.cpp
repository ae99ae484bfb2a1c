/*
 * Issues one GET per call and turns the reply into an Answer for the completion. Each request
 * makes a Transfer record that the lambdas connected to its reply share. Size checks run on the
 * headers and on each chunk, and a single-shot timer covers the whole exchange. The finished
 * handler reads that record to pick the error. The timer is a child of the reply, and the reply is
 * the context of every connection, so all of them go when the reply is deleted. The completion
 * runs only from the finished handler.
 */
#include "platform/UrlSession.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace {

// Read by every later request as both the transfer (idle) time-out and the whole-exchange timer,
// in milliseconds.
int& deadlineMs()
{
    static int value = UrlSession::defaultDeadlineMs;
    return value;
}

// What one transfer has seen so far.
struct Transfer {
    QByteArray body;
    bool tooLarge = false;
    bool pastDeadline = false;
};

// ContentAccessDenied and every code after it are left to the HTTP status that came with them.
bool isTransportError(QNetworkReply::NetworkError error)
{
    // Connection and proxy failures; codes from 200 up mirror an HTTP status.
    return error > QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

} // namespace

UrlSession& UrlSession::shared()
{
    static UrlSession instance;
    return instance;
}

void UrlSession::setDeadlineForTesting(int milliseconds)
{
    deadlineMs() = milliseconds > 0 ? milliseconds : defaultDeadlineMs;
}

QNetworkAccessManager* UrlSession::network()
{
    // Owned by the application object, so it goes before Qt shuts down.
    static QPointer<QNetworkAccessManager> manager;
    if (!manager)
        manager = new QNetworkAccessManager(QCoreApplication::instance());
    return manager;
}

void UrlSession::dataTask(const QUrl& url, const Headers& headers, QObject* context, Completion completion)
{
    QNetworkRequest request(url);
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    request.setTransferTimeout(deadlineMs());
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);

    QNetworkReply* reply = network()->get(request);
    auto transfer = std::make_shared<Transfer>();
    // The flag is set before the abort, so the finished handler reports the size rather than a
    // cancellation; clearing the body frees what was read.
    auto tooLarge = [reply, transfer] {
        transfer->tooLarge = true;
        transfer->body.clear();
        reply->abort();
    };

    // Refuse an announced oversize at once; count what actually arrives otherwise.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, transfer, tooLarge] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        // A Content-Length of 1048577 against the 1048576 cap aborts before any body is read; with
        // no such header, readyRead does the counting. The flag check stops a second abort.
        if (!transfer->tooLarge && length.isValid() && length.toLongLong() > maximumBodySize)
            tooLarge();
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, transfer, tooLarge] {
        if (transfer->tooLarge)
            return;
        transfer->body += reply->readAll();
        // Counts the accumulated body, so the cap holds across chunks: two 600 KB chunks trip it
        // on the second.
        if (transfer->body.size() > maximumBodySize)
            tooLarge();
    });

    // The idle time-out alone lets a trickling server hold the request for ever.
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    // The abort gives OperationCanceledError; pastDeadline lets the finished handler report it as
    // a time-out.
    QObject::connect(deadline, &QTimer::timeout, reply, [reply, transfer] {
        transfer->pastDeadline = true;
        reply->abort();
    });
    deadline->start(deadlineMs());
    // The abort emits finished, and the guard in that handler then drops the completion.
    if (context)
        QObject::connect(context, &QObject::destroyed, reply, &QNetworkReply::abort);

    QPointer<QObject> guard(context);
    QObject::connect(reply, &QNetworkReply::finished, reply,
        [reply, transfer, guard, hasContext = context != nullptr, completion = std::move(completion)] {
            // Deferred, because the reply is still emitting finished.
            reply->deleteLater();
            // The completion is skipped only when a context was given and is gone; with no context
            // it always runs.
            if (hasContext && !guard)
                return;
            Answer answer;
            const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
            const QNetworkReply::NetworkError error = reply->error();
            // tooLarge and pastDeadline both end in an abort, so they are tested before the
            // cancellation and transport codes.
            if (transfer->tooLarge) {
                answer.error = QStringLiteral("The answer is larger than %1 bytes.").arg(maximumBodySize);
            } else if (transfer->pastDeadline || error == QNetworkReply::OperationCanceledError
                || error == QNetworkReply::TimeoutError) {
                answer.error = QStringLiteral("The request timed out.");
            } else if (!status.isValid() || isTransportError(error)) {
                answer.error = reply->errorString();
            } else {
                // Picks up bytes that arrived after the last readyRead.
                transfer->body += reply->readAll();
                answer.body = transfer->body;
                answer.statusCode = status.toInt();
            }
            completion(answer);
        });
}
