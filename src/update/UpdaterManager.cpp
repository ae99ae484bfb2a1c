/*
 * Builds the update client for the views: the controller creates a SoftwareUpdater for the build's
 * feed URL and the bundle's short version, then starts it at once, so checks are possible right
 * after construction.
 */
#include "update/UpdaterManager.h"

#include "platform/BuildInfo.h"
#include "platform/Bundle.h"
#include "update/SoftwareUpdater.h"

namespace {

QString bundleShortVersion()
{
    const auto value = Bundle::main().infoValue(InfoKey::shortVersion);
    // A bundle without the key gives an empty current version.
    return value ? value->toString() : QString();
}

} // namespace

UpdaterController::UpdaterController()
    : m_updater(std::make_unique<SoftwareUpdater>(QUrl(QStringLiteral(INKOVARA_UPDATE_FEED_URL)), bundleShortVersion()))
{
    m_updater->start();
}

UpdaterController::~UpdaterController() = default;

UpdaterManager::UpdaterManager(QObject* parent)
    : QObject(parent)
    , m_updaterController(std::make_unique<UpdaterController>())
{
}

UpdaterManager::~UpdaterManager() = default;
