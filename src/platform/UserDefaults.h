#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QSettings>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

// The app's user defaults, kept by QSettings (organization "morvane", application
// "Inkovara": $XDG_CONFIG_HOME/morvane/Inkovara.conf). Each reader checks the stored
// type; every write is synced to disk at once so a crash right after loses nothing.
class UserDefaults {
public:
    static UserDefaults& standard();

    // A store at an explicit file, for tests and tools.
    explicit UserDefaults(const QString& filePath);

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

private:
    UserDefaults();
    void write(const QString& key, const QVariant& value);
    void sync();

    std::unique_ptr<QSettings> m_settings;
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
