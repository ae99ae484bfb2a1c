/*
 * Keeps the printer list, the selected printer, the custom test-page path and the stored print
 * settings, and starts print runs. Listing asks CUPS on the worker with one request at a time, and
 * callbacks queued in m_listed run after its answer. After each answer the selection goes to the
 * user's saved pick if that queue is present, otherwise to the first name containing a fixed word,
 * otherwise to the first printer. A test page is opened on the worker and then handed to printPDF,
 * which creates a PrintRun owned by this manager. expectPrintAt holds the worker and loads the
 * modules shortly before a known print time, and lets them go after a grace period.
 */
#include "printing/PrinterManager.h"

#include "localization/LocalizationManager.h"
#include "platform/Bundle.h"
#include "platform/Console.h"
#include "platform/MainQueue.h"
#include "platform/PdfDocument.h"
#include "platform/StringFormat.h"
#include "platform/UserDefaults.h"
#include "printing/PdfFileChooser.h"
#include "printing/PrintRun.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include <algorithm>
#include <utility>

namespace {

// ["a", "b"]
QString renderList(const QStringList& names)
{
    // For example, {"A", "B"} becomes ["A", "B"]; quotes inside a name are not escaped.
    QStringList quoted;
    for (const QString& name : names)
        quoted.append(QLatin1Char('"') + name + QLatin1Char('"'));
    return QLatin1Char('[') + quoted.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QString resultText(const char* key)
{
    return Bundle::main().localizedString(QString::fromLatin1(key));
}

// What the stored print settings may change: how the one page is laid out (media and
// tray, scaling, orientation, margins, colour mode, quality). Anything else, such as
// copies or holding the job, would print more than one page or none at all.
bool describesPageLayout(const QString& option)
{
    // The list is built once on first call; matching is exact and case-sensitive.
    static const QStringList accepted = {
        QStringLiteral("media"),
        QStringLiteral("media-source"),
        QStringLiteral("media-type"),
        QStringLiteral("print-scaling"),
        QStringLiteral("fit-to-page"),
        QStringLiteral("scaling"),
        QStringLiteral("orientation-requested"),
        QStringLiteral("landscape"),
        QStringLiteral("page-top"),
        QStringLiteral("page-bottom"),
        QStringLiteral("page-left"),
        QStringLiteral("page-right"),
        QStringLiteral("print-color-mode"),
        QStringLiteral("print-quality"),
    };
    return accepted.contains(option);
}

} // namespace

PrinterManager::PrinterManager(QObject* parent, Listing listing)
    : QObject(parent)
{
    m_prepareTimer.setSingleShot(true);
    connect(&m_prepareTimer, &QTimer::timeout, this, &PrinterManager::prepareForExpectedPrint);
    // In the deferred case no request is sent, because m_asked stays false. isUpdatingPrinterList
    // still reports a listing, so the first updatePrinterList or whenPrintersListed sends it, and
    // its log line is not printed a second time.
    if (listing == Listing::atOnce) {
        updatePrinterList();
    } else {
        // The listing counts as begun, so its first line keeps its place and whoever
        // needs the list waits for it; CUPS is asked once someone does.
        m_listing = true;
        Console::print(QStringLiteral("开始更新打印机列表..."));
    }
    // The saved custom path is read at construction, so customPDFPath is set before any test page
    // is printed.
    loadCustomPDFPath();
}

PrinterManager::~PrinterManager() = default;

std::optional<QString> PrinterManager::selectedPrinter() const
{
    return m_selectedPrinter;
}

void PrinterManager::setSelectedPrinter(const std::optional<QString>& name)
{
    // Setting the same value again emits no signal.
    if (m_selectedPrinter == name)
        return;
    m_selectedPrinter = name;
    Q_EMIT selectedPrinterChanged();
}

void PrinterManager::choosePrinter(const QString& name)
{
    setSelectedPrinter(name);
    // Unlike setSelectedPrinter, this also saves the name, so showPrinterList prefers it after
    // later listings for as long as that queue exists.
    UserDefaults::standard().setString(DefaultsKey::selectedPrinter, name);
}

QStringList PrinterManager::availablePrinters() const
{
    return m_availablePrinters;
}

std::optional<QString> PrinterManager::customPDFPath() const
{
    return m_customPDFPath;
}

void PrinterManager::setCustomPDFPath(const std::optional<QString>& path)
{
    if (m_customPDFPath == path)
        return;
    m_customPDFPath = path;
    Q_EMIT customPDFPathChanged();
}

void PrinterManager::updatePrinterList(std::function<void()> done)
{
    // The callback is queued even while a listing is running; it runs after the next answer,
    // together with the others.
    if (done)
        m_listed.push_back(std::move(done));
    // One listing at a time: a second request waits for the answer already asked for.
    if (!m_listing) {
        m_listing = true;
        Console::print(QStringLiteral("开始更新打印机列表..."));
    }
    askForPrinters();
}

void PrinterManager::askForPrinters()
{
    // m_asked marks a request actually in flight, as opposed to a listing merely counted as begun,
    // so a second caller never sends a second request.
    if (m_asked)
        return;
    m_asked = true;
    const CupsPrintSystem printSystem;
    m_worker.run<CupsPrintSystem::Destinations>(
        this, [printSystem] { return printSystem.destinations(); },
        [this](const CupsPrintSystem::Destinations& destinations) {
            // The flags are reset before the callbacks run, so a callback that asks for a listing
            // starts a fresh request. The waiting list is swapped out first, so callbacks added
            // during the loop wait for that next answer.
            showPrinterList(destinations);
            m_listing = false;
            m_asked = false;
            m_listedOnce = true;
            Q_EMIT printerListUpdated();
            const std::vector<std::function<void()>> waiting = std::exchange(m_listed, {});
            for (const auto& next : waiting)
                next();
        });
}

void PrinterManager::whenPrintersListed(std::function<void()> done)
{
    // Once a first listing has finished and none is running, `done` runs at once, inside this
    // call. Otherwise it waits for a listing.
    if (m_listedOnce && !m_listing) {
        if (done)
            done();
        return;
    }
    updatePrinterList(std::move(done));
}

void PrinterManager::showPrinterList(const CupsPrintSystem::Destinations& destinations)
{
    // Without the module there is no list to show: say why, not just that it is empty.
    const QString moduleError = destinations.moduleFailed ? destinations.error : QString();
    if (!moduleError.isEmpty())
        Console::print(moduleError);
    if (m_printModuleError != moduleError) {
        m_printModuleError = moduleError;
        Q_EMIT printModuleErrorChanged();
    }
    Console::print(QStringLiteral("系统默认打印机: ") + destinations.defaultName.value_or(QString()));

    if (m_availablePrinters != destinations.names) {
        m_availablePrinters = destinations.names;
        Q_EMIT availablePrintersChanged();
    }
    Console::print(QStringLiteral("找到的打印机列表: ") + renderList(m_availablePrinters));

    // The user's own pick wins over the automatic choice while its queue is still there.
    const std::optional<QString> picked = UserDefaults::standard().string(DefaultsKey::selectedPrinter);
    // A saved pick whose queue is not in the list is ignored here but stays stored, so it wins
    // again once the queue comes back.
    if (picked && m_availablePrinters.contains(*picked)) {
        Console::print(QStringLiteral("使用上次选择的打印机: ") + *picked);
        setSelectedPrinter(*picked);
        return;
    }
    for (const QString& name : std::as_const(m_availablePrinters)) {
        // The match is a case-insensitive substring of the queue name, and the first matching name
        // in list order is chosen.
        if (name.toLower().contains(QLatin1String("epson"))) {
            Console::print(QStringLiteral("找到 Epson 打印机: ") + name);
            setSelectedPrinter(name);
            return;
        }
    }
    Console::print(QStringLiteral("未找到 Epson 打印机"));
    // An empty list leaves the previous selection as it was, rather than clearing it.
    if (m_availablePrinters.isEmpty())
        return;
    Console::print(QStringLiteral("使用第一个可用的打印机: ") + m_availablePrinters.first());
    setSelectedPrinter(m_availablePrinters.first());
}

std::optional<PdfDocument> PrinterManager::loadTestPagePDF() const
{
    const std::optional<QString> builtIn
        = Bundle::main().pathForResource(QStringLiteral("testpage"), QStringLiteral("pdf"));
    std::optional<PdfDocument> document = openTestPage(m_customPDFPath, builtIn);
    // The log line appears only when the built-in page is missing; a custom file that fails falls
    // back without one.
    if (!document && !builtIn)
        Console::print(QStringLiteral("无法找到测试页PDF文件"));
    return document;
}

std::optional<PdfDocument> PrinterManager::openTestPage(
    const std::optional<QString>& customPath, const std::optional<QString>& builtInPath)
{
    // A custom file that does not open falls back to the built-in page without a word.
    if (customPath && !customPath->isEmpty()) {
        if (auto document = PdfDocument::open(*customPath))
            return document;
    }
    if (!builtInPath)
        return std::nullopt;
    return PdfDocument::open(*builtInPath);
}

QString PrinterManager::testPageFileName() const
{
    // With no custom path, or an empty one, the fixed name "default file" is used.
    if (!m_customPDFPath || m_customPDFPath->isEmpty())
        return QStringLiteral("default file");
    return QFileInfo(*m_customPDFPath).fileName();
}

void PrinterManager::printTestPage(PrintDone done, JobAccepted accepted)
{
    const QString fileName = testPageFileName();
    const std::optional<QString> custom = m_customPDFPath;
    const std::optional<QString> builtIn
        = Bundle::main().pathForResource(QStringLiteral("testpage"), QStringLiteral("pdf"));
    // Reading and checking the file may stall too (a network folder): on the worker. The
    // worker is held from here until the run that follows holds it.
    auto hold = std::make_shared<CupsWorker::Hold>(m_worker.hold());
    // The hold taken for an expected print is dropped here, since this hold now keeps the worker's
    // module loaded.
    m_prepared.reset();
    m_worker.run<std::optional<PdfDocument>>(
        this, [custom, builtIn] { return openTestPage(custom, builtIn); },
        [this, fileName, builtIn, hold, done = std::move(done), accepted = std::move(accepted)](
            const std::optional<PdfDocument>& document) {
            if (!document) {
                if (!builtIn)
                    Console::print(QStringLiteral("无法找到测试页PDF文件"));
                Console::print(resultText("printer_error_pdf_load_failed"));
                // A page that cannot be opened is reported straight to `done`; no run exists, so
                // printingStarted and printingFinished are not emitted.
                if (done)
                    done({ PrintError::pdfLoadFailed(), fileName });
                return;
            }
            printPDF(*document, fileName, done, accepted);
        });
}

void PrinterManager::printPDF(
    const PdfDocument& document, const QString& fileName, PrintDone done, JobAccepted accepted)
{
    // The run belongs to this manager and goes away with it.
    auto* run = new PrintRun(this, document, fileName, std::move(done), std::move(accepted));
    run->start();
}

void PrinterManager::followJob(
    const QString& queue, int jobId, const QString& fileName, int secondsLeft, PrintDone done)
{
    auto* run = new PrintRun(this, queue, jobId, fileName, secondsLeft, std::move(done));
    run->start();
}

void PrinterManager::expectPrintAt(const QDateTime& date)
{
    m_expectedPrint = date;
    prepareForExpectedPrint();
}

void PrinterManager::prepareForExpectedPrint()
{
    const qint64 left = QDateTime::currentDateTimeUtc().msecsTo(m_expectedPrint);
    // The grace lets the preparation stay while the print is a little late. Once the expected time
    // is more than prepareGraceMs in the past, or no time is set, the hold is released.
    if (!m_expectedPrint.isValid() || left < -prepareGraceMs) {
        m_prepared.reset(); // no print came
        return;
    }
    if (left > prepareAheadMs) {
        // A timer runs for at most a day (its interval is an int); it looks again then.
        m_prepareTimer.start(static_cast<int>(std::min<qint64>(left - prepareAheadMs, 24 * 3600 * 1000)));
        return;
    }
    // The hold and preloading happen once per expected print; later calls before the time only
    // restart the timer.
    if (!m_prepared) {
        m_prepared = m_worker.hold();
        m_worker.preload();
        // The page is checked with poppler when the print starts: its module too (it stays).
        m_worker.run<bool>(this, [] { return PdfDocument::loadModule(); }, {});
    }
    // The timer fires 1 ms after the grace has passed. For example, with left at 0 it fires after
    // prepareGraceMs + 1 ms, left is then below -prepareGraceMs, and the hold is released.
    m_prepareTimer.start(static_cast<int>(left + prepareGraceMs + 1));
}

std::optional<CupsPrintSystem::Options> PrinterManager::loadPrintSettings() const
{
    const QVariant stored = UserDefaults::standard().object(printInfoKey);
    // Without stored settings nothing is logged and nothing is returned, so the default options
    // apply.
    if (!stored.isValid())
        return std::nullopt;

    auto fail = [](const QString& error) {
        Console::print(QStringLiteral("❌ 加载打印设置失败: ") + error);
        return std::nullopt;
    };
    QByteArray data;
    // The settings may be stored either as bytes or as a string holding JSON; any other type is
    // logged as a failure.
    if (stored.typeId() == QMetaType::QByteArray)
        data = stored.toByteArray();
    else if (stored.typeId() == QMetaType::QString)
        data = stored.toString().toUtf8();
    else
        return fail(QStringLiteral("the stored value is not data but %1").arg(QString::fromLatin1(stored.typeName())));

    QJsonParseError parseError;
    const QJsonDocument json = QJsonDocument::fromJson(data, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return fail(QStringLiteral("%1 at offset %2").arg(parseError.errorString()).arg(parseError.offset));
    if (!json.isObject())
        return fail(QStringLiteral("not a JSON object of option names and texts"));

    CupsPrintSystem::Options options;
    QStringList ignored;
    const QJsonObject object = json.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        // One entry without a text value, or with an empty name, rejects all the settings, not
        // just that entry.
        if (it.key().isEmpty() || !it.value().isString())
            return fail(QStringLiteral("the option \"%1\" has no text value").arg(it.key()));
        if (describesPageLayout(it.key()))
            options.insert(it.key(), it.value().toString());
        else
            ignored.append(it.key());
    }
    if (!ignored.isEmpty()) {
        Console::print(QStringLiteral("⚠️ SavedPrintInfo: ignored options that do not describe the page layout: ")
            + ignored.join(QStringLiteral(", ")));
    }
    // When only ignored options were stored, nothing is returned, so submit uses the defaults
    // alone.
    if (options.isEmpty())
        return std::nullopt;
    return options;
}

int PrinterManager::jobTimeoutSeconds() const
{
    bool ok = false;
    const int seconds = UserDefaults::standard().object(DefaultsKey::printJobTimeoutSeconds).toInt(&ok);
    // A missing, non-numeric, zero or negative value falls back to defaultJobTimeoutSeconds.
    return ok && seconds > 0 ? seconds : defaultJobTimeoutSeconds;
}

void PrinterManager::selectCustomPDF()
{
    if (!m_fileChooser)
        return;
    const QString title = LocalizationManager::shared().localizedString(QStringLiteral("Select PDF File"));
    QPointer<PrinterManager> self(this);
    // The result of choosePdf is not checked: when the panel cannot be shown, nothing happens. The
    // QPointer covers a manager deleted while the panel is open.
    m_fileChooser->choosePdf(title, [self](std::optional<QString> path) {
        // Cancelling, or an empty path, keeps the current custom path.
        if (!self || !path || path->isEmpty())
            return;
        self->setCustomPDFPath(*path);
        self->saveCustomPDFPath();
    });
}

void PrinterManager::saveCustomPDFPath()
{
    // A path of nullopt removes the stored key rather than storing an empty text.
    if (m_customPDFPath)
        UserDefaults::standard().setString(customPDFPathKey, *m_customPDFPath);
    else
        UserDefaults::standard().remove(customPDFPathKey);
}

void PrinterManager::loadCustomPDFPath()
{
    // A missing key gives nullopt, which clears any custom path.
    setCustomPDFPath(UserDefaults::standard().string(customPDFPathKey));
}

void PrinterManager::setFileChooser(PdfFileChooser* chooser)
{
    m_fileChooser = chooser;
}
