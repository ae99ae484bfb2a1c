#include "app/AppDelegate.h"

#include "app/HelperInstaller.h"
#include "app/StatusItem.h"
#include "app/UpgradeRestarter.h"
#include "helperclient/XPCClient.h"
#include "humidity/LocationHumidityFetcher.h"
#include "platform/Analytics.h"
#include "platform/Bundle.h"
#include "platform/Console.h"
#include "platform/MainQueue.h"
#include "platform/SystemLog.h"
#include "platform/UserDefaults.h"
#include "printing/PrinterManager.h"
#include "printlog/LogManager.h"
#include "schedule/ScheduleManager.h"
#include "ui/MenuBarView.h"
#include "ui/ScheduleConfigView.h"
#include "ui/UpdateResultDialog.h"
#include "ui/popup/Popover.h"
#include "ui/popup/SheetHost.h"
#include "ui/widgets/ScriptFont.h"
#include "update/SoftwareUpdater.h"
#include "update/UpdaterManager.h"

#include <QDeadlineTimer>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QThread>
#include <QTimer>

#include <utility>

namespace {

// How long an exit may wait for CUPS calls under way (each is bounded by its own
// time-out) and the steps they lead to.
constexpr int pendingWorkLimitMs = 10000;
// The font reader only warms a cache; a stale font cache can keep it for many seconds.
constexpr int fontReaderLimitMs = 1000;

// The icon's first drawing and the tray host's follow-up events come within this time of
// its map; without a map the printers are listed this long after the launch.
constexpr int listingAfterShownMs = 300;
constexpr int listingWithoutTrayMs = 3000;

QString infoText(const QString& key)
{
    const auto value = Bundle::main().infoValue(key);
    if (!value || value->typeId() != QMetaType::QString)
        return QStringLiteral("Unknown");
    return value->toString();
}

} // namespace

AppDelegate::AppDelegate()
    : m_updaterManager(std::make_unique<UpdaterManager>())
{
}

AppDelegate::~AppDelegate()
{
    // A reader still busy is let go rather than waited for or destroyed while it runs
    // (which aborts); the process is about to end.
    if (m_fontReader && !m_fontReader->wait(QDeadlineTimer(fontReaderLimitMs)))
        (void)m_fontReader.release();
    // Views first: they observe the managers.
    m_statusItem.reset();
    m_popover.reset();
    m_printerManager.reset();
    m_scheduleManager.reset();
    m_logManager.reset();
    m_xpcClient.reset();
    m_fetcher.reset();
    m_updaterManager.reset();
}

void AppDelegate::printBundleVersion()
{
    if (!Bundle::main().hasInfoDictionary())
        return;
    const QString version = infoText(InfoKey::shortVersion);
    const QString build = infoText(InfoKey::version);
    Console::print(QStringLiteral("[启动] App Version (CFBundleShortVersionString): ") + version);
    Console::print(QStringLiteral("[启动] Build Number (CFBundleVersion): ") + build);
}

void AppDelegate::applicationDidFinishLaunching()
{
    // An accessory app on Linux is simply one without a main window or menus.
    printBundleVersion();

    Analytics::configure();
    Analytics::logEvent(QStringLiteral("Inkovara_Start"));

    // The launch waits for the administrator's answer and goes on whatever it is.
    HelperInstaller& installer = HelperInstaller::shared();
    SystemLog::log(QStringLiteral("Checking if helper needs installation..."));
    if (installer.isHelperInstalled())
        SystemLog::log(QStringLiteral("Helper is already installed"));
    else
        installer.installHelper();

    // Before the schedule manager: its construction may already send a wake time.
    m_xpcClient = std::make_unique<XPCClient>();

    // The printers are asked for once the icon is up (see listPrintersOnceShown).
    m_printerManager = std::make_unique<PrinterManager>(nullptr, PrinterManager::Listing::later);
    // The log listens before the schedule manager exists: a date it plans again at start
    // (or the fallback it takes) is recorded like one at any other time.
    m_logManager = std::make_unique<LogManager>(nullptr, LogManager::Loading::Background);
    m_scheduleManager = std::make_unique<ScheduleManager>(m_printerManager.get(), this);

    // Asks for the location at once; the fix and the weather arrive later.
    m_fetcher = std::make_unique<LocationHumidityFetcher>();

    auto* view = new MenuBarView(m_printerManager.get(), m_scheduleManager.get(), m_logManager.get(),
        m_updaterManager.get(), nullptr, MenuBarView::Building::whenShown);
    // The popover is 300 x 400 and closes on a click outside it. The view hands the
    // printer manager its PDF chooser, shown as a sheet over the popover.
    m_popover = std::make_unique<Popover>(view);
    connect(m_popover.get(), &Popover::aboutToShow, view, &MenuBarView::ensureContent);
    // The fonts are what a first open would wait for most: they are read meanwhile.
    m_fontReader = ScriptFont::readInstalledFontsInBackground();

    UpdateResultDialog::follow(m_updaterManager->updaterController()->updater(), m_popover.get());

    // Last, as everything it opens exists: once the icon is mapped the GUI thread has
    // nothing of the launch left to do.
    m_statusItem = std::make_unique<StatusItem>();
    connect(m_statusItem.get(), &StatusItem::triggered, this, &AppDelegate::togglePopover);
    listPrintersOnceShown();
    // After an upgrade the old binary is no longer the app the helper serves.
    new UpgradeRestarter(m_printerManager.get(), m_scheduleManager.get(), m_popover.get(), this);
}

void AppDelegate::listPrintersOnceShown()
{
    // Loading libcups maps a dozen libraries under the dynamic loader's lock and the
    // process's memory-map lock, which the GUI thread's own loads and page faults wait
    // for: the first listing waits until the icon has been embedded and first drawn.
    // A print due at start asks for the list itself at once.
    QPointer<PrinterManager> printers(m_printerManager.get());
    auto list = [printers] {
        if (printers)
            printers->whenPrintersListed({});
    };
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        QTimer::singleShot(0, m_printerManager.get(), list);
        return;
    }
    connect(
        m_statusItem.get(), &StatusItem::shown, m_printerManager.get(),
        [list] { QTimer::singleShot(listingAfterShownMs, list); }, Qt::SingleShotConnection);
    // A tray that never maps the icon holds nothing back for long.
    QTimer::singleShot(listingWithoutTrayMs, m_printerManager.get(), list);
}

void AppDelegate::togglePopover()
{
    if (!m_statusItem || !m_popover)
        return;
    if (m_popover->isShown()) {
        m_popover->closePopover();
        return;
    }
    // Below the icon, taking the keyboard; at the cursor when the tray gives no geometry.
    m_popover->showRelativeTo(m_statusItem->buttonGeometry());
}

void AppDelegate::finishPendingWork(Display display)
{
    // An open schedule editor saves as it closes, while the managers are all there.
    // Without a display nothing can be closed: its change is taken as it stands.
    if (m_popover && display == Display::present) {
        m_popover->closePopover();
    } else if (m_popover) {
        auto* view = qobject_cast<MenuBarView*>(m_popover->content());
        auto* editor = view && view->sheetHost()
            ? qobject_cast<ScheduleConfigView*>(view->sheetHost()->currentContent())
            : nullptr;
        if (editor)
            editor->saveOnLeaving();
    }
    // The event loop has ended: what the save and earlier events queued runs here.
    if (!MainQueue::runPending(QDeadlineTimer(pendingWorkLimitMs)))
        Console::print(QStringLiteral("[退出] Some pending work did not finish before the app ended"));
}

void AppDelegate::applicationWillTerminate()
{
    terminate(Display::present);
}

void AppDelegate::applicationWillTerminateWithoutDisplay()
{
    terminate(Display::gone);
}

void AppDelegate::terminate(Display display)
{
    if (std::exchange(m_terminated, true))
        return;
    finishPendingWork(display);
    // After the wake time the re-plan may just have sent (and its answer), on the same connection.
    if (m_xpcClient)
        m_xpcClient->close();
    if (m_scheduleManager)
        m_scheduleManager->cancelTimer();
    // What the steps above may still have logged reaches the disk before the process ends.
    if (m_logManager)
        m_logManager->flush();
    UserDefaults::standard().flush();
    // Last, and bounded: the fonts are of no use any more.
    if (m_fontReader)
        m_fontReader->wait(QDeadlineTimer(fontReaderLimitMs));
}

void AppDelegate::leaveHelperConnection()
{
    m_xpcClient.reset();
}

bool AppDelegate::isReadingFonts() const
{
    return m_fontReader && m_fontReader->isRunning();
}
