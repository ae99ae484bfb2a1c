/*
 * Drives MenuBarView end to end against the real managers it is built on. Each test slot builds a
 * fresh Managers set and shows the view. It then acts through mouse clicks, key presses, emitted
 * signals or posted notices, and checks widget state, stored defaults, captured console lines and
 * print-result notices. Tests that print need the private cupsd started once in initTestCase with
 * the queue queueName; when it cannot start, m_haveCups stays false and those tests skip. Before
 * every slot, init clears the defaults, the print log file and the language, so selections, paths
 * and schedule state do not carry from one test to the next.
 */
#include "localization/LocalizationManager.h"
#include "platform/Analytics.h"
#include "platform/CupsPrintSystem.h"
#include "platform/NotificationCenter.h"
#include "platform/StringFormat.h"
#include "platform/UserDefaults.h"
#include "printing/PrintWait.h"
#include "printing/PrinterManager.h"
#include "printlog/LogManager.h"
#include "schedule/ScheduleManager.h"
#include "support/CupsServer.h"
#include "support/RecordingXPCClient.h"
#include "support/TestAppContext.h"
#include "support/WidgetTestMain.h"
#include "ui/LogView.h"
#include "ui/MenuBarView.h"
#include "ui/PdfChooserSheet.h"
#include "ui/ScheduleConfigView.h"
#include "ui/popup/SheetHost.h"
#include "ui/widgets/ElidedLabel.h"
#include "ui/widgets/SwitchToggle.h"
#include "update/UpdaterManager.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>

namespace {

// Name of the PDF queue added to the private cupsd in initTestCase; tests expect it to be the only
// listed printer unless they add more queues.
const QString queueName = QStringLiteral("Office_PDF");

// The four managers as the application delegate makes them, around a test delegate.
struct Managers {
    // Stands in for the helper connection; it is handed to the context before any manager is
    // built.
    RecordingXPCClient xpc;
    TestAppContext context;
    std::unique_ptr<PrinterManager> printers;
    std::unique_ptr<ScheduleManager> schedule;
    std::unique_ptr<LogManager> logs;
    std::unique_ptr<UpdaterManager> updater;

    // Build order matters: the printer list is awaited before the schedule manager and the view
    // are made, and the schedule manager takes the printer manager and the context as pointers.
    // Members are destroyed in reverse order, so the schedule manager goes before the printer
    // manager it points at.
    Managers()
    {
        context.setXpcClient(&xpc);
        printers = std::make_unique<PrinterManager>();
        // A late printer list only warns, so the test goes on with whatever list arrived.
        if (!waitForPrinterList(*printers))
            qWarning("the printer list did not come");
        schedule = std::make_unique<ScheduleManager>(printers.get(), &context);
        logs = std::make_unique<LogManager>();
        // The log manager is registered with the context only after it exists.
        context.setLogManager(logs.get());
        updater = std::make_unique<UpdaterManager>();
    }

    // The view holds raw pointers to all four managers, so the returned view must be destroyed
    // before this Managers. The tests ensure this by declaring the view after it. It is shown
    // because the PDF chooser can attach only to a shown window.
    std::unique_ptr<MenuBarView> makeView()
    {
        auto view = std::make_unique<MenuBarView>(printers.get(), schedule.get(), logs.get(), updater.get());
        view->show();
        return view;
    }
};

// Looks a child up by objectName, searching recursively; yields null when no child of that type
// has the name.
template <typename T> T* child(QWidget* view, const char* name)
{
    return view->findChild<T*>(QString::fromLatin1(name));
}

QString buttonText(QWidget* view, const char* name)
{
    auto* button = child<QPushButton>(view, name);
    // Yields a placeholder such as "<missing exitButton>" for an absent button, so QCOMPARE
    // reports a readable mismatch.
    return button ? button->text() : QStringLiteral("<missing %1>").arg(QString::fromLatin1(name));
}

// Counts captured console lines that begin with prefix; two lines "toggleSchedule called." give 2.
int countLines(const LineCapture& capture, const QString& prefix)
{
    int n = 0;
    for (const QString& line : capture.lines())
        n += line.startsWith(prefix) ? 1 : 0;
    return n;
}

QPushButton* openButton(PdfChooserSheet* sheet)
{
    // Reaches the Open button through the dialog's button box; clicking it accepts the current
    // selection just as a user would.
    return sheet->dialog()->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open);
}

// Collects the objects of "printResult" notices while alive.
struct PrintResults {
    QStringList texts;
    // Serves as the context object for the observer registration; the lambda captures this and
    // appends to texts.
    QObject context;
    PrintResults()
    {
        // Each printResult notice adds its object as text, in arrival order, so a count of 1 means
        // exactly one outcome.
        NotificationCenter::defaultCenter().addObserver(NotificationName::printResult, &context,
            [this](const Notification& n) { texts.append(n.object.toString()); });
    }
};

} // namespace

// QtTest runs initTestCase first, even though labelsStartOnOneLine is declared before it. It then
// runs init before every other slot and cleanupTestCase last.
class MenuBarViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Checks that the three section headings start their text at the same x in view coordinates.
    // contentsRect drops the label's margins, so the text start is compared, not the frame.
    void labelsStartOnOneLine()
    {
        Managers managers;
        auto view = managers.makeView();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        QList<int> starts;
        for (QLabel* label : view->findChildren<QLabel*>()) {
            const QString text = label->text();
            if (text == QStringLiteral("Select Printer") || text == QStringLiteral("Print File")
                || text == QStringLiteral("Auto Print"))
                starts.append(label->mapTo(view.get(), label->contentsRect().topLeft()).x());
        }
        // Exactly three headings must be found, and all three x values must equal the first.
        QCOMPARE(starts.size(), 3);
        QCOMPARE(starts.count(starts.first()), 3);
    }

    void initTestCase()
    {
        // One cupsd serves the whole run; errorString explains why it is missing when setup fails.
        m_cups = std::make_unique<CupsServer>();
        if (m_cups->isReady() && m_cups->addPdfQueue(queueName))
            m_haveCups = true;
        else
            qWarning("private cupsd not available: %s", qPrintable(m_cups->errorString()));
    }

    void init()
    {
        // Stored printer, PDF path and schedule state would otherwise leak between tests.
        UserDefaults::standard().clear();
        // Removes the print log file on disk so each test begins without earlier entries.
        QFile::remove(TestEnvironment::instance().dataHome() + QStringLiteral("/Inkovara/print_logs.json"));
        // Every text comparison below expects English unless the test switches language itself.
        LocalizationManager::shared().setCurrentLanguage(QStringLiteral("en"));
    }

    void printerPickerFollowsSelection()
    {
        if (!m_haveCups)
            QSKIP("needs the private cupsd");
        Managers m;
        auto view = m.makeView();
        auto* picker = child<QComboBox>(view.get(), "printerPicker");
        QCOMPARE(picker->count(), 1);
        QCOMPARE(picker->itemText(0), queueName);
        QCOMPARE(picker->currentIndex(), 0); // the only printer was chosen at start
        QVERIFY(child<QPushButton>(view.get(), "printNowButton")->isEnabled());

        // With no selection, the picker shows no row and Print Now is disabled.
        m.printers->setSelectedPrinter(std::nullopt);
        QCOMPARE(picker->currentIndex(), -1);
        QVERIFY(!child<QPushButton>(view.get(), "printNowButton")->isEnabled());

        // Choosing the row stores its name.
        picker->setCurrentIndex(0);
        // setCurrentIndex alone does not emit activated, which Qt emits only for user choices. The
        // view stores the choice on activated, so the test emits it by hand.
        Q_EMIT picker->activated(0);
        QCOMPARE(m.printers->selectedPrinter(), std::optional<QString>(queueName));
        QVERIFY(child<QPushButton>(view.get(), "printNowButton")->isEnabled());

        // A name that is not listed selects no row, yet Print Now stays enabled.
        m.printers->setSelectedPrinter(QStringLiteral("Gone"));
        QCOMPARE(picker->currentIndex(), -1);
        QVERIFY(child<QPushButton>(view.get(), "printNowButton")->isEnabled());
    }

    void noPrinterKeepsPrintNowDisabled()
    {
        // Made before Managers so the printer manager finds no printers; it stays unreachable for
        // the whole test.
        CupsServer unreachable(CupsServer::Mode::unreachable);
        Managers m;
        auto view = m.makeView();
        QCOMPARE(child<QComboBox>(view.get(), "printerPicker")->count(), 0);
        QCOMPARE(child<QComboBox>(view.get(), "printerPicker")->currentIndex(), -1);
        auto* printNow = child<QPushButton>(view.get(), "printNowButton");
        QVERIFY(!printNow->isEnabled());

        PrintResults results;
        // A disabled button takes no mouse events, so no print result may appear.
        QTest::mouseClick(printNow, Qt::LeftButton);
        QVERIFY(results.texts.isEmpty());
    }

    void switchAsksOncePerChangeOfPosition()
    {
        Managers m;
        auto view = m.makeView();
        auto* toggle = child<SwitchToggle>(view.get(), "autoPrintSwitch");
        QVERIFY(!toggle->isChecked());
        LineCapture console;

        // The same position asks for nothing.
        Q_EMIT toggle->toggleRequested(false);
        QCOMPARE(countLines(console, QStringLiteral("toggleSchedule called.")), 0);

        // The other position asks once; the switch waits for the published value.
        QTest::mouseClick(toggle, Qt::LeftButton);
        QCOMPARE(countLines(console, QStringLiteral("toggleSchedule called.")), 1);
        QVERIFY(!m.schedule->isEnabled());
        QVERIFY(!toggle->isChecked());
        QTRY_VERIFY(m.schedule->isEnabled());
        QVERIFY(toggle->isChecked());
        // The card's place follows the switch without disturbing the rest.
        QPointer<QWidget> content = view->content();

        // The switch now shows on, so requesting on again adds no call and the count stays 1.
        Q_EMIT toggle->toggleRequested(true);
        QCOMPARE(countLines(console, QStringLiteral("toggleSchedule called.")), 1);

        // Space toggles too; the switch shows on until the manager publishes off.
        QTest::keyClick(toggle, Qt::Key_Space);
        QCOMPARE(countLines(console, QStringLiteral("toggleSchedule called.")), 2);
        QVERIFY(toggle->isChecked());
        QTRY_VERIFY(!m.schedule->isEnabled());
        QVERIFY(!toggle->isChecked());
        QCOMPARE(view->content(), content.data());
        // The stored default follows the published off state.
        QVERIFY(!UserDefaults::standard().boolValue(DefaultsKey::printScheduleEnabled));
    }

    void secondClickDuringSwitchingIsRefusedByTheManager()
    {
        Managers m;
        auto view = m.makeView();
        auto* toggle = child<SwitchToggle>(view.get(), "autoPrintSwitch");
        LineCapture console;
        // Both clicks reach the manager because the switch still shows off. The manager refuses
        // the second while the first is in progress, and the final state is on.
        QTest::mouseClick(toggle, Qt::LeftButton);
        QTest::mouseClick(toggle, Qt::LeftButton); // still shows off: asks again
        QCOMPARE(countLines(console, QStringLiteral("toggleSchedule called.")), 2);
        QVERIFY(console.contains(QStringLiteral("Schedule toggle already in progress. Exiting.")));
        QTRY_VERIFY(m.schedule->isEnabled());
        QVERIFY(toggle->isChecked());
    }

    void printNowSucceeds()
    {
        if (!m_haveCups)
            QSKIP("needs the private cupsd");
        Managers m;
        auto view = m.makeView();
        auto* printNow = child<QPushButton>(view.get(), "printNowButton");
        QVERIFY(printNow->isEnabled());

        // While the job is on its way and printing, the button says so and takes no
        // second click; the outcome comes only once CUPS has completed the job.
        QString textWhenAccepted;
        bool enabledWhenAccepted = true;
        // Samples the button at the moment the job is accepted, through locals captured by
        // reference. The connection uses this test object as context and lasts while the printer
        // manager lives.
        connect(m.printers.get(), &PrinterManager::printJobAccepted, this, [&] {
            textWhenAccepted = printNow->text();
            enabledWhenAccepted = !view->isPrintNowBusy();
        });

        PrintResults results;
        LineCapture console;
        // The window must be active for focus and key clicks to land on the button.
        QVERIFY(QTest::qWaitForWindowActive(view.get()));
        printNow->setFocus();
        QTest::keyClick(printNow, Qt::Key_Space);
        // The state turns to sending synchronously with the key press, before any result.
        QCOMPARE(view->printNowState(), MenuBarView::PrintNowState::sending);
        QCOMPARE(printNow->text(), QStringLiteral("Sending to printer\u2026"));
        QVERIFY(view->isPrintNowBusy());
        QVERIFY(results.texts.isEmpty());
        // The keyboard stays on the busy button, and a second press prints nothing more.
        QCOMPARE(QApplication::focusWidget(), printNow);
        // A second Space and a click on the busy button must neither print again nor open a sheet.
        QTest::keyClick(printNow, Qt::Key_Space);
        QTest::mouseClick(printNow, Qt::LeftButton);
        QCOMPARE(view->shownSheet(), MenuBarView::Sheet::none);

        // Waits up to 30 s; comparing whole lists means an extra print would show up as a second
        // entry.
        QTRY_COMPARE_WITH_TIMEOUT(
            results.texts, QStringList { QStringLiteral("Success printed: default file") }, 30000);
        QCOMPARE(textWhenAccepted, QStringLiteral("Printing\u2026"));
        QVERIFY(!enabledWhenAccepted);
        QVERIFY(console.contains(QStringLiteral("Print file [default file] result: success")));
        QCOMPARE(view->printNowState(), MenuBarView::PrintNowState::succeeded);
        QCOMPARE(printNow->text(), QStringLiteral("\u2713 Printed"));
        QVERIFY(printNow->isEnabled());
        QVERIFY(!view->isPrintNowBusy());
        QCOMPARE(QApplication::focusWidget(), printNow);
        QVERIFY(!QApplication::overrideCursor());
        // Printing through Print Now must not set the last-successful-print date.
        QVERIFY(!UserDefaults::standard().contains(DefaultsKey::lastSuccessfulPrintDate));
        // Confirms cupsd itself recorded the job as completed.
        QVERIFY(m_cups->waitForCompletedJob(queueName).has_value());
        // value(0) returns a default entry while the log is empty, so polling continues until the
        // entry arrives.
        QTRY_COMPARE(m.logs->logs().value(0).message, QStringLiteral("Success printed: default file"));

        // The analytics file must contain the Print Now event name as JSON text.
        QFile analytics(Analytics::filePath());
        QVERIFY(analytics.open(QIODevice::ReadOnly));
        QVERIFY(analytics.readAll().contains("\"name\":\"Inkovara_printPageByPrintNowButton\""));
    }

    void printsKeepTheButtonsPalette()
    {
        if (!m_haveCups)
            QSKIP("needs the private cupsd");
        Managers m;
        auto view = m.makeView();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        auto* printNow = child<QPushButton>(view.get(), "printNowButton");
        // Styles keep each button face they draw, per palette: a button given a new
        // palette at every print would leave new faces in memory at every print.
        QSet<qint64> palettes { printNow->palette().cacheKey() };
        connect(m.printers.get(), &PrinterManager::printJobAccepted, this, [&] {
            // A failed QVERIFY here only returns from the lambda; QtTest still records the
            // failure.
            QVERIFY(view->isPrintNowBusy());
            palettes << printNow->palette().cacheKey();
        });
        for (int print = 1; print <= 3; ++print) {
            // A fresh collector per print makes a count of 1 refer to this print only.
            PrintResults results;
            QTest::mouseClick(printNow, Qt::LeftButton);
            QTRY_COMPARE_WITH_TIMEOUT(results.texts.size(), 1, 30000);
            QCOMPARE(results.texts.first(), QStringLiteral("Success printed: default file"));
            palettes << printNow->palette().cacheKey();
        }
        QCOMPARE(palettes.size(), 1);
    }

    void stoppedCupsdNeverFreezesThePopover()
    {
        if (!m_haveCups)
            QSKIP("needs the private cupsd");
        Managers m;
        auto view = m.makeView();
        auto* printNow = child<QPushButton>(view.get(), "printNowButton");
        QVERIFY(printNow->isEnabled());
        PrintResults results;

        // cupsd keeps its socket but answers nothing while stopped.
        QVERIFY(m_cups->setPaused(true));
        // The guard resumes cupsd even when a check below fails and the test returns early.
        const auto resume = qScopeGuard([this] { m_cups->setPaused(false); });
        // The 10 ms heartbeat records the longest gap between ticks. A GUI thread blocked by a
        // call to cupsd would show up as one large gap.
        QElapsedTimer sinceLastTurn;
        qint64 longestGap = 0;
        QTimer heartbeat;
        connect(
            &heartbeat, &QTimer::timeout, this, [&] { longestGap = std::max(longestGap, sinceLastTurn.restart()); });
        heartbeat.start(10);
        sinceLastTurn.start();
        QTest::mouseClick(printNow, Qt::LeftButton);
        // Runs the event loop for 3 s while cupsd answers nothing.
        QTest::qWait(3000);
        heartbeat.stop();

        // A call to the stopped cupsd on the GUI thread would hold it for the print
        // system's whole time-out; how short the gaps are is measured in scripts/benchmark.sh.
        QVERIFY2(longestGap < CupsPrintSystem::defaultTimeoutMilliseconds / 2, qPrintable(QString::number(longestGap)));
        QCOMPARE(printNow->text(), QStringLiteral("Sending to printer\u2026"));
        QVERIFY(results.texts.isEmpty());

        // Once it answers again, the print ends one way or the other.
        m_cups->setPaused(false);
        QTRY_COMPARE_WITH_TIMEOUT(results.texts.size(), 1, 30000);
        // Either outcome is accepted; the test checks only that the print ends.
        QVERIFY(view->printNowState() == MenuBarView::PrintNowState::succeeded
            || view->printNowState() == MenuBarView::PrintNowState::failed);
    }

    void printNowReportsFailure()
    {
        if (!m_haveCups)
            QSKIP("needs the private cupsd");
        QTemporaryDir dir;
        // The file is never created, so the built-in page is printed under this name.
        const QString custom = dir.filePath(QStringLiteral("Head check.pdf")); // missing: the built-in page goes
        Managers m;
        const QString jammed = QStringLiteral("Jammed");
        // A second queue, stopped with the reason "Paper jam", so the job cannot print.
        QVERIFY(m_cups->addPdfQueue(jammed));
        QVERIFY(m_cups->stopQueue(jammed, QStringLiteral("Paper jam")));
        // Both are set before the view is built, so the view starts with them.
        m.printers->setCustomPDFPath(custom);
        m.printers->setSelectedPrinter(jammed);
        auto view = m.makeView();
        PrintResults results;
        LineCapture console;
        auto* printNow = child<QPushButton>(view.get(), "printNowButton");
        QTest::mouseClick(printNow, Qt::LeftButton);

        QTRY_COMPARE_WITH_TIMEOUT(results.texts.size(), 1, 30000);
        // The prefix is the file name plus the error's generic description; the CUPS reason
        // follows it.
        const QString prefix = QStringLiteral("Failed to print: Head check.pdf: ")
            + QStringLiteral(
                "The operation couldn\u2019t be completed. (Inkovara.PrinterManager.PrintError error 0.) ");
        QVERIFY2(results.texts.first().startsWith(prefix), qPrintable(results.texts.first()));
        QVERIFY2(results.texts.first().contains(QStringLiteral("Paper jam")), qPrintable(results.texts.first()));
        // The console line must carry the same reason: the notice text after "Failed to print:
        // Head check.pdf: ", cut out with mid.
        QVERIFY(console.contains(QStringLiteral("Print file [Head check.pdf] result: failed - ")
            + results.texts.first().mid(QStringLiteral("Failed to print: Head check.pdf: ").size())));
        // The button tells the outcome and the line under it the reason, wrapped inside
        // the popover and without the generic error text; then "Print Now" again.
        QCOMPARE(view->printNowState(), MenuBarView::PrintNowState::failed);
        QCOMPARE(printNow->text(), QStringLiteral("\u2717 Not printed"));
        auto* outcome = child<QLabel>(view.get(), "printOutcomeLabel");
        QVERIFY(outcome->isVisibleTo(view.get()));
        QVERIFY2(outcome->text().startsWith(QStringLiteral("Printing failed: ")), qPrintable(outcome->text()));
        QVERIFY(outcome->text().contains(QStringLiteral("Paper jam")));
        QVERIFY(!outcome->text().contains(QStringLiteral("PrintError error")));
        QVERIFY(outcome->wordWrap());
        view->adjustSize();
        // After adjustSize, the label's right edge in view coordinates must not pass the view's
        // width.
        QVERIFY(outcome->mapTo(view.get(), QPoint(outcome->width(), 0)).x() <= view->width());
        QVERIFY(printNow->toolTip().isEmpty());
        // Within 15 s the button returns to "Print Now" and the outcome line hides.
        QTRY_COMPARE_WITH_TIMEOUT(printNow->text(), QStringLiteral("Print Now"), 15000);
        QVERIFY(!outcome->isVisibleTo(view.get()));
        // No job may remain on the stopped queue.
        QCOMPARE(m_cups->jobCount(jammed), 0);
        QVERIFY(m_cups->deleteQueue(jammed));
    }

    // The reason under a failed Print Now is in the in-app language: the app's own words
    // (the printer's state, the state reasons' label) come from the tables, while what
    // CUPS says (its message, its keywords) and the printer's name stay as they came.
    // The log keeps its English text.
    void printNowFailureReasonInTheInAppLanguage_data()
    {
        QTest::addColumn<QString>("language");
        // One data row per language; each row runs the test below once.
        for (const char* language : { "de", "ar", "ur", "th", "ru", "ja" })
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void printNowFailureReasonInTheInAppLanguage()
    {
        if (!m_haveCups)
            QSKIP("needs the private cupsd");
        QFETCH(QString, language);
        LocalizationManager& localization = LocalizationManager::shared();
        // Set before the managers and the view are built, so their texts come out in that
        // language.
        localization.setCurrentLanguage(language);
        Managers m;
        const QString stopped = QStringLiteral("EPSON_ET_2850");
        QVERIFY(m_cups->addPdfQueue(stopped));
        // Every data row reuses this queue name, so the guard deletes the queue even when a check
        // fails.
        const auto removeQueue = qScopeGuard([&] { m_cups->deleteQueue(stopped); });
        QVERIFY(m_cups->stopQueue(stopped, QStringLiteral("Paper jam")));
        m.printers->setSelectedPrinter(stopped);
        auto view = m.makeView();
        PrintResults results;
        QTest::mouseClick(child<QPushButton>(view.get(), "printNowButton"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(results.texts.size(), 1, 30000);

        const auto translated
            = [&](const char* key) { return localization.localizedString(QString::fromUtf8(key), QString()); };
        const QString shown = child<QLabel>(view.get(), "printOutcomeLabel")->text();
        // None of the app's English words may remain in the shown reason.
        for (const char* english : { "The printer", "is stopped", "printer state reasons", "Printing failed" })
            QVERIFY2(!shown.contains(QLatin1String(english)), qPrintable(english + QStringLiteral(" in ") + shown));
        // The printer name, the CUPS message and its keyword must appear unchanged.
        for (const QString& kept : { stopped, QStringLiteral("Paper jam"), QStringLiteral("paused") })
            QVERIFY2(shown.contains(kept), qPrintable(kept + QStringLiteral(" not in ") + shown));
        QVERIFY2(shown.contains(translated("stopped")), qPrintable(shown));
        // The translated label is filled through StringFormat, so "%@" becomes "paused".
        QVERIFY2(
            shown.contains(StringFormat::format(translated("printer state reasons: %@"), { QStringLiteral("paused") })),
            qPrintable(shown));
        // The result notice, which feeds the log, keeps its English text.
        QVERIFY2(results.texts.first().endsWith(QStringLiteral("The printer \"EPSON_ET_2850\" is stopped: Paper jam "
                                                               "(printer state reasons: paused)")),
            qPrintable(results.texts.first()));
    }

    void fileRowShowsAndClearsCustomPdf()
    {
        Managers m;
        m.printers->setCustomPDFPath(QStringLiteral("/home/a/Docs/Head check.pdf"));
        // Saving puts the path into the defaults, as a restart would find it.
        m.printers->saveCustomPDFPath();
        auto view = m.makeView();
        auto* name = child<ElidedLabel>(view.get(), "fileNameLabel");
        auto* clear = child<QPushButton>(view.get(), "clearButton");
        QVERIFY(name->isVisible());
        QCOMPARE(name->text(), QStringLiteral("Head check.pdf"));
        QVERIFY(!child<QLabel>(view.get(), "defaultPageLabel")->isVisible());
        QVERIFY(clear->isVisible());
        QVERIFY(child<QPushButton>(view.get(), "selectButton")->isVisible());

        // A long name is cut in the middle, on one line, keeping its extension.
        const QString longName
            = QStringLiteral("A very long name of a test page for the printer head cleaning routine.pdf");
        // Changing the path while the view is shown updates the label in place.
        m.printers->setCustomPDFPath(QStringLiteral("/tmp/") + longName);
        QCOMPARE(name->fullText(), longName);
        QVERIFY(name->text() != longName);
        QVERIFY(name->text().contains(QChar(0x2026)));
        QVERIFY(name->text().startsWith(QStringLiteral("A very")));
        QVERIFY(name->text().endsWith(QStringLiteral(".pdf")));
        // The long name must not widen the popover past 300.
        QVERIFY(view->width() <= 300);

        QTest::mouseClick(clear, Qt::LeftButton);
        // Clearing removes both the manager's path and the stored default.
        QCOMPARE(m.printers->customPDFPath(), std::nullopt);
        QVERIFY(!UserDefaults::standard().contains(DefaultsKey::customPDFPath));
        QVERIFY(child<QLabel>(view.get(), "defaultPageLabel")->isVisible());
        QCOMPARE(child<QLabel>(view.get(), "defaultPageLabel")->text(), QStringLiteral("Default Page"));
        QVERIFY(!clear->isVisible());
        QVERIFY(!name->isVisible());
    }

    void selectChoosesPdfInSheet()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("Nozzle.pdf"));
        // Copies the installed test page, so the chooser picks a real PDF file.
        QVERIFY(QFile::copy(QStringLiteral(INKOVARA_BINARY_DIR "/share/inkovara/testpage.pdf"), pdf));
        Managers m;
        auto view = m.makeView();
        QTest::mouseClick(child<QPushButton>(view.get(), "selectButton"), Qt::LeftButton);
        // The chooser is the sheet host's current content while it is presented.
        auto* sheet = qobject_cast<PdfChooserSheet*>(view->sheetHost()->currentContent());
        QVERIFY(sheet);
        QVERIFY(sheet->window()->isVisible());
        QCOMPARE(sheet->windowTitle(), QStringLiteral("Select PDF File"));
        QCOMPARE(sheet->dialog()->nameFilters(), QStringList { QStringLiteral("PDF files (*.pdf)") });
        QCOMPARE(sheet->dialog()->fileMode(), QFileDialog::ExistingFile);

        // A file that is not a PDF is refused and the chooser stays.
        const QString text = dir.filePath(QStringLiteral("notes.txt"));
        QFile notes(text);
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.close();
        // A non-PDF selection followed by Open leaves the sheet presenting.
        sheet->dialog()->selectFile(text);
        openButton(sheet)->click();
        QVERIFY(view->sheetHost()->isPresenting());

        sheet->dialog()->selectFile(pdf);
        openButton(sheet)->click();
        // Accepting a PDF sets the path, stores it and closes the sheet.
        QCOMPARE(m.printers->customPDFPath(), std::optional<QString>(pdf));
        QCOMPARE(UserDefaults::standard().string(DefaultsKey::customPDFPath), std::optional<QString>(pdf));
        QVERIFY(!view->sheetHost()->isPresenting());
        QCOMPARE(child<ElidedLabel>(view.get(), "fileNameLabel")->text(), QStringLiteral("Nozzle.pdf"));

        // Cancelling changes nothing.
        QTest::mouseClick(child<QPushButton>(view.get(), "selectButton"), Qt::LeftButton);
        sheet = qobject_cast<PdfChooserSheet*>(view->sheetHost()->currentContent());
        QVERIFY(sheet);
        // Cancel closes the sheet and leaves the earlier path in place.
        sheet->dialog()->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
        QVERIFY(!view->sheetHost()->isPresenting());
        QCOMPARE(m.printers->customPDFPath(), std::optional<QString>(pdf));
    }

    void pickedPrinterSurvivesARestart()
    {
        if (!m_haveCups)
            QSKIP("needs the private cupsd");
        // An Epson and a Canon: the Epson is chosen at first, the user picks the Canon.
        const QString epson = QStringLiteral("EPSON_ET-2850");
        const QString canon = QStringLiteral("Canon_G3010");
        QVERIFY(m_cups->addPdfQueue(epson));
        QVERIFY(m_cups->addPdfQueue(canon));
        auto removeQueues = qScopeGuard([&] {
            m_cups->deleteQueue(epson);
            m_cups->deleteQueue(canon);
        });
        {
            Managers m;
            QCOMPARE(m.printers->selectedPrinter(), std::optional<QString>(epson));
            auto view = m.makeView();
            auto* picker = child<QComboBox>(view.get(), "printerPicker");
            picker->setFocus();
            // The keyboard is the user's hand: each step is a choice, as a click would be.
            while (picker->currentText() != canon) {
                const int before = picker->currentIndex();
                QTest::keyClick(picker, before < picker->findText(canon) ? Qt::Key_Down : Qt::Key_Up);
                QVERIFY(picker->currentIndex() != before);
            }
            QCOMPARE(m.printers->selectedPrinter(), std::optional<QString>(canon));
        }
        // The next start finds the Canon chosen again, and the picker shows it.
        Managers restarted;
        QCOMPARE(restarted.printers->selectedPrinter(), std::optional<QString>(canon));
        auto view = restarted.makeView();
        QCOMPARE(child<QComboBox>(view.get(), "printerPicker")->currentText(), canon);
    }

    void clearHandsTheKeyboardToSelect()
    {
        Managers m;
        m.printers->setCustomPDFPath(QStringLiteral("/tmp/Head check.pdf"));
        auto view = m.makeView();
        view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(view.get()));
        auto* clear = child<QPushButton>(view.get(), "clearButton");
        auto* toggle = child<SwitchToggle>(view.get(), "autoPrintSwitch");
        const bool wasOn = m.schedule->isEnabled();
        // Tab focus reason, as when the user reaches the button by keyboard.
        clear->setFocus(Qt::TabFocusReason);
        QTest::keyClick(clear, Qt::Key_Space);
        QCOMPARE(m.printers->customPDFPath(), std::nullopt);
        // Clear hides itself once the path is gone, so focus moves to the select button rather
        // than the switch.
        QCOMPARE(QApplication::focusWidget(), child<QPushButton>(view.get(), "selectButton"));
        QVERIFY(!toggle->hasFocus());
        // A second, stray Space opens the chooser; automatic printing stays as it was.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(m.schedule->isEnabled(), wasOn);
        QVERIFY(view->sheetHost()->isPresenting());
        // Dismissed here so the sheet does not outlive the view.
        view->sheetHost()->dismiss();
    }

    void chooserOpensInTheFileFolder_data()
    {
        QTest::addColumn<QString>("custom"); // relative to a temporary folder; "" for none
        QTest::addColumn<QString>("expected"); // "file folder" or "documents"
        QTest::newRow("custom PDF in a folder") << "pages/Nozzle.pdf"
                                                << "file folder";
        QTest::newRow("its folder is gone") << "gone/Nozzle.pdf"
                                            << "documents";
        QTest::newRow("no custom PDF") << ""
                                       << "documents";
    }

    void chooserOpensInTheFileFolder()
    {
        QFETCH(QString, custom);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("pages")));
        // The Documents folder, or home where there is none (never the working folder).
        QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (!QDir(documents).exists())
            documents = QDir::homePath();
        const QString workingFolder = QDir::currentPath();
        // The working folder is moved into the temporary folder, so a chooser opening there would
        // not match Documents; the guard restores it.
        auto restore = qScopeGuard([&] { QDir::setCurrent(workingFolder); });
        QVERIFY(QDir::setCurrent(dir.path()));
        Managers m;
        if (!custom.isEmpty())
            m.printers->setCustomPDFPath(dir.filePath(custom));
        auto view = m.makeView();
        QTest::mouseClick(child<QPushButton>(view.get(), "selectButton"), Qt::LeftButton);
        auto* sheet = qobject_cast<PdfChooserSheet*>(view->sheetHost()->currentContent());
        QVERIFY(sheet);
        const QString folder
            = expected == QStringLiteral("file folder") ? dir.filePath(QStringLiteral("pages")) : documents;
        // Canonical paths make the comparison hold when a path passes through a symbolic link.
        QCOMPARE(QFileInfo(sheet->dialog()->directory().absolutePath()).canonicalFilePath(),
            QFileInfo(folder).canonicalFilePath());
        sheet->dialog()->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    }

    void chooserNeedsAShownWindow()
    {
        Managers m;
        MenuBarView view(m.printers.get(), m.schedule.get(), m.logs.get(), m.updater.get());
        // The view was never shown, so nothing is presented and the path stays unset.
        m.printers->selectCustomPDF(); // not shown: the chooser cannot attach
        QVERIFY(!view.sheetHost()->isPresenting());
        QCOMPARE(m.printers->customPDFPath(), std::nullopt);
    }

    void scheduleSheetSavesThroughTheManager()
    {
        Managers m;
        auto view = m.makeView();
        QTest::mouseClick(child<QPushButton>(view.get(), "scheduleButton"), Qt::LeftButton);
        QCOMPARE(view->shownSheet(), MenuBarView::Sheet::scheduleConfig);
        auto* editor = qobject_cast<ScheduleConfigView*>(view->sheetHost()->currentContent());
        QVERIFY(editor);
        // The schedule editor sheet must be 400 by 500.
        QCOMPARE(editor->size(), QSize(400, 500));
        QCOMPARE(editor->editedOption(), m.schedule->scheduleOption());

        // One sheet at a time.
        view->showLogs();
        QCOMPARE(view->shownSheet(), MenuBarView::Sheet::scheduleConfig);

        auto* hourPicker = child<QComboBox>(editor, "hourPicker");
        // Row 9 holds hour 9; activated is emitted by hand for the same reason as with the printer
        // picker.
        hourPicker->setCurrentIndex(9);
        Q_EMIT hourPicker->activated(9);
        QTest::mouseClick(child<QPushButton>(editor, "closeButton"), Qt::LeftButton);
        QCOMPARE(view->shownSheet(), MenuBarView::Sheet::none);
        QCOMPARE(m.schedule->scheduleOption().hour, 9);
        QVERIFY(UserDefaults::standard().data(DefaultsKey::scheduleOption).has_value());
        // The sheet's window goes away after the close, so its absence is polled.
        QTRY_VERIFY(!view->sheetHost()->sheetWindow());
    }

    void logsSheetShowsNewestFirst()
    {
        Managers m;
        // Posted before the view exists; QTRY_COMPARE waits until the log manager holds both
        // entries.
        NotificationCenter::defaultCenter().post(NotificationName::printResult, QStringLiteral("Failed to print: a"));
        NotificationCenter::defaultCenter().post(NotificationName::printResult, QStringLiteral("Success printed: b"));
        QTRY_COMPARE(m.logs->logs().size(), 2);
        auto view = m.makeView();
        QTest::mouseClick(child<QPushButton>(view.get(), "logsButton"), Qt::LeftButton);
        QCOMPARE(view->shownSheet(), MenuBarView::Sheet::logs);
        auto* logView = qobject_cast<LogView*>(view->sheetHost()->currentContent());
        QVERIFY(logView);
        // The logs sheet window must be at least 300 by 400.
        QVERIFY(logView->window()->width() >= 300 && logView->window()->height() >= 400);
        view->sheetHost()->dismiss();
        QCOMPARE(view->shownSheet(), MenuBarView::Sheet::none);
    }

    void languageChangeRebuildsEveryText()
    {
        Managers m;
        m.printers->setCustomPDFPath(QStringLiteral("/tmp/x.pdf"));
        auto view = m.makeView();
        QCOMPARE(buttonText(view.get(), "printNowButton"), QStringLiteral("Print Now"));
        QPointer<QWidget> oldContent = view->content();
        QPointer<QWidget> oldUpdate = child<QWidget>(view.get(), "updateButton");

        // Switching the language makes the view build a new content widget, so the buttons are
        // looked up in it.
        LocalizationManager::shared().setLanguage(QStringLiteral("de"));
        QVERIFY(view->content() != oldContent.data());
        QWidget* content = view->content();
        QCOMPARE(buttonText(content, "printNowButton"), QStringLiteral("Jetzt drucken"));
        QCOMPARE(buttonText(content, "scheduleButton"), QStringLiteral("Zeitplan"));
        QCOMPARE(buttonText(content, "logsButton"), QStringLiteral("Protokoll"));
        QCOMPARE(buttonText(content, "selectButton"), QStringLiteral("Auswählen"));
        QCOMPARE(buttonText(content, "clearButton"), QStringLiteral("Entfernen"));
        QCOMPARE(buttonText(content, "languageButton"), QStringLiteral("Sprache"));
        QCOMPARE(buttonText(content, "aboutButton"), QStringLiteral("Info"));
        QCOMPARE(buttonText(content, "exitButton"), QStringLiteral("Beenden"));
        QStringList labels;
        for (QLabel* label : content->findChildren<QLabel*>())
            labels.append(label->text());
        QVERIFY(labels.contains(QStringLiteral("Drucker auswählen")));
        QVERIFY(labels.contains(QStringLiteral("Druckdatei")));
        QVERIFY(labels.contains(QStringLiteral("Automatisch drucken")));
        QCOMPARE(child<ElidedLabel>(content, "fileNameLabel")->text(), QStringLiteral("x.pdf"));
        // The update button is made anew with the footer.
        QVERIFY(child<QWidget>(content, "updateButton") != oldUpdate.data());
        // The old content is deleted later, which turns the QPointer null once the event loop has
        // run.
        QTRY_VERIFY(!oldContent);
        // Everything still fits the popover's width.
        view->adjustSize();
        // After the rebuild the popover is still 300 wide and the content fits within it.
        QCOMPARE(view->width(), 300);
        QVERIFY(content->minimumSizeHint().width() <= 300);
    }

    void etaRebuildsOnlyTheCardPlace()
    {
        Managers m;
        auto view = m.makeView();
        QWidget* content = view->content();
        QPointer<QWidget> place = view->cardPlace();
        QWidget* printNow = child<QWidget>(content, "printNowButton");
        QWidget* toggle = child<QWidget>(content, "autoPrintSwitch");
        QWidget* update = child<QWidget>(content, "updateButton");
        LineCapture console;
        // Posting the ETA notice must rebuild only the card's place and log the matching console
        // line.
        NotificationCenter::defaultCenter().post(NotificationName::etaCalculated);
        QVERIFY(console.contains(QStringLiteral("✅ 收到ETA计算完成通知，仅刷新ETA相关部分")));
        // A new card place replaces the old one, while content, buttons and switch stay the same
        // objects.
        QVERIFY(view->cardPlace() != place.data());
        QCOMPARE(view->content(), content);
        QCOMPARE(child<QWidget>(content, "printNowButton"), printNow);
        QCOMPARE(child<QWidget>(content, "autoPrintSwitch"), toggle);
        QCOMPARE(child<QWidget>(content, "updateButton"), update);
        // The old card place is deleted later, so its QPointer is polled until null.
        QTRY_VERIFY(!place);
    }

    // Releases the private cupsd after the last slot.
    void cleanupTestCase() { m_cups.reset(); }

private:
    // Created in initTestCase and shared by every slot.
    std::unique_ptr<CupsServer> m_cups;
    // Set only when cupsd is ready and the queue was added; tests that print skip without it.
    bool m_haveCups = false;
};

INKOVARA_WIDGET_TEST_MAIN(MenuBarViewTest)
#include "tst_MenuBarView.moc"
