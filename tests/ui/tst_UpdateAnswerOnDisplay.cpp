// The update check's answer on a real X server with a tray host: the user opens the
// popover from the tray, presses "Update", and the answer (up to date, a newer version,
// or the error of an unreachable feed) appears in a window of its own that stays until
// the user closes it, and takes the user's click.
#include "support/DisplayTestMain.h"
#include "support/LocalHttpServer.h"
#include "support/TestEnvironment.h"
#include "support/VirtualDisplay.h"
#include "ui/CheckForUpdatesView.h"
#include "ui/ScheduleConfigView.h"
#include "ui/UpdateResultDialog.h"
#include "ui/popup/Popover.h"
#include "ui/popup/SheetHost.h"
#include "ui/widgets/SegmentedControl.h"
#include "update/SoftwareUpdater.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTcpServer>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Set by the test class's constructor and read by `mappedOnDisplay`, which is a free function and
// so has no other way to reach the display.
const VirtualDisplay* display = nullptr;

// Returns the first visible top-level `UpdateResultDialog`, or null when none is visible. The
// tests use it both to wait for the answer and to prove that no answer is showing yet.
UpdateResultDialog* shownAnswer()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<UpdateResultDialog*>(window); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// Asks the X server itself rather than Qt: true only if a visible window matching the pattern has
// exactly this frame. A window Qt thinks is shown but the server has not mapped, or one mapped at
// another spot, gives false.
bool mappedOnDisplay(const QRect& frame)
{
    for (const auto& window : display->visibleWindows(QStringLiteral("^Inkovara$"))) {
        if (window.geometry == frame)
            return true;
    }
    return false;
}

// A plain 22×22 grey square, only so the tray host has an icon to place and the icon gets real
// geometry to click.
QIcon trayIcon()
{
    QPixmap pixmap(22, 22);
    pixmap.fill(Qt::darkGray);
    return QIcon(pixmap);
}

} // namespace

class UpdateAnswerOnDisplayTest : public QObject {
    Q_OBJECT

public:
    // Only the address is kept, so the `VirtualDisplay` must outlive this object and every helper
    // that reads `display`.
    explicit UpdateAnswerOnDisplayTest(const VirtualDisplay& virtualDisplay) { display = &virtualDisplay; }

private Q_SLOTS:
    // Routes shared by all rows: `/current.json` reports 1.0.0, which equals the version each
    // updater here is built with. `/newer.json` reports 9.9.0 with a download page and notes.
    void initTestCase()
    {
        QVERIFY(m_server.listen());
        m_server.setResponse(QStringLiteral("/current.json"), { 200, "{\"version\":\"1.0.0\"}" });
        m_server.setResponse(QStringLiteral("/newer.json"),
            { 200,
                "{\"version\":\"9.9.0\",\"url\":\"https://example.com/download\",\"notes\":\"Quieter printing.\"}" });
        m_tray = std::make_unique<QSystemTrayIcon>(trayIcon());
        // Waits up to 10 s for a tray host to appear, since the tests click the tray icon through
        // the display.
        QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 10000);
        m_tray->show();
        // An empty geometry or x of 0 means the host has not placed the icon yet, and a click at
        // its centre would miss.
        QTRY_VERIFY_WITH_TIMEOUT(!m_tray->geometry().isEmpty() && m_tray->geometry().x() > 0, 10000);
    }

    // Each headline is matched as a prefix, because the unreachable row's headline continues with
    // the error text from the network.
    void answerStaysUntilDismissed_data()
    {
        QTest::addColumn<QString>("feed");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<bool>("downloadButton");
        QTest::newRow("reachable, up to date") << "/current.json"
                                               << "You’re up to date." << false;
        QTest::newRow("newer version") << "/newer.json"
                                       << "A new version is available: 9.9.0" << true;
        // Not a path: the test body treats this marker specially and builds a URL to a port with
        // no listener.
        QTest::newRow("unreachable") << "closed port"
                                     << "The update check failed: " << false;
    }

    void answerStaysUntilDismissed()
    {
        QFETCH(QString, feed);
        QFETCH(QString, headline);
        QFETCH(bool, downloadButton);

        QUrl url;
        if (feed == QStringLiteral("closed port")) {
            // The probe takes a free local port only to learn its number. It is destroyed at the
            // end of this block, so the check's request meets a closed port.
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            url = QUrl(QStringLiteral("http://127.0.0.1:%1/feed.json").arg(probe.serverPort()));
        } else {
            url = m_server.url(feed);
        }
        // Started at once so that the Update button can become enabled; the current version
        // matches `/current.json`.
        SoftwareUpdater updater(url, QStringLiteral("1.0.0"));
        updater.start();

        auto* content = new QWidget;
        content->setFixedSize(300, 400);
        auto* layout = new QVBoxLayout(content);
        auto* check = new CheckForUpdatesView(&updater, content);
        layout->addWidget(check, 0, Qt::AlignCenter);
        Popover popover(content);
        UpdateResultDialog::follow(&updater, &popover);
        // The tray's activation toggles the popover. The lambda captures locals by reference, so
        // the connection is dropped at the end of each row while `m_tray` lives on.
        QMetaObject::Connection toggle = connect(m_tray.get(), &QSystemTrayIcon::activated, &popover, [&] {
            if (popover.isShown())
                popover.closePopover();
            else
                popover.showRelativeTo(m_tray->geometry());
        });

        // A real click through the X server, so the activation comes from the tray host and not
        // from a direct signal.
        QVERIFY(display->click(m_tray->geometry().center()));
        QTRY_VERIFY_WITH_TIMEOUT(popover.isShown(), 10000);
        QVERIFY(QTest::qWaitForWindowExposed(&popover));
        QTest::qWait(200);
        QPushButton* update = check->button();
        // The button is enabled only once the updater accepts a check, so the test waits for it.
        QTRY_VERIFY(update->isEnabled());
        QVERIFY(display->click(update->mapToGlobal(update->rect().center())));

        // `QPointer` reads as null once the dialog is deleted, which the final wait depends on.
        QPointer<UpdateResultDialog> answer;
        // The longest wait of the test, covering the slowest of the three feeds.
        QTRY_VERIFY_WITH_TIMEOUT((answer = shownAnswer()), 20000);
        QVERIFY(answer->findChild<QLabel*>(QStringLiteral("headline"))->text().startsWith(headline));
        QCOMPARE(answer->findChild<QPushButton*>(QStringLiteral("openDownloadPageButton")) != nullptr, downloadButton);
        // On the X server, inside the screen, and still there a while later.
        QTRY_VERIFY_WITH_TIMEOUT(mappedOnDisplay(answer->frameGeometry()), 10000);
        // The whole frame must lie inside the screen rectangle, not merely overlap it.
        QVERIFY(QRect(QPoint(0, 0), display->screenSize()).contains(answer->frameGeometry()));
        QVERIFY(!popover.isShown());
        // After 1.5 s the answer must still be visible and mapped, so it does not close or unmap
        // by itself.
        QTest::qWait(1500);
        QVERIFY(answer && answer->isVisible());
        QVERIFY(mappedOnDisplay(answer->frameGeometry()));
        // Every run of characters other than a–z becomes one underscore; for example, "reachable,
        // up to date" gives "reachable_up_to_date".
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression("[^a-z]+"), "_");
        QVERIFY(display->screenshot(
            QDir(QStringLiteral(INKOVARA_BINARY_DIR)).filePath(QStringLiteral("screenshots/update_%1.png").arg(name))));

        // The user's click reaches it (no popup holds the pointer) and dismisses it.
        auto* ok = answer->findChild<QPushButton*>(QStringLiteral("okButton"));
        // Waiting for the pointer to become null proves the dialog was deleted, not merely hidden.
        QVERIFY(display->click(ok->mapToGlobal(ok->rect().center())));
        QTRY_VERIFY_WITH_TIMEOUT(!answer, 10000);
        disconnect(toggle);
    }

    // A slow server answers while the user is half-way through the schedule editor: the
    // answer closes nothing and saves nothing; it shows once the user closes the popover.
    void answerWaitsForAnOpenEditor()
    {
        // The fourth field delays the reply by 1500 ms, long enough for the editor steps below to
        // happen while the check is still open.
        m_server.setResponse(
            QStringLiteral("/slow.json"), { 200, "{\"version\":\"1.0.0\"}", "application/json", 1500 });
        SoftwareUpdater updater(m_server.url(QStringLiteral("/slow.json")), QStringLiteral("1.0.0"));
        updater.start();

        auto* content = new QWidget;
        content->setFixedSize(300, 400);
        auto* layout = new QVBoxLayout(content);
        auto* check = new CheckForUpdatesView(&updater, content);
        layout->addWidget(check, 0, Qt::AlignCenter);
        Popover popover(content);
        SheetHost sheets(content);
        UpdateResultDialog::follow(&updater, &popover);

        // Shown directly at the tray geometry; this test needs no tray click.
        popover.showRelativeTo(m_tray->geometry());
        QVERIFY(QTest::qWaitForWindowExposed(&popover));
        QTest::qWait(200);
        QPushButton* update = check->button();
        QTRY_VERIFY(update->isEnabled());
        // Counting from the value before the click makes the next comparison prove that exactly
        // this click sent one request.
        const int requestsBefore = m_server.requestCount(QStringLiteral("/slow.json"));
        QVERIFY(display->click(update->mapToGlobal(update->rect().center())));
        QTRY_COMPARE(m_server.requestCount(QStringLiteral("/slow.json")), requestsBefore + 1);

        // Collects each option the editor commits, so an empty list shows that nothing was saved.
        QList<ScheduleOption> saves;
        auto* editor = new ScheduleConfigView(
            { ScheduleType::weekly, 14, 0, 7, std::nullopt },
            [&](const ScheduleOption& option) { saves.append(option); }, nullptr);
        QVERIFY(sheets.present(editor));
        QVERIFY(QTest::qWaitForWindowExposed(editor->window()));
        QTest::qWait(200);
        // Daily chosen, nothing confirmed yet.
        QToolButton* daily = nullptr;
        // The segment is found by its visible text, and the test fails if no segment reads
        // "Daily".
        for (auto* segment : editor->findChild<SegmentedControl*>()->findChildren<QToolButton*>()) {
            if (segment->text() == QStringLiteral("Daily"))
                daily = segment;
        }
        QVERIFY(daily);
        QVERIFY(display->click(daily->mapToGlobal(daily->rect().center())));
        // The selection has changed, but `saves` stays empty because nothing is confirmed yet.
        QTRY_COMPARE(editor->selectedType(), ScheduleType::daily);

        // The spy is created after the click; the 1500 ms reply delay keeps `checkFinished` from
        // firing before the spy exists.
        QSignalSpy finished(&updater, &SoftwareUpdater::checkFinished);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
        // A further 500 ms shows that the held answer does not appear late, close the popover or
        // sheet, or trigger a save.
        QTest::qWait(500);
        QVERIFY(!shownAnswer());
        QVERIFY(popover.isShown());
        QVERIFY(sheets.isPresenting());
        QVERIFY(saves.isEmpty());

        // The user leaves: the choice is saved by that, and the answer shows.
        QVERIFY(display->click(QPoint(100, 650)));
        QTRY_VERIFY_WITH_TIMEOUT(!popover.isShown(), 10000);
        QCOMPARE(saves.size(), 1);
        QPointer<UpdateResultDialog> answer;
        QTRY_VERIFY_WITH_TIMEOUT((answer = shownAnswer()), 10000);
        QVERIFY(answer->findChild<QLabel*>(QStringLiteral("headline"))
                    ->text()
                    .startsWith(QStringLiteral("You’re up to date.")));
        // Closed directly instead of by a click; the wait confirms that closing also deletes the
        // dialog.
        answer->close();
        QTRY_VERIFY(!answer);
    }

    void cleanupTestCase() { m_tray.reset(); }

private:
    // Shared by every test function: two routes are set in `initTestCase`, and `/slow.json` is
    // added by `answerWaitsForAnOpenEditor`.
    LocalHttpServer m_server;
    std::unique_ptr<QSystemTrayIcon> m_tray;
};

int main(int argc, char** argv)
{
    // The test class is instantiated through this helper, which supplies the `VirtualDisplay` its
    // constructor requires.
    return execOnVirtualDisplay<UpdateAnswerOnDisplayTest>(argc, argv);
}

#include "tst_UpdateAnswerOnDisplay.moc"
