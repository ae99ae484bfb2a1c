/*
 * Hosts a single push button whose enabled state follows the view model. A click asks the updater
 * to check for updates.
 */
#include "ui/CheckForUpdatesView.h"

#include "platform/Bundle.h"
#include "ui/CheckForUpdatesViewModel.h"
#include "update/SoftwareUpdater.h"

#include <QHBoxLayout>
#include <QPushButton>

CheckForUpdatesView::CheckForUpdatesView(SoftwareUpdater* updater, QWidget* parent)
    : QWidget(parent)
    , m_viewModel(new CheckForUpdatesViewModel(updater, this))
    , m_updater(updater)
    , m_button(new QPushButton(Bundle::main().localizedString(QStringLiteral("Update")), this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_button);
    m_button->setObjectName(QStringLiteral("updateButton"));
    // The view model has already read the updater's value in its constructor, so the button starts
    // in the right state before the connection below.
    m_button->setEnabled(m_viewModel->canCheckForUpdates());
    connect(m_viewModel, &CheckForUpdatesViewModel::canCheckForUpdatesChanged, m_button, &QPushButton::setEnabled);
    connect(m_button, &QPushButton::clicked, this, [this] {
        // m_updater is a QPointer, so a click does nothing once the updater has been destroyed.
        if (m_updater)
            m_updater->checkForUpdates();
    });
}
