/*
 * Tests the sheet that edits a ScheduleOption: which option it saves on closing, what its pickers
 * and type segments show, its layout in both directions, the height of its drop-down lists and the
 * summary sentence. play drives the sheet from steps such as "weekday:3", clicking type segments
 * and setting combo indexes through pick, which also emits activated as a user choice would. A
 * printer manager and schedule manager are built once without any printers; init clears the
 * defaults, sets the in-app language to English and removes the fetcher before each test. The
 * summary follows the system locale, forced to English at program start by a namespace-level
 * initializer.
 */
#include "localization/LocalizationManager.h"
#include "platform/UserDefaults.h"
#include "printing/PrinterManager.h"
#include "schedule/ScheduleManager.h"
#include "support/FakeHumidityService.h"
#include "support/TestAppContext.h"
#include "support/WidgetTestMain.h"
#include "ui/ScheduleConfigView.h"
#include "ui/widgets/SegmentedControl.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolButton>

// Registers ScheduleOption with the meta-type system, needed for it and QList of it as QTest data
// columns.
Q_DECLARE_METATYPE(ScheduleOption)

namespace {

// Builds an option field by field; the weekday and month day stay empty unless given, matching
// what daily and automatic schedules save.
ScheduleOption option(ScheduleType type, qint64 hour, qint64 minute, std::optional<qint64> dayOfWeek = std::nullopt,
    std::optional<qint64> dayOfMonth = std::nullopt)
{
    ScheduleOption o;
    o.type = type;
    o.hour = hour;
    o.minute = minute;
    o.dayOfWeek = dayOfWeek;
    o.dayOfMonth = dayOfMonth;
    return o;
}

template <typename T> T* child(QWidget* view, const char* name)
{
    return view->findChild<T*>(QString::fromLatin1(name));
}

// setCurrentIndex alone does not emit activated, and emits nothing at all when the index is
// unchanged; emitting activated by hand makes the view react even to a re-pick of the same value.
void pick(QComboBox* combo, int index)
{
    combo->setCurrentIndex(index);
    Q_EMIT combo->activated(index);
}

// Plays steps such as "type:2", "hour:9", "minute:5", "weekday:3" (1 = Sunday), "day:15".
void play(ScheduleConfigView& view, const QStringList& steps)
{
    // Each step is split at the colon: "weekday:3" gives what "weekday" and value 3; a value that
    // is not a number reads as 0.
    for (const QString& step : steps) {
        const QString what = step.section(QLatin1Char(':'), 0, 0);
        const int value = step.section(QLatin1Char(':'), 1).toInt();
        if (what == QLatin1String("type")) {
            auto* segments = child<SegmentedControl>(&view, "typePicker");
            // The segment buttons are indexed in the order findChildren returns them: "type:2"
            // clicks the third one.
            QList<QToolButton*> buttons = segments->findChildren<QToolButton*>();
            QTest::mouseClick(buttons.at(value), Qt::LeftButton);
        } else if (what == QLatin1String("hour")) {
            pick(child<QComboBox>(&view, "hourPicker"), value);
        } else if (what == QLatin1String("minute")) {
            pick(child<QComboBox>(&view, "minutePicker"), value);
        } else if (what == QLatin1String("weekday")) {
            // Weekdays count from 1 = Sunday while the combo counts from 0, so "weekday:3" selects
            // index 2.
            pick(child<QComboBox>(&view, "dayOfWeekPicker"), value - 1);
        } else if (what == QLatin1String("day")) {
            // Month days count from 1, so "day:15" selects index 14.
            pick(child<QComboBox>(&view, "dayOfMonthPicker"), value - 1);
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
    }
}

// The summary follows the system's language: make it English whatever the machine's is.
const bool englishSystem = [] {
    // Set while the program starts, before the test main creates the application, so the locale
    // the summary uses reads English.
    qputenv("LC_ALL", "en_US.UTF-8");
    qputenv("LANGUAGE", "en_US");
    return true;
}();

} // namespace

class ScheduleConfigViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The socket path points into the test root, so the printer manager finds no server and lists
    // no printers.
    void initTestCase()
    {
        // No printers: the schedule manager only has to exist.
        qputenv("CUPS_SERVER", QByteArray(TestEnvironment::instance().root().toUtf8() + "/no-cups.sock"));
        m_printers = std::make_unique<PrinterManager>();
        m_schedule = std::make_unique<ScheduleManager>(m_printers.get(), &m_context);
    }

    // Each test starts from empty defaults, English in-app labels and no fetcher, whatever the
    // previous one changed.
    void init()
    {
        UserDefaults::standard().clear();
        LocalizationManager::shared().setCurrentLanguage(QStringLiteral("en"));
        m_context.setFetcher(nullptr);
    }

    // Each row opens the sheet at a start option, plays steps, closes, and lists the options the
    // save callback must receive.
    void closeSavesTheShownOption_data()
    {
        QTest::addColumn<ScheduleOption>("start");
        QTest::addColumn<QStringList>("steps");
        // Nothing when the shown option is the one the sheet opened with.
        QTest::addColumn<QList<ScheduleOption>>("saved");

        const auto daily = ScheduleType::daily;
        const auto weekly = ScheduleType::weekly;
        const auto monthly = ScheduleType::monthly;
        const auto automatic = ScheduleType::automatic;
        using Saves = QList<ScheduleOption>;
        QTest::newRow("unchanged") << option(weekly, 14, 0, 7) << QStringList {} << Saves {};
        // Weekday 7 is Saturday with 1 = Sunday; switching daily to weekly shows it, so that is
        // what gets saved.
        QTest::newRow("daily to weekly shows Saturday")
            << option(daily, 7, 5) << QStringList { "type:1" } << Saves { option(weekly, 7, 5, 7) };
        QTest::newRow("daily to monthly shows day 1")
            << option(daily, 7, 5) << QStringList { "type:2" } << Saves { option(monthly, 7, 5, std::nullopt, 1) };
        // Tuesday (3) survives the detour through monthly: the shown option equals the start
        // option, so nothing is saved.
        QTest::newRow("weekday survives a detour: back where it was")
            << option(weekly, 8, 5, 3) << QStringList { "type:2", "type:1" } << Saves {};
        // The weekday picked before switching to monthly is not part of the saved monthly option,
        // which gets day 1.
        QTest::newRow("weekday not saved for monthly") << option(weekly, 14, 0,
            7) << QStringList { "weekday:2", "type:2" } << Saves { option(monthly, 14, 0, std::nullopt, 1) };
        QTest::newRow("monthly to daily drops the day")
            << option(monthly, 0, 0, std::nullopt, 31) << QStringList { "type:0" } << Saves { option(daily, 0, 0) };
        QTest::newRow("auto keeps only the time")
            << option(weekly, 14, 0, 7) << QStringList { "type:3", "hour:23", "minute:59" }
            << Saves { option(automatic, 23, 59) };
        // The hidden month day 15 reappears after the weekly detour, so the shown option is the
        // start one again.
        QTest::newRow("hidden day comes back: back where it was")
            << option(monthly, 6, 30, std::nullopt, 15) << QStringList { "type:1", "weekday:4", "type:2" } << Saves {};
        // Re-picking the current hour and minute emits activated but changes nothing, so nothing
        // is saved.
        QTest::newRow("same time picked again")
            << option(daily, 7, 5) << QStringList { "hour:7", "minute:5" } << Saves {};
        // Values no picker can show, hour 25, minute 61 and weekday 9, are kept as long as the
        // user touches nothing.
        QTest::newRow("out of range kept") << option(weekly, 25, 61, 9) << QStringList {} << Saves {};
        QTest::newRow("out of range replaced")
            << option(monthly, 25, 61, std::nullopt, 40) << QStringList { "hour:3", "minute:7", "day:31" }
            << Saves { option(monthly, 3, 7, std::nullopt, 31) };
        // Weekday 0 has no entry in the picker; it is saved as 1 only once Sunday is picked.
        QTest::newRow("weekday index 0 kept") << option(weekly, 1, 2, 0) << QStringList {} << Saves {};
        QTest::newRow("weekday index 0 replaced")
            << option(weekly, 1, 2, 0) << QStringList { "weekday:1" } << Saves { option(weekly, 1, 2, 1) };
    }

    // The callback must stay silent while steps play; one click on Close saves the expected list
    // and asks once for dismissal.
    void closeSavesTheShownOption()
    {
        QFETCH(ScheduleOption, start);
        QFETCH(QStringList, steps);
        QFETCH(QList<ScheduleOption>, saved);

        QList<ScheduleOption> saves;
        ScheduleConfigView view(
            start, [&](const ScheduleOption& o) { saves.append(o); }, m_schedule.get());
        view.show();
        QSignalSpy dismissed(&view, &ScheduleConfigView::dismissRequested);
        play(view, steps);
        QVERIFY(saves.isEmpty());
        QTest::mouseClick(child<QPushButton>(&view, "closeButton"), Qt::LeftButton);
        QCOMPARE(saves, saved);
        QCOMPARE(dismissed.count(), 1);
    }

    void everyWayOutSavesOnce_data()
    {
        QTest::addColumn<bool>("pressClose");
        QTest::newRow("Close, then the sheet goes") << true;
        QTest::newRow("the sheet goes without Close") << false;
    }

    void everyWayOutSavesOnce()
    {
        QFETCH(bool, pressClose);
        QList<ScheduleOption> saves;
        QWidget sheet; // stands for the sheet's window
        auto* view = new ScheduleConfigView(
            option(ScheduleType::daily, 9, 9), [&](const ScheduleOption& o) { saves.append(o); }, m_schedule.get());
        view->setParent(&sheet);
        sheet.show();
        play(*view, { "type:1", "weekday:2" });
        if (pressClose)
            QTest::mouseClick(child<QPushButton>(view, "closeButton"), Qt::LeftButton);
        sheet.hide();
        sheet.show();
        sheet.hide();
        QCOMPARE(saves.size(), 1);
        QCOMPARE(saves.first(), option(ScheduleType::weekly, 9, 9, 2));
    }

    void pickersShowTheState()
    {
        // Weekday 2 is Monday; the hour shows unpadded as "9" but the minute zero-padded as "09",
        // and weekly is the second of the four segments.
        ScheduleConfigView view(option(ScheduleType::weekly, 9, 9, 2), {}, m_schedule.get());
        view.show();
        QCOMPARE(child<QComboBox>(&view, "hourPicker")->currentText(), QStringLiteral("9"));
        QCOMPARE(child<QComboBox>(&view, "minutePicker")->currentText(), QStringLiteral("09"));
        QCOMPARE(child<QComboBox>(&view, "minutePicker")->itemText(59), QStringLiteral("59"));
        QCOMPARE(child<QComboBox>(&view, "dayOfWeekPicker")->currentText(), QStringLiteral("Monday"));
        QCOMPARE(child<QComboBox>(&view, "dayOfWeekPicker")->count(), 7);
        QCOMPARE(child<QComboBox>(&view, "dayOfMonthPicker")->count(), 31);
        // The pickers and the sheet have fixed sizes: 60 px for the numeric pickers, 120 for the
        // weekday, 400 x 500 for the sheet.
        QCOMPARE(child<QComboBox>(&view, "hourPicker")->width(), 60);
        QCOMPARE(child<QComboBox>(&view, "minutePicker")->width(), 60);
        QCOMPARE(child<QComboBox>(&view, "dayOfWeekPicker")->width(), 120);
        QCOMPARE(child<QComboBox>(&view, "dayOfMonthPicker")->width(), 60);
        QCOMPARE(child<QLabel>(&view, "summaryLabel")->text(), QStringLiteral("Print every Monday at 09:09"));
        QCOMPARE(view.size(), QSize(400, 500));

        auto* segments = child<SegmentedControl>(&view, "typePicker");
        QCOMPARE(segments->count(), 4);
        QCOMPARE(segments->currentIndex(), 1);
        QCOMPARE(segments->titleAt(3), QStringLiteral("Smart"));

        // Only the chosen type's day row is shown.
        QVERIFY(child<QWidget>(&view, "dayOfWeekRow")->isVisible());
        QVERIFY(!child<QWidget>(&view, "dayOfMonthRow")->isVisible());
        play(view, { "type:2" });
        QVERIFY(!child<QWidget>(&view, "dayOfWeekRow")->isVisible());
        QVERIFY(child<QWidget>(&view, "dayOfMonthRow")->isVisible());
        QCOMPARE(child<QComboBox>(&view, "dayOfMonthPicker")->currentText(), QStringLiteral("1"));
        play(view, { "type:3" });
        QVERIFY(!child<QWidget>(&view, "dayOfWeekRow")->isVisible());
        QVERIFY(!child<QWidget>(&view, "dayOfMonthRow")->isVisible());
    }

    void directionKeepsTimeOrderAndMirrorsSegments_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }

    // The scope guard restores left-to-right even when a check fails, so later tests do not
    // inherit a mirrored application.
    void directionKeepsTimeOrderAndMirrorsSegments()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QGuiApplication::setLayoutDirection(direction);
        auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        ScheduleConfigView view(option(ScheduleType::daily, 7, 5), {}, m_schedule.get());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        // 07:05 reads hour, colon, minute from left to right in either direction.
        auto* hour = child<QComboBox>(&view, "hourPicker");
        auto* minute = child<QComboBox>(&view, "minutePicker");
        QVERIFY(hour->mapTo(&view, QPoint()).x() < minute->mapTo(&view, QPoint()).x());
        QLabel* colon = nullptr;
        // The colon is found by its text; if several labels read ":", the last one found is used.
        for (QLabel* label : view.findChildren<QLabel*>()) {
            if (label->text() == QStringLiteral(":"))
                colon = label;
        }
        QVERIFY(colon);
        const int colonX = colon->mapTo(&view, QPoint()).x();
        QVERIFY(hour->mapTo(&view, QPoint()).x() < colonX && colonX < minute->mapTo(&view, QPoint()).x());

        // The type control mirrors: the first segment at the leading side, and its
        // rounded ends on the control's outer corners.
        auto* segments = child<SegmentedControl>(&view, "typePicker");
        const QList<QToolButton*> buttons = segments->findChildren<QToolButton*>();
        const int firstX = buttons.first()->mapTo(segments, QPoint()).x();
        const int lastX = buttons.last()->mapTo(segments, QPoint()).x();
        // In left-to-right the first segment is left of the last; in right-to-left the order
        // reverses.
        QCOMPARE(firstX < lastX, direction == Qt::LeftToRight);
        // The top pixel at the control's middle gives the border color; the four corner pixels
        // must differ from it, as they would on a square corner. The midpoint is scaled to image
        // pixels: width 301 gives 150, then x 300 at a ratio of 2.
        const QImage image = segments->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        const QColor edge = image.pixelColor(qRound(segments->width() / 2 * ratio), 0);
        for (int x : { 0, image.width() - 1 }) {
            QVERIFY2(image.pixelColor(x, 0) != edge, qPrintable(QStringLiteral("square corner at x %1").arg(x)));
            QVERIFY2(image.pixelColor(x, image.height() - 1) != edge,
                qPrintable(QStringLiteral("square corner at x %1").arg(x)));
        }
    }

    // Each list must show between ten and twelve rows: with 20 px rows and a 1 px frame, between
    // 200 and 246 px. A scroll bar maximum above 0 shows that the remaining rows are reached by
    // scrolling.
    void dropDownListsShowTwelveRows()
    {
        ScheduleConfigView view(option(ScheduleType::daily, 7, 5), {}, m_schedule.get());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        for (const char* name : { "minutePicker", "dayOfMonthPicker", "hourPicker" }) {
            auto* combo = child<QComboBox>(&view, name);
            combo->showPopup();
            QAbstractItemView* list = combo->view();
            QTRY_VERIFY(list->isVisible());
            const int rowHeight = list->sizeHintForRow(0);
            QVERIFY2(list->height() <= 12 * rowHeight + 2 * list->frameWidth() + 4,
                qPrintable(QStringLiteral("%1: %2 px for rows of %3 px").arg(name).arg(list->height()).arg(rowHeight)));
            QVERIFY2(list->height() >= 10 * rowHeight, name);
            QVERIFY(list->verticalScrollBar()->maximum() > 0); // the other rows scroll
            combo->hidePopup();
            QTRY_VERIFY(!list->isVisible());
        }
    }

    // Values outside each picker's range select no item, and the summary prints them as given.
    void outOfRangeValuesSelectNoItem()
    {
        ScheduleConfigView view(option(ScheduleType::monthly, 25, 61, 9, 40), {}, m_schedule.get());
        QCOMPARE(child<QComboBox>(&view, "hourPicker")->currentIndex(), -1);
        QCOMPARE(child<QComboBox>(&view, "minutePicker")->currentIndex(), -1);
        QCOMPARE(child<QComboBox>(&view, "dayOfWeekPicker")->currentIndex(), -1);
        QCOMPARE(child<QComboBox>(&view, "dayOfMonthPicker")->currentIndex(), -1);
        QCOMPARE(view.scheduleSummary(), QStringLiteral("Print on day 40 of each month at 25:61"));
    }

    // reach picks what the schedule manager gets: 0 no context at all, 1 a context without
    // fetcher, 2 a context with the fake fetcher.
    void summary_data()
    {
        QTest::addColumn<ScheduleOption>("shown");
        QTest::addColumn<int>("reach"); // 0 no delegate, 1 no fetcher, 2 fetcher
        QTest::addColumn<QString>("place");
        QTest::addColumn<double>("humidity");
        QTest::addColumn<QString>("sentence");

        const auto automatic = option(ScheduleType::automatic, 7, 5);
        QTest::newRow("daily") << option(ScheduleType::daily, 7, 5) << 2 << QString() << 0.0
                               << QStringLiteral("Print every day at 07:05");
        QTest::newRow("weekly Sunday") << option(ScheduleType::weekly, 21, 30, 1) << 2 << QString() << 0.0
                                       << QStringLiteral("Print every Sunday at 21:30");
        QTest::newRow("monthly 31") << option(ScheduleType::monthly, 0, 0, std::nullopt, 31) << 2 << QString() << 0.0
                                    << QStringLiteral("Print on day 31 of each month at 00:00");
        QTest::newRow("hour 25") << option(ScheduleType::daily, 25, 0) << 2 << QString() << 0.0
                                 << QStringLiteral("Print every day at 25:00");
        // A weekday outside 1 to 7 has no name, leaving two spaces where the name would be.
        QTest::newRow("weekday 0 has no name") << option(ScheduleType::weekly, 14, 0, 0) << 2 << QString() << 0.0
                                               << QStringLiteral("Print every  at 14:00");
        QTest::newRow("weekday 8 has no name") << option(ScheduleType::weekly, 14, 0, 8) << 2 << QString() << 0.0
                                               << QStringLiteral("Print every  at 14:00");
        QTest::newRow("weekday -1 has no name") << option(ScheduleType::weekly, 14, 0, -1) << 2 << QString() << 0.0
                                                << QStringLiteral("Print every  at 14:00");
        // Humidity 45.9 shows as "h45%", not rounded to 46; a known place or humidity adds
        // parentheses and a trailing newline.
        QTest::newRow("auto place and humidity") << automatic << 2 << QStringLiteral("Oslo, Norway") << 45.9
                                                 << QStringLiteral("Smart print by humidity (Oslo, Norway h45%)\n");
        QTest::newRow("auto humidity only")
            << automatic << 2 << QString() << 45.9 << QStringLiteral("Smart print by humidity (h45%)\n");
        QTest::newRow("auto place only") << automatic << 2 << QStringLiteral("Oslo, Norway") << 0.0
                                         << QStringLiteral("Smart print by humidity (Oslo, Norway)\n");
        // With neither place nor humidity, or a negative humidity, the sentence has no parentheses
        // and no newline.
        QTest::newRow("auto nothing known")
            << automatic << 2 << QString() << 0.0 << QStringLiteral("Smart print by humidity");
        QTest::newRow("auto negative humidity")
            << automatic << 2 << QString() << -3.0 << QStringLiteral("Smart print by humidity");
        // Without a fetcher, or without any context, place and humidity are not shown even when
        // known.
        QTest::newRow("auto no fetcher") << automatic << 1 << QStringLiteral("Oslo, Norway") << 45.9
                                         << QStringLiteral("Smart print by humidity");
        QTest::newRow("auto no delegate")
            << automatic << 0 << QStringLiteral("Oslo, Norway") << 45.9 << QStringLiteral("Smart print by humidity");
    }

    // Each row builds its own context and schedule manager, so the shared ones keep no fetcher;
    // the method and the label must give the same sentence.
    void summary()
    {
        QFETCH(ScheduleOption, shown);
        QFETCH(int, reach);
        QFETCH(QString, place);
        QFETCH(double, humidity);
        QFETCH(QString, sentence);

        FakeHumidityService fetcher;
        fetcher.setCurrentLocation(place);
        fetcher.setTodayHumidity(humidity);
        TestAppContext context;
        context.setFetcher(reach == 2 ? &fetcher : nullptr);
        ScheduleManager schedule(m_printers.get(), reach == 0 ? nullptr : &context);

        ScheduleConfigView view(shown, {}, &schedule);
        QCOMPARE(view.scheduleSummary(), sentence);
        QCOMPARE(child<QLabel>(&view, "summaryLabel")->text(), sentence);
    }

    // The longest place name the app shows, without a space in it, wraps inside the
    // summary box: its end and the ellipsis stay visible; copied, it reads as written.
    void longUnspacedPlaceWrapsInTheSummary_data()
    {
        QTest::addColumn<QString>("place");
        // 79 repeated characters plus an ellipsis: 80 characters with no space at which to break.
        QTest::newRow("latin") << QString(79, QLatin1Char('W')) + QChar(0x2026);
        QTest::newRow("arabic") << QString(79, QChar(0x0645)) + QChar(0x2026);
        QTest::newRow("cjk") << QString(79, QChar(0x6C34)) + QChar(0x2026);
    }

    void longUnspacedPlaceWrapsInTheSummary()
    {
        QFETCH(QString, place);
        FakeHumidityService fetcher;
        fetcher.setCurrentLocation(place);
        fetcher.setTodayHumidity(45.9);
        TestAppContext context;
        context.setFetcher(&fetcher);
        ScheduleManager schedule(m_printers.get(), &context);
        ScheduleConfigView view(option(ScheduleType::automatic, 7, 5), {}, &schedule);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto* summary = child<QLabel>(&view, "summaryLabel");
        // A minimum width hint within the label's width shows nothing forces it wider; a height at
        // least heightForWidth shows every wrapped line fits.
        QVERIFY2(summary->minimumSizeHint().width() <= summary->width(),
            qPrintable(
                QStringLiteral("needs %1 of %2 px").arg(summary->minimumSizeHint().width()).arg(summary->width())));
        QVERIFY(summary->height() >= summary->heightForWidth(summary->width()));
        // Zero-width spaces are allowed in the label text, and removing them must give back the
        // summary exactly.
        QCOMPARE(summary->text().remove(QChar(0x200B)), view.scheduleSummary());
        QVERIFY(view.scheduleSummary().contains(place));
    }

    // The summary (system language, English here) starts at the sheet's leading edge,
    // also in a right-to-left sheet.
    void summaryStartsAtTheLeadingEdge_data()
    {
        QTest::addColumn<int>("direction");
        QTest::newRow("left to right") << int(Qt::LeftToRight);
        QTest::newRow("right to left") << int(Qt::RightToLeft);
    }

    void summaryStartsAtTheLeadingEdge()
    {
        QFETCH(int, direction);
        QGuiApplication::setLayoutDirection(Qt::LayoutDirection(direction));
        const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        ScheduleConfigView view(option(ScheduleType::daily, 7, 5), {}, m_schedule.get());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto* summary = child<QLabel>(&view, "summaryLabel");
        // Filling with the window color first makes transparent parts of the grab read as
        // background.
        QImage image(summary->size(), QImage::Format_RGB32);
        image.fill(summary->palette().color(QPalette::Window));
        {
            QPainter painter(&image);
            painter.drawPixmap(0, 0, summary->grab());
        }
        // The top-left pixel is taken as the background gray level.
        const int background = qGray(image.pixel(0, 0));
        int first = -1;
        int last = -1;
        // Columns are scanned left to right; a column holds ink if any pixel differs from the
        // background by more than 40 gray levels, and its first such pixel ends the column's scan.
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                if (std::abs(qGray(image.pixel(x, y)) - background) > 40) {
                    if (first < 0)
                        first = x;
                    last = x;
                    break;
                }
            }
        }
        QVERIFY(first >= 0);
        const QString where = QStringLiteral("ink %1..%2 of %3").arg(first).arg(last).arg(image.width());
        // Left-to-right text must start within 4 px of the left edge; right-to-left text must end
        // within 4 px of the right edge.
        if (direction == Qt::LeftToRight)
            QVERIFY2(first <= 4, qPrintable(where));
        else
            QVERIFY2(last >= image.width() - 5, qPrintable(where));
    }

    void summaryFollowsEachChange()
    {
        ScheduleConfigView view(option(ScheduleType::daily, 7, 5), {}, m_schedule.get());
        view.show();
        auto* summary = child<QLabel>(&view, "summaryLabel");
        // Changing only the hour keeps the minute: 07:05 becomes 21:05.
        play(view, { "hour:21" });
        QCOMPARE(summary->text(), QStringLiteral("Print every day at 21:05"));
        play(view, { "type:1", "weekday:1", "minute:30" });
        QCOMPARE(summary->text(), QStringLiteral("Print every Sunday at 21:30"));
        play(view, { "type:2", "day:31" });
        QCOMPARE(summary->text(), QStringLiteral("Print on day 31 of each month at 21:30"));
    }

    // German in-app labels, a German weekday name for weekday 7, and a German segment title, while
    // the summary stays English because it follows the system locale set at start.
    void labelsFollowInAppLanguageSummaryDoesNot()
    {
        LocalizationManager::shared().setCurrentLanguage(QStringLiteral("de"));
        ScheduleConfigView view(option(ScheduleType::weekly, 14, 0, 7), {}, m_schedule.get());
        QStringList labels;
        for (QLabel* label : view.findChildren<QLabel*>())
            labels.append(label->text());
        QVERIFY(labels.contains(QStringLiteral("Druckzeitplan einrichten")));
        QVERIFY(labels.contains(QStringLiteral("Uhrzeit")));
        QVERIFY(labels.contains(QStringLiteral("Wochentag")));
        QVERIFY(labels.contains(QStringLiteral("Zusammenfassung")));
        QCOMPARE(child<QPushButton>(&view, "closeButton")->text(), QStringLiteral("Schließen"));
        QCOMPARE(child<QComboBox>(&view, "dayOfWeekPicker")->currentText(), QStringLiteral("Samstag"));
        QCOMPARE(child<SegmentedControl>(&view, "typePicker")->titleAt(1), QStringLiteral("Wöchentlich"));
        QCOMPARE(view.scheduleSummary(), QStringLiteral("Print every Saturday at 14:00"));
    }

private:
    // Declared before the schedule manager that is given its address, so it is destroyed after it.
    TestAppContext m_context;
    std::unique_ptr<PrinterManager> m_printers;
    std::unique_ptr<ScheduleManager> m_schedule;
};

INKOVARA_WIDGET_TEST_MAIN(ScheduleConfigViewTest)
#include "tst_ScheduleConfigView.moc"
