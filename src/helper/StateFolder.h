#pragma once

#include <QJsonObject>
#include <QString>

// The helper's own folder under /run: what must outlive one helper process (the
// calls per uid, the starts, the pending RTC wakes) but not a reboot. Only root
// may have written there: a folder owned by anyone else, writable by others, or
// a symbolic link is refused. Files are replaced whole (temp file, then rename),
// so a helper killed at any step leaves the old content or the new one; content
// that does not read as expected counts as empty.
class StateFolder {
public:
    static QString defaultPath() { return QStringLiteral("/run/inkovara-helper"); }

    // Holds the folder's lock: helpers that overlap (one ending, the next starting)
    // read and write one after the other.
    class Lock {
    public:
        explicit Lock(const StateFolder& folder);
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        int m_fd = -1;
    };

    explicit StateFolder(QString path);

    // Creates the folder when missing; false with *error when it cannot be used.
    bool open(QString* error);
    QString path() const { return m_path; }

    QJsonObject read(const QString& name) const;
    bool write(const QString& name, const QJsonObject& content) const;

    // Milliseconds on a clock that only goes forward and is shared by every process
    // until the next boot (when /run is emptied too).
    static qint64 monotonicMs();

private:
    QString filePath(const QString& name) const;

    QString m_path;
};
