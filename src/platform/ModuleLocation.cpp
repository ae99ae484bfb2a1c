#include "platform/ModuleLocation.h"

#include "platform/BuildInfo.h"
#include "platform/PathTrust.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <mutex>

#include <limits.h>
#include <unistd.h>

namespace {

std::mutex testFolderMutex;
QString testFolder;

// The kernel's name for the running executable. Once the file has been replaced (an
// upgrade), the link reads "<path> (deleted)"; the path is still where the app lives.
QString readExecutablePath()
{
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer);
    if (length <= 0 || static_cast<size_t>(length) >= sizeof buffer)
        return {};
    QString binary = QString::fromLocal8Bit(buffer, static_cast<qsizetype>(length));
    const QString deleted = QStringLiteral(" (deleted)");
    if (binary.endsWith(deleted) && !QFileInfo::exists(binary))
        binary.chop(deleted.size());
    if (!QDir::isAbsolutePath(binary))
        return {};
    return QDir::cleanPath(binary);
}

// Read as the process starts, before anything can replace the executable.
const QString startPath = readExecutablePath();

QStringList folders()
{
    {
        const std::lock_guard lock(testFolderMutex);
        if (!testFolder.isEmpty())
            return { QDir(testFolder).absolutePath() };
    }
    QStringList searched;
    const QString beside = ModuleLocation::executableFolder();
    if (!beside.isEmpty())
        searched.append(QDir::cleanPath(beside + QStringLiteral("/" INKOVARA_MODULE_DIR_FROM_BIN)));
    const QString installed = QDir::cleanPath(QStringLiteral(INKOVARA_INSTALL_MODULE_DIR));
    if (!searched.contains(installed))
        searched.append(installed);
    return searched;
}

} // namespace

QString ModuleLocation::executablePath()
{
    // Static initialisation order across files is not fixed: a module looked for by
    // another file's initialiser reads the link itself.
    static const QString path = startPath.isEmpty() ? readExecutablePath() : startPath;
    return path;
}

QString ModuleLocation::executableFolder()
{
    const QString path = executablePath();
    return path.isEmpty() ? QString() : QFileInfo(path).path();
}

std::optional<QString> ModuleLocation::find(const QString& fileName, QString* error)
{
    const QStringList searched = folders();
    for (const QString& folder : searched) {
        if (!QDir::isAbsolutePath(folder))
            continue;
        const QString path = QDir(folder).filePath(fileName);
        if (!QFileInfo(path).isFile())
            continue;
        // The first module found decides: one that another user could have put there
        // is refused, not passed over for another.
        const QString untrusted = PathTrust::changeableByOthers(path, ::geteuid());
        if (!untrusted.isEmpty()) {
            *error = QStringLiteral("refusing ") + path + QStringLiteral(": ") + untrusted;
            return std::nullopt;
        }
        return QDir::cleanPath(path);
    }
    *error = fileName + QStringLiteral(" not found in ") + searched.join(QStringLiteral(", "));
    return std::nullopt;
}

void ModuleLocation::setFolderForTesting(const QString& folder)
{
    const std::lock_guard lock(testFolderMutex);
    testFolder = folder;
}
