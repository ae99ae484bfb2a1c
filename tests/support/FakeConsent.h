#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// A pkexec of our own, first in PATH while alive: it records its arguments and
// either refuses (the status of a real refusal, 126) or runs the command it was
// given (consent granted), so no real authentication dialog ever appears.
class FakeConsent {
public:
    enum class Answer { refuse, grant };

    explicit FakeConsent(Answer answer)
        : m_oldPath(qgetenv("PATH"))
    {
        const QString script = answer == Answer::refuse
            ? QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\necho 'Request dismissed' >&2\nexit 126\n")
            : QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\n[ \"$1\" = --disable-internal-agent ] && shift\n"
                             "exec \"$@\"\n");
        QFile file(QDir(m_dir.path()).filePath(QStringLiteral("pkexec")));
        file.open(QIODevice::WriteOnly);
        file.write(script.arg(argumentsPath()).toUtf8());
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", m_dir.path().toUtf8() + ':' + m_oldPath);
    }
    ~FakeConsent() { qputenv("PATH", m_oldPath); }

    QString directory() const { return m_dir.path(); }
    QString argumentsPath() const { return QDir(m_dir.path()).filePath(QStringLiteral("arguments")); }
    // The arguments of the last run, one per element; empty when it never ran.
    QStringList arguments() const
    {
        QFile file(argumentsPath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_oldPath;
};
