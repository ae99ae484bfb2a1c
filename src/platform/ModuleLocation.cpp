#include "platform/ModuleLocation.h"

#include "platform/BuildInfo.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <mutex>

namespace {

std::mutex testFolderMutex;
QString testFolder;

QStringList folders()
{
    {
        const std::lock_guard lock(testFolderMutex);
        if (!testFolder.isEmpty())
            return { testFolder };
    }
    // The executable's own folder, read from the kernel: QCoreApplication's answer is
    // not for worker threads.
    const QString binary = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return {
        QDir(QFileInfo(binary).path()).filePath(QStringLiteral(INKOVARA_MODULE_DIR_FROM_BIN)),
        QStringLiteral(INKOVARA_INSTALL_MODULE_DIR),
    };
}

} // namespace

std::optional<QString> ModuleLocation::find(const QString& fileName, QString* error)
{
    const QStringList searched = folders();
    for (const QString& folder : searched) {
        const QString path = QDir(folder).filePath(fileName);
        if (QFileInfo(path).isFile())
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
