#pragma once

#include "platform/Bundle.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

// A temporary bundle folder holding the built data folder's files (artwork, test page,
// string tables) as links, made the main bundle while alive. Tests then take files
// away or spoil them; a spoiled file replaces its link, the built file stays as it is.
class BundleFolder {
public:
    enum class Damage { missing, empty, notAnImage, truncated };

    BundleFolder()
    {
        const QDir built(QStringLiteral(INKOVARA_BINARY_DIR "/share/inkovara"));
        copyTree(built, QDir(m_dir.path()));
        Bundle::setMainForTesting(std::make_unique<Bundle>(m_dir.path(), std::nullopt));
    }
    ~BundleFolder() { Bundle::setMainForTesting(nullptr); }

    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return QDir(m_dir.path()).filePath(name); }

    void damage(const QString& name, Damage how) const
    {
        const QString path = filePath(name);
        if (how == Damage::missing) {
            QFile::remove(path);
            return;
        }
        QByteArray data;
        if (how == Damage::notAnImage) {
            data = "this is not <svg or png";
        } else if (how == Damage::truncated) {
            QFile original(path);
            if (original.open(QIODevice::ReadOnly))
                data = original.read(original.size() / 3);
        }
        QFile::remove(path);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(data);
    }

    void restore(const QString& name) const
    {
        QFile::remove(filePath(name));
        QFile::link(QStringLiteral(INKOVARA_BINARY_DIR "/share/inkovara/") + name, filePath(name));
    }

private:
    static void copyTree(const QDir& from, const QDir& to)
    {
        to.mkpath(QStringLiteral("."));
        for (const QFileInfo& entry : from.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (entry.isDir())
                copyTree(QDir(entry.filePath()), QDir(to.filePath(entry.fileName())));
            else
                QFile::link(entry.absoluteFilePath(), to.filePath(entry.fileName()));
        }
    }

    QTemporaryDir m_dir;
};
