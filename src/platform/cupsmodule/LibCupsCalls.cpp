// The one part of the app that links libcups, built as a module the app loads on a
// worker thread while it talks to CUPS and unloads when idle, so libcups, gnutls and
// the rest stay out of the app between prints.

#include "platform/CupsCalls.h"

#include <cups/cups.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

namespace {

// Texts made here are copied out of the module's read-only data: a QStringLiteral would
// point into it, and the module is unloaded while the app still holds the results.
QString owned(const char* latin)
{
    return QString::fromUtf8(latin);
}

struct IppDelete {
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using IppMessage = std::unique_ptr<ipp_t, IppDelete>;

// Gives up on the first wait that runs out instead of asking whether to go on.
int giveUp(http_t*, void*)
{
    return 0;
}

// The connection a thread used last, kept for its next call: a print is a queue check,
// a job and status polls in a row, and each new connection costs a handshake.
struct KeptConnection {
    QByteArray server;
    int timeoutMilliseconds = 0;
    http_t* http = nullptr;
    ~KeptConnection() { drop(); }
    void drop()
    {
        if (http)
            httpClose(http);
        http = nullptr;
    }
};
thread_local KeptConnection keptConnection;

// Lends the thread's kept connection back when the call is done; one that failed is closed.
class Connection {
public:
    Connection() = default;
    explicit Connection(http_t* http)
        : m_http(http)
    {
    }
    Connection(Connection&& other) noexcept
        : m_http(std::exchange(other.m_http, nullptr))
    {
    }
    Connection& operator=(Connection&&) = delete;
    ~Connection()
    {
        if (!m_http)
            return;
        const bool kept = keptConnection.http == m_http;
        if (m_discard || httpError(m_http) != 0) {
            if (kept)
                keptConnection.http = nullptr;
            httpClose(m_http);
        } else if (!kept) {
            httpClose(m_http);
        }
    }
    http_t* get() const { return m_http; }
    explicit operator bool() const { return m_http != nullptr; }
    // After a failed exchange the connection's state is not trusted again.
    void discard() const { m_discard = true; }

private:
    http_t* m_http = nullptr;
    mutable bool m_discard = false;
};

Connection connectToServer(const QByteArray& server, int timeoutMilliseconds, QString* error)
{
    KeptConnection& kept = keptConnection;
    if (kept.http && kept.server == server && kept.timeoutMilliseconds == timeoutMilliseconds) {
        // Anything to read on an idle connection means the server has closed it.
        if (httpError(kept.http) == 0 && !httpWait(kept.http, 0))
            return Connection(kept.http);
    }
    kept.drop();
    http_t* http = httpConnect2(
        server.constData(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, timeoutMilliseconds, nullptr);
    if (!http) {
        // libcups leaves its own reason ("Host is down", a name lookup error) behind.
        const QString detail = QString::fromUtf8(cupsLastErrorString());
        *error = owned("Unable to connect to the print server %1").arg(QString::fromLocal8Bit(server));
        if (!detail.isEmpty())
            *error += owned(": ") + detail;
        return Connection();
    }
    httpSetTimeout(http, timeoutMilliseconds / 1000.0, giveUp, nullptr);
    kept.server = server;
    kept.timeoutMilliseconds = timeoutMilliseconds;
    kept.http = http;
    return Connection(http);
}

// The server's error text, or what went wrong on the connection (a timeout leaves
// only "Success" in libcups' error text).
QString requestError(http_t* http, const QByteArray& server)
{
    const QString name = QString::fromLocal8Bit(server);
    if (const int code = httpError(http)) {
        const QString what = code == ETIMEDOUT ? owned("The print server %1 did not answer in time")
                                               : owned("The connection to the print server %1 failed");
        return what.arg(name) + owned(": ") + QString::fromLocal8Bit(std::strerror(code));
    }
    if (cupsLastError() > IPP_STATUS_OK_CONFLICTING) {
        const QString message = QString::fromUtf8(cupsLastErrorString());
        return message.isEmpty() ? QString::fromUtf8(ippErrorString(cupsLastError())) : message;
    }
    return owned("No answer from the print server %1").arg(name);
}

bool failed(const IppMessage& response)
{
    return !response || cupsLastError() > IPP_STATUS_OK_CONFLICTING;
}

// The keywords of an attribute, leaving out "none".
QStringList keywords(ipp_t* message, const char* name)
{
    QStringList result;
    ipp_attribute_t* attribute = ippFindAttribute(message, name, IPP_TAG_KEYWORD);
    for (int i = 0; attribute && i < ippGetCount(attribute); ++i) {
        const QString keyword = QString::fromUtf8(ippGetString(attribute, i, nullptr));
        if (keyword != QLatin1String("none"))
            result.append(keyword);
    }
    return result;
}

QString textAttribute(ipp_t* message, const char* name)
{
    ipp_attribute_t* attribute = ippFindAttribute(message, name, IPP_TAG_TEXT);
    return attribute ? QString::fromUtf8(ippGetString(attribute, 0, nullptr)) : QString();
}

// libcups keeps the server name per thread once read: forget it, so each call sees
// CUPS_SERVER and client.conf as they are now.
QByteArray currentServer()
{
    cupsSetServer(nullptr);
    return QByteArray(cupsServer());
}

} // namespace

class LibCupsCalls final : public CupsCalls {
public:
    CupsPrintSystem::Destinations destinations(int timeout) override;
    CupsPrintSystem::QueueState queueState(const QString& queue, int timeout) override;
    CupsPrintSystem::Submission submitPdf(const QString& queue, const QByteArray& pdf, const QString& title,
        const CupsPrintSystem::Options& options, int timeout) override;
    CupsPrintSystem::JobStatus jobStatus(int jobId, int timeout) override;
    std::optional<QString> cancelJob(int jobId, int timeout) override;
    QString serverName() override { return QString::fromLocal8Bit(currentServer()); }
    void closeConnection() override { keptConnection.drop(); }
};

CupsPrintSystem::Destinations LibCupsCalls::destinations(int timeout)
{
    CupsPrintSystem::Destinations result;
    const QByteArray server = currentServer();
    const Connection http = connectToServer(server, timeout, &result.error);
    if (!http)
        return result;

    // One request for the queue names, in the server's order (by name, as cupsGetDests
    // lists them); a silent server then costs one timeout, not one per request.
    ipp_t* request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
    const IppMessage response(cupsDoRequest(http.get(), request, "/"));
    if (cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND) // no queues at all
        return result;
    if (failed(response)) {
        result.error = requestError(http.get(), server);
        http.discard();
        return result;
    }
    for (ipp_attribute_t* attribute = ippFindAttribute(response.get(), "printer-name", IPP_TAG_NAME); attribute;
         attribute = ippFindNextAttribute(response.get(), "printer-name", IPP_TAG_NAME))
        result.names.append(QString::fromUtf8(ippGetString(attribute, 0, nullptr)));

    // The user's default (LPDEST, PRINTER, lpoptions) first, else the server's.
    if (const char* name = cupsGetDefault2(http.get())) {
        const QString fullName = QString::fromUtf8(name);
        result.defaultName = fullName.section(QLatin1Char('/'), 0, 0); // without an lpoptions instance
    }
    return result;
}

CupsPrintSystem::QueueState LibCupsCalls::queueState(const QString& queue, int timeout)
{
    using QueueState = CupsPrintSystem::QueueState;
    QueueState result;
    const QByteArray server = currentServer();
    const Connection http = connectToServer(server, timeout, &result.error);
    if (!http)
        return result;

    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
        queue.toUtf8().constData());
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char* const wanted[]
        = { "printer-state", "printer-state-message", "printer-state-reasons", "printer-is-accepting-jobs" };
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 4, nullptr, wanted);
    const IppMessage response(cupsDoRequest(http.get(), request, "/"));

    if (cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND) {
        result.lookup = QueueState::Lookup::missing;
        return result;
    }
    if (failed(response)) {
        result.error = requestError(http.get(), server);
        http.discard();
        return result;
    }
    result.lookup = QueueState::Lookup::found;
    if (ipp_attribute_t* state = ippFindAttribute(response.get(), "printer-state", IPP_TAG_ENUM))
        result.state = ippGetInteger(state, 0);
    if (ipp_attribute_t* accepting = ippFindAttribute(response.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN))
        result.acceptingJobs = ippGetBoolean(accepting, 0) != 0;
    result.stateMessage = textAttribute(response.get(), "printer-state-message");
    result.stateReasons = keywords(response.get(), "printer-state-reasons");
    return result;
}

CupsPrintSystem::Submission LibCupsCalls::submitPdf(const QString& queue, const QByteArray& pdf, const QString& title,
    const CupsPrintSystem::Options& options, int timeout)
{
    CupsPrintSystem::Submission result;
    const QByteArray server = currentServer();
    const Connection http = connectToServer(server, timeout, &result.error);
    if (!http)
        return result;

    cups_option_t* cupsOptions = nullptr;
    int optionCount = 0;
    for (auto it = options.cbegin(); it != options.cend(); ++it)
        optionCount
            = cupsAddOption(it.key().toUtf8().constData(), it.value().toUtf8().constData(), optionCount, &cupsOptions);

    const QByteArray queueName = queue.toUtf8();
    const QByteArray jobTitle = title.toUtf8();
    // Create-Job asked directly: cupsCreateJob first fetches the queue's whole description
    // twice over, which took longer than everything else in a print.
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
        queueName.constData());
    ipp_t* request = ippNewRequest(IPP_OP_CREATE_JOB);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    if (!jobTitle.isEmpty())
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, jobTitle.constData());
    cupsEncodeOptions2(request, optionCount, cupsOptions, IPP_TAG_OPERATION);
    cupsEncodeOptions2(request, optionCount, cupsOptions, IPP_TAG_JOB);
    cupsFreeOptions(optionCount, cupsOptions);
    const QByteArray resource = QByteArray("/printers/") + queueName;
    const IppMessage created(cupsDoRequest(http.get(), request, resource.constData()));
    ipp_attribute_t* jobIdAttribute
        = failed(created) ? nullptr : ippFindAttribute(created.get(), "job-id", IPP_TAG_INTEGER);
    const int jobId = jobIdAttribute ? ippGetInteger(jobIdAttribute, 0) : 0;
    if (jobId <= 0) {
        result.error = requestError(http.get(), server);
        http.discard();
        return result;
    }

    bool sent = cupsStartDocument(http.get(), queueName.constData(), jobId, jobTitle.constData(), CUPS_FORMAT_PDF, 1)
        == HTTP_STATUS_CONTINUE;
    constexpr qsizetype chunkSize = 64 * 1024;
    for (qsizetype offset = 0; sent && offset < pdf.size(); offset += chunkSize) {
        const qsizetype length = std::min(chunkSize, pdf.size() - offset);
        sent = cupsWriteRequestData(http.get(), pdf.constData() + offset, static_cast<size_t>(length))
            == HTTP_STATUS_CONTINUE;
    }
    // The answer to the document request carries the server's verdict on it.
    if (!sent || cupsFinishDocument(http.get(), queueName.constData()) > IPP_STATUS_OK_CONFLICTING) {
        result.error = requestError(http.get(), server);
        http.discard();
        // A half-sent job must not linger in the queue.
        cupsCancelJob2(http.get(), queueName.constData(), jobId, 0);
        return result;
    }
    result.jobId = jobId;
    return result;
}

CupsPrintSystem::JobStatus LibCupsCalls::jobStatus(int jobId, int timeout)
{
    CupsPrintSystem::JobStatus result;
    const QByteArray server = currentServer();
    const Connection http = connectToServer(server, timeout, &result.error);
    if (!http)
        return result;

    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const QByteArray uri = QByteArray("ipp://localhost/jobs/") + QByteArray::number(jobId);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
    static const char* const wanted[]
        = { "job-state", "job-state-reasons", "job-printer-state-reasons", "job-printer-state-message" };
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 4, nullptr, wanted);
    const IppMessage response(cupsDoRequest(http.get(), request, "/"));
    if (failed(response)) {
        // Purged, or the server started afresh without its job history.
        result.missing = cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND;
        result.error = requestError(http.get(), server);
        http.discard();
        return result;
    }
    result.known = true;
    if (ipp_attribute_t* state = ippFindAttribute(response.get(), "job-state", IPP_TAG_ENUM))
        result.state = ippGetInteger(state, 0);
    result.reasons = keywords(response.get(), "job-state-reasons");
    result.printerReasons = keywords(response.get(), "job-printer-state-reasons");
    result.printerMessage = textAttribute(response.get(), "job-printer-state-message");
    return result;
}

std::optional<QString> LibCupsCalls::cancelJob(int jobId, int timeout)
{
    QString error;
    const QByteArray server = currentServer();
    const Connection http = connectToServer(server, timeout, &error);
    if (!http)
        return error;
    // A job that has already ended cannot be cancelled, and needs not be.
    if (cupsCancelJob2(http.get(), nullptr, jobId, 0) > IPP_STATUS_OK_CONFLICTING
        && cupsLastError() != IPP_STATUS_ERROR_NOT_POSSIBLE) {
        http.discard();
        return requestError(http.get(), server);
    }
    return std::nullopt;
}

extern "C" __attribute__((visibility("default"))) CupsCalls* inkovara_cups_calls_1()
{
    static LibCupsCalls calls;
    return &calls;
}
