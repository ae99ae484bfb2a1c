#pragma once

#include <QPointer>
#include <QWidget>

class CheckForUpdatesViewModel;
class QPushButton;
class SoftwareUpdater;

// The "Update" button: starts a user-initiated update check and is enabled exactly
// while the client can start one. Its text follows the system's language, not the
// in-app one.
class CheckForUpdatesView : public QWidget {
    Q_OBJECT
public:
    explicit CheckForUpdatesView(SoftwareUpdater* updater, QWidget* parent = nullptr);

    CheckForUpdatesViewModel* checkForUpdatesViewModel() const { return m_viewModel; }
    QPushButton* button() const { return m_button; }

private:
    CheckForUpdatesViewModel* m_viewModel = nullptr;
    QPointer<SoftwareUpdater> m_updater;
    QPushButton* m_button = nullptr;
};
