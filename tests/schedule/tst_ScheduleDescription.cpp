/*
 * Checks the one-line text that ScheduleManager builds from its schedule option. Each case clears
 * the shared user defaults, stores an option as JSON under the manager's option key and then
 * builds a manager, so the constructor reads that option back. Fixed schedules come from a data
 * table. Smart schedules take their place and humidity from a fake humidity service placed in the
 * test context. The last test checks that the text does not change when the in-app language does.
 */
#include "localization/LocalizationManager.h"
#include "platform/UserDefaults.h"
#include "schedule/ScheduleManager.h"
#include "support/FakeHumidityService.h"
#include "support/TestAppContext.h"
#include "support/TestEnvironment.h"

#include <QTest>

#include <limits>

// Registers ScheduleOption as a metatype so it can be a QTest data column and be read with QFETCH.
Q_DECLARE_METATYPE(ScheduleOption)

class ScheduleDescriptionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fixedSchedules_data();
    void fixedSchedules();
    void smart_data();
    void smart();
    void smartWithoutFetcher();
    void followsSystemLanguageNotInAppLanguage();

private:
    std::unique_ptr<ScheduleManager> managerFor(const ScheduleOption& option, AppContext* context);
};

// Clears all stored defaults so that keys from an earlier case cannot leak in. The option is
// written before the manager is built because the manager takes its option from the stored
// defaults at construction.
std::unique_ptr<ScheduleManager> ScheduleDescriptionTest::managerFor(const ScheduleOption& option, AppContext* context)
{
    UserDefaults::standard().clear();
    UserDefaults::standard().setData(ScheduleManager::scheduleOptionKey, option.toJson());
    return std::make_unique<ScheduleManager>(nullptr, context);
}

void ScheduleDescriptionTest::fixedSchedules_data()
{
    QTest::addColumn<ScheduleOption>("option");
    QTest::addColumn<QString>("description");

    // Hour and minute are zero-padded to two digits, so 7 and 5 become "07:05".
    QTest::newRow("daily") << ScheduleOption { ScheduleType::daily, 7, 5, {}, {} } << "Print every day at 07:05";
    // Day of week counts from Sunday as 1, so 7 is Saturday; the "weekly Sunday" row below checks
    // the other end.
    QTest::newRow("weekly Saturday") << ScheduleOption { ScheduleType::weekly, 14, 0, 7, {} }
                                     << "Print every Saturday at 14:00";
    QTest::newRow("weekly Sunday") << ScheduleOption { ScheduleType::weekly, 23, 59, 1, {} }
                                   << "Print every Sunday at 23:59";
    // With no day of week, the sentence switches to "weekly" wording instead of naming a day.
    QTest::newRow("weekly without day") << ScheduleOption { ScheduleType::weekly, 14, 0, {}, {} }
                                        << "Print weekly at 14:00";
    // Days outside 1..7 give an empty name, which leaves two spaces between "every" and "at".
    QTest::newRow("weekday 0: empty name")
        << ScheduleOption { ScheduleType::weekly, 14, 0, 0, {} } << "Print every  at 14:00";
    QTest::newRow("weekday 9: empty name")
        << ScheduleOption { ScheduleType::weekly, 14, 0, 9, {} } << "Print every  at 14:00";
    QTest::newRow("weekday -1: empty name")
        << ScheduleOption { ScheduleType::weekly, 14, 0, -1, {} } << "Print every  at 14:00";
    QTest::newRow("monthly 31") << ScheduleOption { ScheduleType::monthly, 8, 0, {}, 31 }
                                << "Print on day 31 of each month at 08:00";
    QTest::newRow("monthly without day") << ScheduleOption { ScheduleType::monthly, 8, 0, {}, {} }
                                         << "Print monthly at 08:00";
    // Nothing is clamped: hour 25 and minute 4567 are printed as they are, and for a daily type
    // the day fields are ignored.
    QTest::newRow("hour out of range") << ScheduleOption { ScheduleType::daily, 25, 7, {}, {} }
                                       << "Print every day at 25:07";
    QTest::newRow("a day the editor never offers")
        << ScheduleOption { ScheduleType::daily, 123, 4567, 3, 5 } << "Print every day at 123:4567";
}

void ScheduleDescriptionTest::fixedSchedules()
{
    QFETCH(ScheduleOption, option);
    QFETCH(QString, description);
    FakeHumidityService fetcher;
    TestAppContext context;
    // A fetcher is present even for fixed schedules, which shows that it does not change their
    // text.
    context.setFetcher(&fetcher);
    QCOMPARE(managerFor(option, &context)->scheduleDescription(), description);
}

void ScheduleDescriptionTest::smart_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<double>("humidity");
    QTest::addColumn<QString>("description");

    // A NaN humidity must be treated like a missing value, not printed.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("place and humidity") << "Berlin, Germany" << 65.7
                                        << "Smart print by humidity (Berlin, Germany h65%)";
    // An empty place is left out, with no stray space before "h65%".
    QTest::newRow("humidity only") << "" << 65.7 << "Smart print by humidity (h65%)";
    // A humidity of 0.0 counts as none, yet 0.5 further down still prints as h0%, so only values
    // above zero are shown.
    QTest::newRow("place only") << "Berlin, Germany" << 0.0 << "Smart print by humidity (Berlin, Germany)";
    QTest::newRow("neither") << "" << 0.0 << "Smart print by humidity";
    // 99.99 gives h99, not h100, so the percentage is cut to a whole number rather than rounded.
    QTest::newRow("truncated, not rounded") << "Oslo, Norway" << 99.99 << "Smart print by humidity (Oslo, Norway h99%)";
    QTest::newRow("below 1 %") << "" << 0.5 << "Smart print by humidity (h0%)";
    QTest::newRow("negative counts as none") << "Lima, Peru" << -3.0 << "Smart print by humidity (Lima, Peru)";
    QTest::newRow("not a number counts as none") << "" << nan << "Smart print by humidity";
}

void ScheduleDescriptionTest::smart()
{
    QFETCH(QString, place);
    QFETCH(double, humidity);
    QFETCH(QString, description);
    FakeHumidityService fetcher;
    fetcher.setCurrentLocation(place);
    fetcher.setTodayHumidity(humidity);
    TestAppContext context;
    context.setFetcher(&fetcher);
    // The type is automatic; hour 21 does not show up in the smart wording.
    QCOMPARE(managerFor({ ScheduleType::automatic, 21, 0, {}, {} }, &context)->scheduleDescription(), description);
}

void ScheduleDescriptionTest::smartWithoutFetcher()
{
    // Covers two cases: a context without a fetcher and no context at all. Both give the bare
    // sentence without brackets.
    TestAppContext context;
    QCOMPARE(managerFor({ ScheduleType::automatic, 21, 0, {}, {} }, &context)->scheduleDescription(),
        QStringLiteral("Smart print by humidity"));
    QCOMPARE(managerFor({ ScheduleType::automatic, 21, 0, {}, {} }, nullptr)->scheduleDescription(),
        QStringLiteral("Smart print by humidity"));
}

void ScheduleDescriptionTest::followsSystemLanguageNotInAppLanguage()
{
    // The test process runs with an English system language.
    auto manager = managerFor({ ScheduleType::weekly, 14, 0, 7, {} }, nullptr);
    const QString before = manager->scheduleDescription();
    // Switches the shared localization to German while the manager keeps running.
    LocalizationManager::shared().setCurrentLanguage(QStringLiteral("de"));
    // The in-app language has a German table...
    QCOMPARE(LocalizationManager::shared().localizedString(QStringLiteral("Saturday")), QStringLiteral("Samstag"));
    // ...which these sentences do not use.
    QCOMPARE(manager->scheduleDescription(), before);
    QCOMPARE(before, QStringLiteral("Print every Saturday at 14:00"));
    // Puts the shared localization back so that later tests do not run in German.
    LocalizationManager::shared().reloadForTesting();
}

INKOVARA_TEST_MAIN(ScheduleDescriptionTest)
#include "tst_ScheduleDescription.moc"
