#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// The app's user defaults, an ini file in QSettings' format (organization "morvane",
// application "Inkovara": $XDG_CONFIG_HOME/morvane/Inkovara.conf). Each reader checks
// the stored type. Reads and writes are served from memory at once; a thread of the
// store's own writes the file, in order, a burst at a time, and replaces it atomically,
// so the GUI never waits for the disk.
class UserDefaults {
public:
    static UserDefaults& standard();

    // A store at an explicit file, for tests and tools.
    explicit UserDefaults(const QString& filePath);
    // Writes what is pending and ends the thread.
    ~UserDefaults();
    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

    bool contains(const QString& key) const;
    QVariant object(const QString& key) const;

    // Absent or not a Boolean-like value reads as false.
    bool boolValue(const QString& key) const;
    // Only a stored date counts; text or numbers give nothing.
    std::optional<QDateTime> date(const QString& key) const;
    std::optional<QByteArray> data(const QString& key) const;
    std::optional<QString> string(const QString& key) const;

    void setBool(const QString& key, bool value);
    void setDate(const QString& key, const QDateTime& value);
    void setData(const QString& key, const QByteArray& value);
    void setString(const QString& key, const QString& value);
    void setObject(const QString& key, const QVariant& value);
    void remove(const QString& key);

    // Drops every key (tests start from an empty store).
    void clear();
    QString fileName() const;

    // Runs `step` on the main queue once every write made so far has been written
    // (or has failed): for an effect that must not come before its record is on disk.
    void whenWritten(std::function<void()> step);
    // Returns once every write made so far has been written; for the ways out.
    void flush();

private:
    struct Change {
        enum class Kind { set, remove, clear };
        Kind kind;
        QString key;
        QVariant value;
    };

    UserDefaults();
    void write(const QString& key, const QVariant& value);
    void enqueue(Change change);
    void run();
    void writeFile(const std::vector<Change>& changes);

    const QString m_path;

    mutable std::mutex m_valuesMutex;
    QVariantMap m_values; // what callers read: every write, at once

    // Used by the writing thread only.
    QVariantMap m_written; // what the file holds, to write again in place of a planted link

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Change> m_pending;
    quint64 m_asked = 0; // writes made
    quint64 m_done = 0; // writes written (or failed)
    bool m_stopping = false;
    std::vector<std::pair<quint64, std::function<void()>>> m_waiting;
    std::thread m_thread; // started at the first write
};

// Every key the app keeps in its user defaults.
namespace DefaultsKey {
inline const QString printScheduleEnabled = QStringLiteral("PrintScheduleEnabled");
inline const QString nextPrintDate = QStringLiteral("NextPrintDate");
inline const QString scheduleOption = QStringLiteral("ScheduleOption");
inline const QString lastSuccessfulPrintDate = QStringLiteral("LastSuccessfulPrintDate");
inline const QString customPDFPath = QStringLiteral("CustomPDFPath");
// The printer the user last picked; restored at start while that queue exists.
inline const QString selectedPrinter = QStringLiteral("SelectedPrinter");
inline const QString savedPrintInfo = QStringLiteral("SavedPrintInfo");
// Seconds a print job may take to complete before it counts as failed and is cancelled.
inline const QString printJobTimeoutSeconds = QStringLiteral("PrintJobTimeoutSeconds");
// A scheduled print whose outcome is not logged yet: the fired moment and its job.
inline const QString scheduledPrintInFlight = QStringLiteral("ScheduledPrintInFlight");
// The newest moment a log record was made at: a clock earlier than it is wrong.
inline const QString newestRecordedMoment = QStringLiteral("NewestRecordedMoment");
inline const QString userSelectedLanguage = QStringLiteral("UserSelectedLanguage");
// Where the humidity service gets its fix, place name and weather (texts; see README).
inline const QString positionSource = QStringLiteral("PositionSource");
inline const QString positionSourceParameters = QStringLiteral("PositionSourceParameters");
inline const QString geocoderURL = QStringLiteral("GeocoderURL");
inline const QString weatherForecastURL = QStringLiteral("WeatherForecastURL");
inline const QString weatherArchiveURL = QStringLiteral("WeatherArchiveURL");
} // namespace DefaultsKey
