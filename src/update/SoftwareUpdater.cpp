#include "update/SoftwareUpdater.h"

#include "platform/Console.h"
#include "platform/StringFormat.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringList>
#include <QTimer>

namespace {

// A feed is a few hundred bytes; anything far larger is not our feed.
constexpr qint64 maximumFeedSize = 1024 * 1024;

bool isWebUrl(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

// "1.10.2": one or more dot-separated groups of ASCII digits.
bool isDottedNumeric(const QString& version)
{
    if (version.isEmpty())
        return false;
    for (const QString& part : version.split(QLatin1Char('.'))) {
        if (part.isEmpty())
            return false;
        for (const QChar c : part)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
    }
    return true;
}

// The leading digits of a group without leading zeros, so that groups of any length
// compare by length first and then digit by digit (no integer overflow).
QString numericPart(const QString& part)
{
    qsizetype end = 0;
    while (end < part.size() && part.at(end) >= QLatin1Char('0') && part.at(end) <= QLatin1Char('9'))
        ++end;
    qsizetype start = 0;
    while (start < end && part.at(start) == QLatin1Char('0'))
        ++start;
    return part.mid(start, end - start);
}

// A failure whose reason is a key of the string tables (with its arguments), so the
// answer can show it in the user's language.
SoftwareUpdater::CheckResult failure(const QString& reason, const QVariantList& arguments = {})
{
    SoftwareUpdater::CheckResult result;
    result.outcome = SoftwareUpdater::CheckResult::Outcome::failed;
    result.errorKey = reason;
    result.errorArguments = arguments;
    result.error = StringFormat::format(reason, arguments);
    return result;
}

} // namespace

SoftwareUpdater::SoftwareUpdater(QUrl feedUrl, QString currentVersion, QObject* parent)
    : QObject(parent)
    , m_feedUrl(std::move(feedUrl))
    , m_currentVersion(std::move(currentVersion))
{
}

SoftwareUpdater::~SoftwareUpdater()
{
    if (!m_network)
        return;
    // A reply that ends while we are being torn down must not call back into us.
    for (QNetworkReply* reply : m_network->findChildren<QNetworkReply*>()) {
        reply->disconnect(this);
        reply->abort();
    }
}

void SoftwareUpdater::start()
{
    m_started = true;
    setCanCheck(true);
}

void SoftwareUpdater::checkForUpdates()
{
    if (!m_canCheck)
        return;
    setCanCheck(false);

    if (!isWebUrl(m_feedUrl)) {
        setCanCheck(true);
        Q_EMIT checkFinished(failure(QStringLiteral("The update feed address is not an http or https address.")));
        return;
    }

    QNetworkRequest request(m_feedUrl);
    request.setTransferTimeout(m_timeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setRawHeader("Accept", "application/json");
    // Made at the first check: most runs never check, and the manager is costly to set up.
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    QNetworkReply* reply = m_network->get(request);
    connect(reply, &QNetworkReply::downloadProgress, this, [reply](qint64 received, qint64) {
        if (received > maximumFeedSize) {
            reply->setProperty("inkovaraTooLarge", true);
            reply->abort();
        }
    });
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, reply, [reply] {
        reply->setProperty("inkovaraDeadline", true);
        reply->abort();
    });
    deadline->start(m_deadlineMs);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finish(reply); });
}

void SoftwareUpdater::finish(QNetworkReply* reply)
{
    reply->deleteLater();
    CheckResult result;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->property("inkovaraTooLarge").toBool()) {
        result = failure(QStringLiteral("The update feed is too large."));
    } else if (reply->property("inkovaraDeadline").toBool()) {
        result = failure(QStringLiteral("The update check took too long."));
    } else if (reply->error() == QNetworkReply::OperationCanceledError) {
        // Otherwise only the transfer timeout cancels our requests.
        result = failure(QStringLiteral("The update server did not answer in time."));
    } else if (status != 0 && (status < 200 || status > 299)) {
        result = failure(QStringLiteral("The update server answered with HTTP status %d."), { status });
    } else if (reply->error() != QNetworkReply::NoError) {
        // Qt's own wording is English only; the details go to the console.
        Console::print(QStringLiteral("Update check: ") + reply->errorString());
        result = failure(QStringLiteral("The update server could not be reached."));
    } else {
        // The address the feed finally came from, after any redirect.
        result = evaluateFeed(reply->readAll(), m_currentVersion, reply->url());
    }
    setCanCheck(true);
    Q_EMIT checkFinished(result);
}

void SoftwareUpdater::setCanCheck(bool canCheck)
{
    const bool value = canCheck && m_started;
    if (value == m_canCheck)
        return;
    m_canCheck = value;
    Q_EMIT canCheckForUpdatesChanged(m_canCheck);
}

SoftwareUpdater::CheckResult SoftwareUpdater::evaluateFeed(
    const QByteArray& body, const QString& currentVersion, const QUrl& feedUrl)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return failure(QStringLiteral("The update feed could not be read."));
    const QJsonObject feed = document.object();

    const QString version = feed.value(QLatin1String("version")).toString();
    if (!isDottedNumeric(version))
        return failure(QStringLiteral("The update feed could not be read."));

    const QJsonValue urlValue = feed.value(QLatin1String("url"));
    QUrl downloadPage;
    if (!urlValue.isUndefined() && !urlValue.isNull()) {
        downloadPage = QUrl(urlValue.toString(), QUrl::StrictMode);
        // Never hand any other scheme (file:, javascript:, a custom handler) to the desktop.
        if (!isWebUrl(downloadPage))
            return failure(QStringLiteral("The update feed gives no safe download address."));
        // A feed that came over https must not send the user to a page anyone on the
        // way could change.
        if (feedUrl.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
            && downloadPage.scheme().toLower() != QLatin1String("https"))
            return failure(QStringLiteral("The update feed gives no safe download address."));
    }

    CheckResult result;
    result.latestVersion = version;
    result.downloadPage = downloadPage;
    result.notes = feed.value(QLatin1String("notes")).toString();
    if (compareVersions(version, currentVersion) > 0) {
        if (downloadPage.isEmpty())
            return failure(QStringLiteral("The update feed gives no safe download address."));
        result.outcome = CheckResult::Outcome::updateAvailable;
    } else {
        result.outcome = CheckResult::Outcome::upToDate;
    }
    return result;
}

int SoftwareUpdater::compareVersions(const QString& a, const QString& b)
{
    const QStringList left = a.trimmed().split(QLatin1Char('.'));
    const QStringList right = b.trimmed().split(QLatin1Char('.'));
    const qsizetype count = std::max(left.size(), right.size());
    for (qsizetype i = 0; i < count; ++i) {
        // A missing group counts as 0: "1.2" equals "1.2.0".
        const QString x = i < left.size() ? numericPart(left.at(i)) : QString();
        const QString y = i < right.size() ? numericPart(right.at(i)) : QString();
        if (x.size() != y.size())
            return x.size() < y.size() ? -1 : 1;
        const int order = x.compare(y);
        if (order != 0)
            return order < 0 ? -1 : 1;
    }
    return 0;
}
