/*
 * Walks from a file up to the root with lstat and refuses any entry that is owned by neither root
 * nor the given user. It also refuses any entry that group or others can write, unless that entry
 * is a sticky folder or a link.
 */
#include "platform/PathTrust.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

QString PathTrust::changeableByOthers(const QString& path, uint uid)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty())
        return path + QStringLiteral(" cannot be examined");
    // Both the path as written and its link-resolved form are checked, because a folder on either
    // route could let someone swap what gets opened.
    for (QString current : { QFileInfo(path).absoluteFilePath(), canonical }) {
        while (true) {
            struct stat info { };
            if (::lstat(QFile::encodeName(current).constData(), &info) != 0)
                return current + QStringLiteral(" cannot be examined");
            if (info.st_uid != 0 && info.st_uid != uid)
                return current + QStringLiteral(" belongs to another user (uid %1)").arg(info.st_uid);
            // A sticky folder (like /tmp) lets others add files, not replace ours; a
            // link's own mode means nothing.
            const bool sticky = S_ISDIR(info.st_mode) && (info.st_mode & S_ISVTX);
            if ((info.st_mode & (S_IWGRP | S_IWOTH)) && !sticky && !S_ISLNK(info.st_mode))
                return current + QStringLiteral(" can be changed by other users");
            if (current == QLatin1String("/"))
                break;
            // Climbs to the parent until the root: for /usr/lib/x.so it examines x.so, then
            // /usr/lib, /usr and /.
            current = QFileInfo(current).path();
        }
    }
    return {};
}
