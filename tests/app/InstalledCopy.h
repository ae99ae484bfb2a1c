#pragma once

#include "AppProcess.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

// A copy of the built app and its modules in a folder of its own, laid out as the
// build is, so that a test can replace the executable as an upgrade would. It lives
// under the build folder: only the user can change anything above it.
class InstalledCopy {
public:
    InstalledCopy()
        : m_dir(QDir(AppProcess::buildDirectory()).filePath(QStringLiteral("installed-XXXXXX")))
    {
        const QDir build(AppProcess::buildDirectory());
        m_ready = m_dir.isValid() && QDir().mkpath(QFileInfo(binary()).path())
            && QFile::copy(AppProcess::binaryPath(), binary());
        QDirIterator modules(build.filePath(QStringLiteral("lib")), { QStringLiteral("*.so") }, QDir::Files,
            QDirIterator::Subdirectories);
        while (m_ready && modules.hasNext()) {
            const QString module = modules.next();
            const QString copy = QDir(m_dir.path()).filePath(build.relativeFilePath(module));
            m_ready = QDir().mkpath(QFileInfo(copy).path()) && QFile::copy(module, copy);
        }
    }

    bool isReady() const { return m_ready; }
    QString binary() const { return QDir(m_dir.path()).filePath(QStringLiteral("src/inkovara")); }

    // As a package manager does it: the new file written beside the old, renamed over it.
    bool replaceWith(const QByteArray& content) const
    {
        const QString incoming = binary() + QStringLiteral(".dpkg-new");
        QFile file(incoming);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return false;
        file.close();
        return ::chmod(QFile::encodeName(incoming).constData(), 0755) == 0
            && ::rename(QFile::encodeName(incoming).constData(), QFile::encodeName(binary()).constData()) == 0;
    }

    // As a linker or a plain copy does it: the old file removed, the new one written at
    // the same path, executable from the start, a chunk at a time over `ms`.
    bool writeSlowly(const QByteArray& content, int ms, int chunks) const
    {
        if (::unlink(QFile::encodeName(binary()).constData()) != 0)
            return false;
        QFile file(binary());
        if (!file.open(QIODevice::WriteOnly)
            || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return false;
        const qsizetype chunk = content.size() / chunks + 1;
        for (qsizetype at = 0; at < content.size(); at += chunk) {
            if (file.write(content.mid(at, chunk)) < 0 || !file.flush())
                return false;
            QTest::qWait(ms / chunks);
        }
        return true;
    }

    static QByteArray builtBinary()
    {
        QFile file(AppProcess::binaryPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_dir;
    bool m_ready = false;
};
