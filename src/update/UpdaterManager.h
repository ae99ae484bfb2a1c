#pragma once

#include <QObject>

#include <memory>

class SoftwareUpdater;

// The standard controller of the update client: owns the updater, started at once.
class UpdaterController {
public:
    UpdaterController();
    ~UpdaterController();
    SoftwareUpdater* updater() const { return m_updater.get(); }

private:
    std::unique_ptr<SoftwareUpdater> m_updater;
};

// Holds the update client for the views.
class UpdaterManager : public QObject {
    Q_OBJECT
public:
    explicit UpdaterManager(QObject* parent = nullptr);
    ~UpdaterManager() override;

    UpdaterController* updaterController() const { return m_updaterController.get(); }

private:
    std::unique_ptr<UpdaterController> m_updaterController;
};
