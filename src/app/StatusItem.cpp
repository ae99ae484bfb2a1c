#include "app/StatusItem.h"

#include "platform/Bundle.h"
#include "platform/Console.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QSystemTrayIcon>
#include <QWindow>

namespace {

// Qt's XEmbed tray widget names its window so; we only read it to learn when a
// tray host has actually mapped the icon.
const QString trayIconWindowName = QStringLiteral("QSystemTrayIconSysWindow");

} // namespace

StatusItem::StatusItem(QObject* parent)
    : QObject(parent)
    , m_trayIcon(std::make_unique<QSystemTrayIcon>())
{
    if (const auto path = Bundle::main().pathForResource(QStringLiteral("MenuStatusIcon"), QStringLiteral("svg"))) {
        QIcon icon;
        icon.addFile(*path, QSize(22, 22));
        // The counterpart of a template image: panels that honour it tint the icon.
        icon.setIsMask(true);
        m_hasImage = !icon.isNull();
        if (m_hasImage)
            m_trayIcon->setIcon(icon);
    }
    if (!m_hasImage)
        Console::print(
            QStringLiteral("MenuStatusIcon image not found; the status item has no image and cannot be seen"));

    // Hosts show it on hover; without one they show nothing or a generic name.
    m_trayIcon->setToolTip(QStringLiteral("Inkovara"));
    // Tray hosts differ in which button they report as the activation: both open it.
    connect(m_trayIcon.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::Context)
            Q_EMIT triggered();
    });

    qApp->installEventFilter(this);
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        Console::print(
            QStringLiteral("no system tray available; Inkovara keeps running and printing on schedule, and its icon "
                           "appears when a tray starts"));
    // Also without a tray: Qt then watches for one and embeds the icon when it comes.
    m_trayIcon->show();
}

StatusItem::~StatusItem()
{
    qApp->removeEventFilter(this);
}

QString StatusItem::toolTip() const
{
    return m_trayIcon->toolTip();
}

QRect StatusItem::buttonGeometry() const
{
    return m_trayIcon->geometry();
}

bool StatusItem::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose && watched->objectName() == trayIconWindowName) {
        auto* window = qobject_cast<QWindow*>(watched);
        // A tray restart gives a new window: report each first exposure once.
        if (window && window->isExposed() && m_shownWindow != window) {
            m_shownWindow = window;
            Console::print(QStringLiteral("status item shown"));
            Q_EMIT shown();
        }
    }
    return QObject::eventFilter(watched, event);
}
