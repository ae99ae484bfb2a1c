#pragma once

#include <QString>

#include <optional>

// Installs the wake helper once, with the administrator's consent: pkexec (polkit
// action "com.morvane.Inkovara.install-helper") runs the app's own install step as
// root (HelperInstallerStep). Progress and outcome go to the system log only.
class HelperInstaller {
public:
    static HelperInstaller& shared();

    // targetRoot: "/" for this machine (tests: a temp folder); appExecutable: the
    // app whose install step runs (and whom the helper will admit).
    HelperInstaller(QString targetRoot, QString appExecutable);

    QString helperLabel() const;
    // The installed helper in the privileged folder (a build setting) under the root.
    QString helperPath() const;

    bool isHelperInstalled();
    void installHelper();
    // Asks for consent and runs the install step; false with *error on failure
    // (an empty error when there is nothing to say).
    bool blessHelper(const QString& label, QString* error);

private:
    QString m_targetRoot;
    QString m_appExecutable;
    // The consent program, once found: what stands for the authorization.
    std::optional<QString> m_authRef;
};
