/*
 * Tests CheckForUpdatesViewModel and CheckForUpdatesView against a real SoftwareUpdater that reads
 * a feed from a local HTTP server. The model mirrors the updater's canCheckForUpdates value, and
 * the view's button follows the model. A click starts a check, which disables the button until the
 * updater emits checkFinished. Each test builds its own updater on the one shared server, so the
 * only state they share is the server's request counts.
 */
#include "localization/LocalizationManager.h"
#include "platform/Bundle.h"
#include "support/LocalHttpServer.h"
#include "support/WidgetTestMain.h"
#include "ui/CheckForUpdatesView.h"
#include "ui/CheckForUpdatesViewModel.h"
#include "update/SoftwareUpdater.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QThread>

class CheckForUpdatesTest : public QObject {
    Q_OBJECT

private:
    // Started once in initTestCase and kept for every test, so request counts add up across tests
    // and each test takes its own baseline.
    LocalHttpServer m_server;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_server.listen());
        // The feed's version equals the version every updater here is built with.
        m_server.setResponse("/feed.json", { 200, "{\"version\":\"1.0.0\"}", "application/json", 300 });
    }

    void initialValueDeliveredAtOnce()
    {
        // Before start() the updater cannot check, so a model built now must report false through
        // both the getter and the Qt property.
        SoftwareUpdater updater(m_server.url("/feed.json"), "1.0.0");
        {
            CheckForUpdatesViewModel model(&updater);
            QCOMPARE(model.canCheckForUpdates(), false);
            QCOMPARE(model.property("canCheckForUpdates").toBool(), false);
        }
        updater.start();
        // Built after start(), the model must read true at construction instead of waiting for a
        // change signal.
        CheckForUpdatesViewModel model(&updater);
        QCOMPARE(model.canCheckForUpdates(), true);
        // The button is enabled from its first display: no disabled flash.
        CheckForUpdatesView view(&updater);
        QVERIFY(view.button()->isEnabled());
    }

    void followsTheClientThroughACheck()
    {
        SoftwareUpdater updater(m_server.url("/feed.json"), "1.0.0");
        CheckForUpdatesView view(&updater);
        CheckForUpdatesViewModel* model = view.checkForUpdatesViewModel();
        // Counts every change the model emits during the whole sequence below.
        QSignalSpy changes(model, &CheckForUpdatesViewModel::canCheckForUpdatesChanged);
        QVERIFY(!view.button()->isEnabled());

        updater.start();
        QVERIFY(model->canCheckForUpdates());
        QVERIFY(view.button()->isEnabled());

        const int before = m_server.requestCount("/feed.json");
        QSignalSpy finished(&updater, &SoftwareUpdater::checkFinished);
        // The model turns false as part of the click itself, so it is checked at once, without
        // waiting.
        view.button()->click();
        QVERIFY(!model->canCheckForUpdates());
        QVERIFY(!view.button()->isEnabled());
        // This second click must not send a request: the count below rises by exactly one.
        view.button()->click(); // disabled: nothing happens
        QVERIFY(finished.wait(5000));
        QVERIFY(model->canCheckForUpdates());
        QVERIFY(view.button()->isEnabled());
        QCOMPARE(m_server.requestCount("/feed.json"), before + 1);
        // Three changes: true on start, false on the click, true when the check finishes.
        QCOMPARE(changes.size(), 3);
    }

    void changesFromAnotherThreadArriveOnTheMainThread()
    {
        SoftwareUpdater updater(m_server.url("/feed.json"), "1.0.0");
        CheckForUpdatesViewModel model(&updater);
        QThread* deliveredOn = nullptr;
        // DirectConnection runs the lambda in whichever thread emits, so deliveredOn records the
        // thread the model emitted from.
        connect(
            &model, &CheckForUpdatesViewModel::canCheckForUpdatesChanged, this,
            [&deliveredOn] { deliveredOn = QThread::currentThread(); }, Qt::DirectConnection);

        // The updater's signal is emitted from a worker thread, not the main thread.
        QThread* worker = QThread::create([&updater] { Q_EMIT updater.canCheckForUpdatesChanged(true); });
        worker->start();
        QVERIFY(worker->wait(5000));
        delete worker;
        // QTRY, because the model's value arrives later through the main thread's event loop.
        QTRY_VERIFY(model.canCheckForUpdates());
        QCOMPARE(deliveredOn, QThread::currentThread());
    }

    void releasedModelStopsFollowing()
    {
        SoftwareUpdater updater(m_server.url("/feed.json"), "1.0.0");
        auto* model = new CheckForUpdatesViewModel(&updater);
        delete model;
        // start() emits a change after the model is gone; the test passes only if that signal
        // reaches nothing.
        updater.start(); // must not reach the released model
        QVERIFY(updater.canCheckForUpdates());
    }

    void buttonTextFollowsTheSystemLanguage()
    {
        LocalizationManager::shared().setCurrentLanguage(QStringLiteral("de"));
        SoftwareUpdater updater(m_server.url("/feed.json"), "1.0.0");
        CheckForUpdatesView view(&updater);
        // The expected text comes from Bundle::main(), not from LocalizationManager's in-app
        // language.
        QCOMPARE(view.button()->text(), Bundle::main().localizedString("Update"));
        LocalizationManager::shared().setLanguage(QStringLiteral("fr"));
        // After switching the language to fr, the text still equals what Bundle::main gives.
        QCOMPARE(view.button()->text(), Bundle::main().localizedString("Update"));
        // Restores English so later tests start from the same language.
        LocalizationManager::shared().setCurrentLanguage(QStringLiteral("en"));
    }

    void withoutAnUpdaterTheButtonStaysDisabled()
    {
        // With a null updater the view has nothing to follow, and its button must start and stay
        // disabled.
        CheckForUpdatesView view(nullptr);
        QVERIFY(!view.button()->isEnabled());
    }
};

INKOVARA_WIDGET_TEST_MAIN(CheckForUpdatesTest)
#include "tst_CheckForUpdates.moc"
