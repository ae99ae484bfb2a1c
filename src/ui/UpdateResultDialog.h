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

    // Opens a window of its own for the result, without blocking; it stays until the
    // user closes it and then deletes itself. A popover the check was started from is
    // closed first: while a popup holds the pointer no other window could be clicked.
    // The window goes where the popover was, inside the screen; a newer answer replaces
    // an older one still open.
    static UpdateResultDialog* present(const SoftwareUpdater::CheckResult& result, QWidget* popover = nullptr);
    // Presents the answer of every check the updater finishes; one that comes while a
    // sheet is open over the popover waits until the popover closes.
    static void follow(SoftwareUpdater* updater, QWidget* popover);

private:
    void openDownloadPage();

    QUrl m_downloadPage;
};
