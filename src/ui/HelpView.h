#pragma once

#include <QUuid>
#include <QWidget>

class QVBoxLayout;
class UpdaterManager;

// The help sheet: the help text in a scrolling area, the application's version, the
// web page and the support address, and two ways to close. The title, help text and
// Close follow the in-app language and are built again on each "languageChanged"; the
// version line and the link texts follow the system's language.
class HelpView : public QWidget {
    Q_OBJECT
public:
    explicit HelpView(UpdaterManager* updaterManager, QWidget* parent = nullptr);

    QUuid refreshView() const { return m_refreshView; }

Q_SIGNALS:
    void dismissRequested();

private:
    void rebuild();
    QWidget* buildContent();

    UpdaterManager* m_updaterManager = nullptr; // held for the sheet's lifetime, not read
    QUuid m_refreshView;
    QVBoxLayout* m_layout = nullptr;
    QWidget* m_content = nullptr;
};
