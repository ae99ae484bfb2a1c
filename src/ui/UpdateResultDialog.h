#pragma once

#include "update/SoftwareUpdater.h"

#include <QDialog>

// Shows how a finished update check ended: up to date, a newer version with a button
// to its download page, or the error. Its texts follow the system's language, like the
// "Update" button that started the check.
class UpdateResultDialog : public QDialog {
    Q_OBJECT
public:
    explicit UpdateResultDialog(const SoftwareUpdater::CheckResult& result, QWidget* parent = nullptr);

    // Opens a dialog for the result without blocking; it deletes itself when closed.
    static UpdateResultDialog* present(const SoftwareUpdater::CheckResult& result, QWidget* parent = nullptr);

private:
    void openDownloadPage();

    QUrl m_downloadPage;
};
