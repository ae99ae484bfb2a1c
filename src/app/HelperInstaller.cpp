/*
 * Finds where the wake helper should be and, if it is missing, runs pkexec on this app's own
 * executable with the install-step option, blocking until the child exits. The exit status or
 * stderr becomes the error text, which goes only to the system log. shared() uses root "/" and the
 * running executable.
 */
#include "app/HelperInstaller.h"

#include "app/HelperInstallerStep.h"
#include "platform/SystemLog.h"
#include "shared/HelperIdentity.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cerrno>

HelperInstaller& HelperInstaller::shared()
{
    // Built on first call; it reads applicationFilePath, so a QCoreApplication must already exist.
    static HelperInstaller instance(QStringLiteral("/"), QCoreApplication::applicationFilePath());
    return instance;
}

HelperInstaller::HelperInstaller(QString targetRoot, QString appExecutable)
    : m_targetRoot(std::move(targetRoot))
    , m_appExecutable(std::move(appExecutable))
{
}

QString HelperInstaller::helperLabel() const
{
    return HelperIdentity::helperIdentifier;
}

QString HelperInstaller::helperPath() const
{
    // The installed app uses the helper installed with it; a build tree its own.
    if (m_appExecutable == HelperInstallerStep::packagedAppPath())
        return HelperInstallerStep::packagedHelperPath(m_targetRoot);
    // Any other executable, such as one run from a build tree, uses installedHelperPath under the
    // same root.
    return HelperInstallerStep::installedHelperPath(m_targetRoot);
}

bool HelperInstaller::isHelperInstalled()
{
    SystemLog::log(QStringLiteral("Checking if helper is installed..."));
    const QString path = helperPath();
    // Only existence is checked: any file at the path counts as installed.
    const bool found = QFileInfo::exists(path);
    SystemLog::log(
        (found ? QStringLiteral("Helper found at path: ") : QStringLiteral("Helper not found at path: ")) + path);
    return found;
}

void HelperInstaller::installHelper()
{
    SystemLog::log(QStringLiteral("Installing helper..."));
    // pkexec stands for the authorization: without it nobody can consent.
    const QString pkexec = QStandardPaths::findExecutable(QStringLiteral("pkexec"));
    // Without pkexec, m_authRef stays unset and the failure is logged as -ENOENT.
    if (pkexec.isEmpty()) {
        SystemLog::log(QStringLiteral("Failed to create authorization: ") + QString::number(-ENOENT));
        return;
    }
    m_authRef = pkexec;

    QString error;
    if (blessHelper(helperLabel(), &error))
        SystemLog::log(QStringLiteral("Helper installed successfully"));
    else if (!error.isEmpty())
        SystemLog::log(QStringLiteral("Failed to install helper: ") + error);
}

bool HelperInstaller::blessHelper(const QString& label, QString* error)
{
    Q_UNUSED(label); // the step installs exactly the helper named by the contract
    // Reached when installHelper did not find pkexec, or when this method is called on its own
    // first.
    if (!m_authRef) {
        *error = QStringLiteral("no authorization");
        return false;
    }
    // pkexec runs this app as root with the install option; --disable-internal-agent makes pkexec
    // depend on an external authentication agent rather than its own text prompt.
    QStringList arguments { QStringLiteral("--disable-internal-agent"), m_appExecutable,
        HelperInstallerStep::option() };
    // Only a root other than "/" is passed, e.g. a test folder adds the option followed by its
    // path.
    if (m_targetRoot != QLatin1String("/"))
        arguments << HelperInstallerStep::targetRootOption() << m_targetRoot;

    // The launch waits for the administrator's answer (the dialog is polkit's own).
    QProcess consent;
    consent.setProcessChannelMode(QProcess::SeparateChannels);
    consent.start(*m_authRef, arguments);
    // -1 means no time limit: the launch blocks until the child starts and, below, until it exits.
    if (!consent.waitForStarted(-1)) {
        *error = consent.errorString();
        return false;
    }
    // stdin is closed so the child cannot wait for input.
    consent.closeWriteChannel();
    consent.waitForFinished(-1);
    if (consent.exitStatus() != QProcess::NormalExit) {
        *error = QStringLiteral("the install step crashed");
        return false;
    }
    const int status = consent.exitCode();
    if (status == 0)
        return true;
    const QString message = QString::fromUtf8(consent.readAllStandardError()).trimmed();
    // 126 and 127 are pkexec's own statuses; any other code comes from the install step, using its
    // stderr or, if that is empty, e.g. "failed with status 3".
    if (status == 126)
        *error = QStringLiteral("The administrator's consent was refused or cancelled (pkexec status 126)");
    else if (status == 127)
        *error = QStringLiteral("Authorization failed or no authentication agent is running (pkexec status 127)");
    else
        *error = message.isEmpty() ? QStringLiteral("the install step failed with status %1").arg(status) : message;
    return false;
}
