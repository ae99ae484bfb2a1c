#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>

class QNetworkAccessManager;
class QNetworkReply;

// The software-update client: a user-started check fetches a small JSON feed
// ({"version": "1.2.0", "url": "https://...", "notes": "..."}) and compares its version
// with ours. It never downloads or installs code.
class SoftwareUpdater : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool canCheckForUpdates READ canCheckForUpdates NOTIFY canCheckForUpdatesChanged)
public:
    struct CheckResult {
        enum class Outcome { upToDate, updateAvailable, failed };
        Outcome outcome = Outcome::failed;
        QString latestVersion;
        QUrl downloadPage;
        QString notes;
        QString error; // in English
        // The reason as a string-table key ("%d" style) and its arguments; empty when
        // the reason has no entry.
        QString errorKey;
        QVariantList errorArguments;
    };

    SoftwareUpdater(QUrl feedUrl, QString currentVersion, QObject* parent = nullptr);
    ~SoftwareUpdater() override;

    // After start(), and while no check runs.
    bool canCheckForUpdates() const { return m_canCheck; }
    void start();
    void checkForUpdates();

    QUrl feedUrl() const { return m_feedUrl; }
    QString currentVersion() const { return m_currentVersion; }
    // A check whose server stays silent this long ends as failed.
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }
    // A check that has not ended after this long ends as failed, however the server
    // trickles its answer.
    void setDeadlineMs(int ms) { m_deadlineMs = ms; }

    // Pure: reads a feed answer against the current version. A feed read over https
    // may only send the user to an https download page.
    static CheckResult evaluateFeed(const QByteArray& body, const QString& currentVersion, const QUrl& feedUrl = {});
    // -1, 0, 1 comparing dotted numeric versions ("1.10.0" > "1.9").
    static int compareVersions(const QString& a, const QString& b);

Q_SIGNALS:
    void canCheckForUpdatesChanged(bool canCheck);
    void checkFinished(const SoftwareUpdater::CheckResult& result);

private:
    void setCanCheck(bool canCheck);
    void finish(QNetworkReply* reply);

    QUrl m_feedUrl;
    QString m_currentVersion;
    QNetworkAccessManager* m_network = nullptr;
    bool m_started = false;
    bool m_canCheck = false;
    int m_timeoutMs = 15000;
    int m_deadlineMs = 30000;
};
