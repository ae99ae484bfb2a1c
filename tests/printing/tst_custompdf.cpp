/*
 * Checks how PrinterManager handles the user's own test-page PDF. It covers the name shown for it
 * and its storage under customPDFPathKey across new managers. It also covers the choice through a
 * PdfFileChooser, where nothing changes until the chooser answers. init clears UserDefaults before
 * every test so a stored path cannot leak between tests. The CUPS server runs in unreachable mode
 * for the whole run. ChooserDouble holds on to the callback, so each test decides whether and how
 * the user answers.
 */
#include "localization/LocalizationManager.h"
#include "platform/UserDefaults.h"
#include "printing/PdfFileChooser.h"
#include "printing/PrinterManager.h"
#include "support/CupsServer.h"
#include "support/TestEnvironment.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Stands for the user's file dialog: remembers the request and answers when told.
class ChooserDouble : public PdfFileChooser {
public:
    // When false, choosePdf refuses at once and records nothing, as when no dialog can be shown.
    bool canShow = true;
    int shown = 0;
    QString title;
    // Held until the test calls it; stays empty when the chooser refused or was never asked.
    std::function<void(std::optional<QString>)> done;

    bool choosePdf(const QString& dialogTitle, std::function<void(std::optional<QString>)> callback) override
    {
        if (!canShow)
            return false;
        ++shown;
        title = dialogTitle;
        done = std::move(callback);
        return true;
    }
};

// Contains a space, so the stored value is also checked for round-tripping intact.
const QString storedPath = QStringLiteral("/home/ana/Documents/Head check.pdf");

} // namespace

// The user's own test page: its file name, where it is kept, and how it is chosen.
class TestCustomPdf : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { m_server.reset(); }
    void init() { UserDefaults::standard().clear(); }

    void fileName_data();
    void fileName();
    void pathSurvivesRestart();
    void clearRemovesStoredPath();
    void choosingSetsAndStoresPath();
    void noChoiceChangesNothing_data();
    void noChoiceChangesNothing();

private:
    // No print system is needed here; keep the machine's own away.
    std::unique_ptr<CupsServer> m_server;
};

void TestCustomPdf::initTestCase()
{
    m_server = std::make_unique<CupsServer>(CupsServer::Mode::unreachable);
}

void TestCustomPdf::fileName_data()
{
    QTest::addColumn<std::optional<QString>>("path");
    QTest::addColumn<QString>("expected");
    // A missing path and an empty one both fall back to the default name.
    QTest::newRow("none") << std::optional<QString>() << "default file";
    QTest::newRow("empty") << std::optional<QString>(QString()) << "default file";
    // Only the last path component is shown, with its spaces, inner dots and upper-case extension
    // untouched.
    QTest::newRow("with a space") << std::optional<QString>("/Users/a/Docs/Head check.pdf") << "Head check.pdf";
    QTest::newRow("dots and case kept") << std::optional<QString>("/tmp/x/nozzle.v2.PDF") << "nozzle.v2.PDF";
}

void TestCustomPdf::fileName()
{
    QFETCH(std::optional<QString>, path);
    QFETCH(QString, expected);
    PrinterManager manager;
    manager.setCustomPDFPath(path);
    QCOMPARE(manager.testPageFileName(), expected);
}

void TestCustomPdf::pathSurvivesRestart()
{
    {
        PrinterManager manager;
        // Defaults were cleared in init, so a fresh manager starts with no path.
        QCOMPARE(manager.customPDFPath(), std::nullopt);
        manager.setCustomPDFPath(storedPath);
        manager.saveCustomPDFPath();
    }
    // Checked after the manager is gone, so the value was written by saveCustomPDFPath, not held
    // in memory.
    QCOMPARE(UserDefaults::standard().string(PrinterManager::customPDFPathKey), storedPath);
    PrinterManager restarted;
    // A new manager picks the stored path up from UserDefaults.
    QCOMPARE(restarted.customPDFPath(), storedPath);
}

void TestCustomPdf::clearRemovesStoredPath()
{
    UserDefaults::standard().setString(PrinterManager::customPDFPathKey, storedPath);
    PrinterManager manager;
    QCOMPARE(manager.customPDFPath(), storedPath);

    manager.setCustomPDFPath(std::nullopt);
    manager.saveCustomPDFPath();

    // Saving an absent path removes the key rather than storing an empty string.
    QVERIFY(!UserDefaults::standard().contains(PrinterManager::customPDFPathKey));
    PrinterManager restarted;
    QCOMPARE(restarted.customPDFPath(), std::nullopt);
    QCOMPARE(restarted.testPageFileName(), QStringLiteral("default file"));
}

void TestCustomPdf::choosingSetsAndStoresPath()
{
    PrinterManager manager;
    ChooserDouble chooser;
    manager.setFileChooser(&chooser);
    QSignalSpy changed(&manager, &PrinterManager::customPDFPathChanged);

    // Only opens the chooser; the path stays unset until the callback is answered.
    manager.selectCustomPDF();
    QCOMPARE(chooser.shown, 1);
    QCOMPARE(chooser.title, LocalizationManager::shared().localizedString(QStringLiteral("Select PDF File")));
    QCOMPARE(manager.customPDFPath(), std::nullopt); // nothing before the user answers

    // Answering with a path sets it, emits the change signal once and stores it without a separate
    // save call.
    chooser.done(storedPath);

    QCOMPARE(manager.customPDFPath(), storedPath);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(UserDefaults::standard().string(PrinterManager::customPDFPathKey), storedPath);
}

void TestCustomPdf::noChoiceChangesNothing_data()
{
    QTest::addColumn<int>("how"); // 0 cancel, 1 chooser cannot show, 2 no chooser
    QTest::newRow("user cancels") << 0;
    QTest::newRow("chooser cannot be shown") << 1;
    QTest::newRow("no chooser") << 2;
}

void TestCustomPdf::noChoiceChangesNothing()
{
    QFETCH(int, how);
    // A path is stored first so every row can show it survives unchanged.
    UserDefaults::standard().setString(PrinterManager::customPDFPathKey, storedPath);
    PrinterManager manager;
    ChooserDouble chooser;
    chooser.canShow = how != 1;
    if (how != 2)
        manager.setFileChooser(&chooser);
    QSignalSpy changed(&manager, &PrinterManager::customPDFPathChanged);

    manager.selectCustomPDF();
    if (how == 0) {
        // Only the cancel row reaches the chooser; answering with no value stands for the user
        // cancelling.
        QVERIFY(chooser.done);
        chooser.done(std::nullopt);
    } else {
        // A refusing chooser records nothing, and with none installed it is never asked.
        QCOMPARE(chooser.shown, 0);
    }

    QCOMPARE(manager.customPDFPath(), storedPath);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(UserDefaults::standard().string(PrinterManager::customPDFPathKey), storedPath);
}

INKOVARA_TEST_MAIN(TestCustomPdf)
#include "tst_custompdf.moc"
