#include "platform/CupsPrintSystem.h"

#include <QFile>

#include <cups/cups.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace {

struct HttpClose {
    void operator()(http_t* http) const { httpClose(http); }
};
using Connection = std::unique_ptr<http_t, HttpClose>;

struct IppDelete {
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using IppMessage = std::unique_ptr<ipp_t, IppDelete>;

// Gives up on the first wait that runs out instead of asking whether to go on.
int giveUp(http_t*, void*)
{
    return 0;
}

QString serverName()
{
    return QString::fromLocal8Bit(cupsServer());
}

Connection connectToServer(int timeoutMilliseconds, QString* error)
{
    http_t* http
        = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, timeoutMilliseconds, nullptr);
    if (!http) {
        // libcups leaves its own reason ("Host is down", a name lookup error) behind.
        const QString detail = QString::fromUtf8(cupsLastErrorString());
        *error = QStringLiteral("Unable to connect to the print server %1").arg(serverName());
        if (!detail.isEmpty())
            *error += QStringLiteral(": ") + detail;
        return nullptr;
    }
    httpSetTimeout(http, timeoutMilliseconds / 1000.0, giveUp, nullptr);
    return Connection(http);
}

// The server's error text, or what went wrong on the connection (a timeout leaves
// only "Success" in libcups' error text).
QString requestError(http_t* http)
{
    if (const int code = httpError(http)) {
        const QString what = code == ETIMEDOUT ? QStringLiteral("The print server %1 did not answer in time")
                                               : QStringLiteral("The connection to the print server %1 failed");
        return what.arg(serverName()) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(code));
    }
    if (cupsLastError() > IPP_STATUS_OK_CONFLICTING) {
        const QString text = QString::fromUtf8(cupsLastErrorString());
        return text.isEmpty() ? QString::fromUtf8(ippErrorString(cupsLastError())) : text;
    }
    return QStringLiteral("No answer from the print server %1").arg(serverName());
}

} // namespace

CupsPrintSystem::CupsPrintSystem(int timeoutMilliseconds)
    : m_timeout(timeoutMilliseconds)
{
}

CupsPrintSystem::Destinations CupsPrintSystem::destinations() const
{
    Destinations result;
    const Connection http = connectToServer(m_timeout, &result.error);
    if (!http)
        return result;

    // One request for the queue names, in the server's order (by name, as cupsGetDests
    // lists them); a silent server then costs one timeout, not one per request.
    ipp_t* request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
    const IppMessage response(cupsDoRequest(http.get(), request, "/"));
    if (cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND) // no queues at all
        return result;
    if (!response || cupsLastError() > IPP_STATUS_OK_CONFLICTING) {
        result.error = requestError(http.get());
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

CupsPrintSystem::QueueState CupsPrintSystem::queueState(const QString& queue) const
{
    QueueState result;
    const Connection http = connectToServer(m_timeout, &result.error);
    if (!http)
        return result;

    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
        queue.toUtf8().constData());
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char* const wanted[] = { "printer-state", "printer-state-message", "printer-is-accepting-jobs" };
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr, wanted);
    const IppMessage response(cupsDoRequest(http.get(), request, "/"));

    if (cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND) {
        result.lookup = QueueState::Lookup::missing;
        return result;
    }
    if (!response || cupsLastError() > IPP_STATUS_OK_CONFLICTING) {
        result.error = requestError(http.get());
        return result;
    }
    result.lookup = QueueState::Lookup::found;
    if (ipp_attribute_t* state = ippFindAttribute(response.get(), "printer-state", IPP_TAG_ENUM))
        result.state = ippGetInteger(state, 0);
    if (ipp_attribute_t* accepting = ippFindAttribute(response.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN))
        result.acceptingJobs = ippGetBoolean(accepting, 0) != 0;
    if (ipp_attribute_t* message = ippFindAttribute(response.get(), "printer-state-message", IPP_TAG_TEXT))
        result.stateMessage = QString::fromUtf8(ippGetString(message, 0, nullptr));
    return result;
}

CupsPrintSystem::Submission CupsPrintSystem::submitPdf(
    const QString& queue, const QString& path, const QString& title, const Options& options) const
{
    Submission result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    const Connection http = connectToServer(m_timeout, &result.error);
    if (!http)
        return result;

    cups_option_t* cupsOptions = nullptr;
    int optionCount = 0;
    for (auto it = options.cbegin(); it != options.cend(); ++it)
        optionCount
            = cupsAddOption(it.key().toUtf8().constData(), it.value().toUtf8().constData(), optionCount, &cupsOptions);

    const QByteArray queueName = queue.toUtf8();
    const QByteArray jobTitle = title.toUtf8();
    const int jobId = cupsCreateJob(http.get(), queueName.constData(), jobTitle.constData(), optionCount, cupsOptions);
    cupsFreeOptions(optionCount, cupsOptions);
    if (jobId <= 0) {
        result.error = requestError(http.get());
        return result;
    }

    bool sent = cupsStartDocument(http.get(), queueName.constData(), jobId, jobTitle.constData(), CUPS_FORMAT_PDF, 1)
        == HTTP_STATUS_CONTINUE;
    while (sent && !file.atEnd()) {
        const QByteArray chunk = file.read(64 * 1024);
        if (chunk.isEmpty() && file.error() != QFileDevice::NoError) {
            sent = false;
            break;
        }
        sent = cupsWriteRequestData(http.get(), chunk.constData(), static_cast<size_t>(chunk.size()))
            == HTTP_STATUS_CONTINUE;
    }
    // The answer to the document request carries the server's verdict on it.
    if (!sent || cupsFinishDocument(http.get(), queueName.constData()) > IPP_STATUS_OK_CONFLICTING) {
        result.error = requestError(http.get());
        // A half-sent job must not linger in the queue.
        cupsCancelJob2(http.get(), queueName.constData(), jobId, 0);
        return result;
    }
    result.jobId = jobId;
    return result;
}

QString CupsPrintSystem::stateName(int state)
{
    switch (state) {
    case IPP_PSTATE_IDLE:
        return QStringLiteral("idle");
    case IPP_PSTATE_PROCESSING:
        return QStringLiteral("processing");
    case IPP_PSTATE_STOPPED:
        return QStringLiteral("stopped");
    }
    return QString::number(state);
}
