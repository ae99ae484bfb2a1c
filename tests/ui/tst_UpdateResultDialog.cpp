/*
 * Checks the dialog that presents one update check result: its window title, its headline and
 * detail labels, whether a download button exists, and that it deletes itself after a button
 * press. `initTestCase` replaces the main bundle with one reporting short version 1.2.0. It also
 * routes https, http, file and javascript URLs opened through `QDesktopServices` to a
 * `UrlRecorder`, so every open can be inspected instead of launched. `cleanupTestCase` removes
 * those handlers. `makeResult` builds results, and `text` reads a label by its object name.
 */
#include "platform/Bundle.h"
#include "support/UrlRecorder.h"
#include "support/WidgetTestMain.h"
#include "ui/UpdateResultDialog.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

using Result = SoftwareUpdater::CheckResult;

// Fills only the four fields given; notes keep their default and are set afterwards where a test
// needs them.
Result makeResult(Result::Outcome outcome, const QString& version, const QUrl& page, const QString& error = {})
{
    Result result;
    result.outcome = outcome;
    result.latestVersion = version;
    result.downloadPage = page;
    result.error = error;
    return result;
}

QString text(QWidget* dialog, const char* name)
{
    auto* label = dialog->findChild<QLabel*>(QString::fromLatin1(name));
    // Returns an empty string when no label has that name, so a missing label fails the comparison
    // instead of dereferencing null.
    return label ? label->text() : QString();
}

} // namespace

class UpdateResultDialogTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Keeps the real bundle directory but sets a short version of 1.2.0, which the up-to-date
        // detail text shows.
        const QString directory = Bundle::main().directory();
        Bundle::setMainForTesting(std::make_unique<Bundle>(directory,
            QVariantMap {
                { InfoKey::shortVersion, QStringLiteral("1.2.0") }, { InfoKey::version, QStringLiteral("5") } }));
        for (const char* scheme : { "https", "http", "file", "javascript" })
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_recorder, "open");
    }

    void cleanupTestCase()
    {
        for (const char* scheme : { "https", "http", "file", "javascript" })
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    void upToDate()
    {
        QWidget parent;
        // The result names version 1.1, yet the expected detail says 1.2.0: the detail takes the
        // bundle's short version, not the result's.
        QPointer<UpdateResultDialog> dialog = UpdateResultDialog::present(
            makeResult(Result::Outcome::upToDate, "1.1", QUrl("https://a.example/")), &parent);
        QVERIFY(dialog->isVisible()); // shown without blocking
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Software Update"));
        QCOMPARE(text(dialog, "headline"), QStringLiteral("You’re up to date."));
        QCOMPARE(text(dialog, "detail"), QStringLiteral("Inkovara 1.2.0 is the newest version."));
        QVERIFY(!dialog->findChild<QPushButton*>("openDownloadPageButton"));
        dialog->findChild<QPushButton*>("okButton")->click();
        QTRY_VERIFY(dialog.isNull()); // deletes itself
    }

    void updateAvailableOpensTheDownloadPage()
    {
        m_recorder.urls.clear();
        Result result = makeResult(Result::Outcome::updateAvailable, "1.3.0", QUrl("https://inkovara.example/get"));
        // The notes contain markup, and the detail label must show them literally because its
        // format is plain text.
        result.notes = QStringLiteral("<b>Bold?</b> No: plain text.");
        QPointer<UpdateResultDialog> dialog = UpdateResultDialog::present(result, nullptr);
        QCOMPARE(text(dialog, "headline"), QStringLiteral("A new version is available: 1.3.0"));
        QCOMPARE(dialog->findChild<QLabel*>("detail")->textFormat(), Qt::PlainText);
        QCOMPARE(text(dialog, "detail"), result.notes);
        auto* open = dialog->findChild<QPushButton*>("openDownloadPageButton");
        QVERIFY(open);
        QCOMPARE(open->text(), QStringLiteral("Open Download Page"));
        open->click();
        // Exactly one URL is opened, and it is the download page unchanged; then the dialog
        // deletes itself.
        QCOMPARE(m_recorder.urls, QList<QUrl>({ QUrl("https://inkovara.example/get") }));
        QTRY_VERIFY(dialog.isNull());
    }

    void otherSchemesAreNeverOpened_data()
    {
        QTest::addColumn<QUrl>("page");
        QTest::newRow("file") << QUrl("file:///etc/passwd");
        QTest::newRow("javascript") << QUrl("javascript:void");
    }

    // Built directly on the stack instead of through `present`. For file and javascript pages no
    // download button exists, so nothing can be opened.
    void otherSchemesAreNeverOpened()
    {
        QFETCH(QUrl, page);
        m_recorder.urls.clear();
        UpdateResultDialog dialog(makeResult(Result::Outcome::updateAvailable, "9.0", page));
        QVERIFY(!dialog.findChild<QPushButton*>("openDownloadPageButton"));
        QVERIFY(m_recorder.urls.isEmpty());
    }

    void failureShowsTheError()
    {
        UpdateResultDialog dialog(makeResult(Result::Outcome::failed, {}, {}, "Connection refused"));
        // The failure headline is a fixed prefix followed by the error text from the result.
        QCOMPARE(text(&dialog, "headline"), QStringLiteral("The update check failed: Connection refused"));
        QVERIFY(!dialog.findChild<QPushButton*>("openDownloadPageButton"));
        QVERIFY(dialog.findChild<QPushButton*>("okButton"));
    }

private:
    // Receives every URL opened for the four routed schemes; tests that inspect it clear it first.
    UrlRecorder m_recorder;
};

INKOVARA_WIDGET_TEST_MAIN(UpdateResultDialogTest)
#include "tst_UpdateResultDialog.moc"
