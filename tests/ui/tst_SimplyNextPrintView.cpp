// The next-print card: its texts for every schedule type, the estimate and its
// fallbacks, the icon and its console lines, and its rebuilds. The process runs with
// German as the system language, so the card's title (system language) and the
// popover (in-app language, English here) can be told apart.
#include "CardTestSupport.h"
#include "localization/LocalizationManager.h"
#include "platform/Calendar.h"
#include "platform/Clock.h"
#include "platform/UserDefaults.h"
#include "printing/PrinterManager.h"
#include "schedule/ScheduleManager.h"
#include "support/BundleFolder.h"
#include "support/FakeHumidityService.h"
#include "support/TestAppContext.h"
#include "support/TestEnvironment.h"
#include "ui/SimplyNextPrintView.h"
#include "ui/icons/CalendarSymbol.h"
#include "ui/icons/ImageBox.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include <cstdlib>

using namespace CardTestSupport;

// Each test stores its schedule first, then builds its own printer and schedule managers, context
// and card on the stack, so nothing carries over between tests but the stored defaults and the
// global locale and direction.
class SimplyNextPrintViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpCase(); }

    void cleanupTestCase()
    {
        // Resets the fixed clock and the calendar zone override with empty values.
        Clock::setNowForTesting({});
        Calendar::setCurrentZoneForTesting(QTimeZone());
    }

    // Columns: the schedule type, the stored next date, whether the context gets a humidity
    // fetcher, that fetcher's estimate, and the expected date, time and basis texts. An empty
    // expected date means the card shows its not-scheduled text instead.
    void texts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QDateTime>("next");
        QTest::addColumn<bool>("haveFetcher");
        QTest::addColumn<QDateTime>("eta");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("basis");

        const auto automatic = static_cast<int>(ScheduleType::automatic);
        // The rows trace the rules: automatic with an estimate shows the estimate, even one
        // earlier today; without an estimate or without a fetcher it falls back to the stored
        // date; with neither it shows the current time, Jun 15 10:00. Other types show only the
        // stored date: the daily row ignores the Jun 18 estimate and shows Jun 16.
        const QDateTime next(QDate(2026, 6, 16), QTime(9, 5), Qt::UTC);
        const QDateTime eta(QDate(2026, 6, 18), QTime(21, 30), Qt::UTC);
        const QDateTime earlierToday(QDate(2026, 6, 15), QTime(7, 15), Qt::UTC);
        const QString humidity = QStringLiteral("Based on humidity");
        const QDateTime none;

        QTest::newRow("auto, estimate") << automatic << next << true << eta << "Jun 18"
                                        << "21:30" << humidity;
        QTest::newRow("auto, estimate earlier today") << automatic << next << true << earlierToday << "Jun 15"
                                                      << "07:15" << humidity;
        QTest::newRow("auto, no estimate yet") << automatic << next << true << none << "Jun 16"
                                               << "09:05" << humidity;
        QTest::newRow("auto, no fetcher") << automatic << next << false << eta << "Jun 16"
                                          << "09:05" << humidity;
        QTest::newRow("auto, nothing: now") << automatic << none << true << none << "Jun 15"
                                            << "10:00" << humidity;
        QTest::newRow("daily") << static_cast<int>(ScheduleType::daily) << next << true << eta << "Jun 16"
                               << "09:05"
                               << "Based on daily schedule";
        // No stored date for a fixed schedule leaves the date and time empty, while the basis line
        // still names the schedule.
        QTest::newRow("weekly, not scheduled") << static_cast<int>(ScheduleType::weekly) << none << true << eta
                                               << QString() << QString() << "Based on weekly schedule";
        // This row passes the estimate time as the stored date, so Jun 18 21:30 comes from the
        // schedule and not from a fetcher.
        QTest::newRow("monthly") << static_cast<int>(ScheduleType::monthly) << eta << false << none << "Jun 18"
                                 << "21:30"
                                 << "Based on monthly schedule";
        QTest::newRow("monthly, not scheduled") << static_cast<int>(ScheduleType::monthly) << none << false << none
                                                << QString() << QString() << "Based on monthly schedule";
    }

    void texts()
    {
        QFETCH(int, type);
        QFETCH(QDateTime, next);
        QFETCH(bool, haveFetcher);
        QFETCH(QDateTime, eta);
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QString, basis);

        // An invalid date from the table stores no next date at all.
        storeSchedule(static_cast<ScheduleType>(type), next.isValid() ? std::optional(next) : std::nullopt);
        EstimatingHumidityService fetcher;
        // Without a valid estimate the fetcher stays without one, which gives the "no estimate
        // yet" fallback.
        if (eta.isValid())
            fetcher.eta = eta;
        TestAppContext context;
        // In the "no fetcher" row the estimate is set on a fetcher the context never sees, so the
        // card cannot use it.
        if (haveFetcher)
            context.setFetcher(&fetcher);
        PrinterManager printers;
        ScheduleManager schedule(&printers, &context);
        SimplyNextPrintView card(&schedule, QSizeF(30, 30));
        card.show();

        // Only the automatic type carries the "(ca.)" mark in the title.
        const bool automatic = static_cast<ScheduleType>(type) == ScheduleType::automatic;
        // System language (German), not the in-app language (English).
        QCOMPARE(labelText(&card, "cardTitle"),
            automatic ? QStringLiteral("Nächster Autodruck (ca.):") : QStringLiteral("Nächster Autodruck:"));
        QCOMPARE(labelText(&card, "cardDate"), date);
        QCOMPARE(labelText(&card, "cardTime"), time);
        QCOMPARE(labelText(&card, "notScheduled"), date.isEmpty() ? QStringLiteral("Nicht geplant") : QString());
        QCOMPARE(labelText(&card, "cardBasis"), basis);
        // An image box means the card's icon loaded from the bundle.
        QVERIFY(card.findChild<ImageBox*>());
    }

    void layout()
    {
        storeSchedule(ScheduleType::weekly, now.addDays(2));
        PrinterManager printers;
        TestAppContext context;
        ScheduleManager schedule(&printers, &context);
        SimplyNextPrintView card(&schedule, QSizeF(30, 30));
        // The card is laid out at 268 pixels wide: the icon starts at 20, and the date starts 46
        // further, at 66.
        card.resize(268, card.sizeHint().height());
        card.show();
        auto* icon = card.findChild<ImageBox*>();
        auto* basis = card.findChild<QLabel*>(QStringLiteral("cardBasis"));
        auto* date = card.findChild<QLabel*>(QStringLiteral("cardDate"));
        QCOMPARE(icon->size(), QSize(30, 30));
        // Only the x coordinate is checked; y is compared with itself.
        QCOMPARE(icon->mapTo(&card, QPoint()), QPoint(20, icon->mapTo(&card, QPoint()).y()));
        // The basis text starts 46 past the icon's edge, under the date.
        QCOMPARE(
            basis->mapTo(&card, QPoint()).x() + basis->contentsMargins().left() - icon->mapTo(&card, QPoint()).x(), 46);
        QCOMPARE(date->mapTo(&card, QPoint()).x(), 20 + 46);
        QCOMPARE(date->font().pixelSize(), 20);
        QVERIFY(date->font().bold());
        // The month follows the current locale, the basis line stays as written.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        card.rebuild();
        QCOMPARE(labelText(&card, "cardDate"), QLocale().toString(now.addDays(2).date(), QStringLiteral("MMM d")));
        QVERIFY(labelText(&card, "cardDate").startsWith(QStringLiteral("Juni")));
        QCOMPARE(labelText(&card, "cardBasis"), QStringLiteral("Based on weekly schedule"));
        // Restores the English month names the other tests expect, e.g. "Jun 18".
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // With a right-to-left language in the app the whole card mirrors: the icon, the
    // date, and also the title and the basis line, although their texts (system
    // language, English as written) run left to right.
    void mirroredInRightToLeft_data()
    {
        QTest::addColumn<int>("direction");
        QTest::newRow("left to right") << int(Qt::LeftToRight);
        QTest::newRow("right to left") << int(Qt::RightToLeft);
    }

    void mirroredInRightToLeft()
    {
        QFETCH(int, direction);
        // The direction is set before the card is built, so its layout is created mirrored.
        QGuiApplication::setLayoutDirection(Qt::LayoutDirection(direction));
        storeSchedule(ScheduleType::automatic, now.addDays(2));
        PrinterManager printers;
        TestAppContext context;
        ScheduleManager schedule(&printers, &context);
        SimplyNextPrintView card(&schedule, QSizeF(30, 30));
        card.resize(268, card.sizeHint().height());
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        // The card over a white window, as it is seen.
        QImage image(card.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.drawPixmap(0, 0, card.grab());
        }
        // Restored right after the grab, which already holds the mirrored drawing, so later tests
        // run left to right.
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);

        // Where a label's ink lies across the card, read from the drawn card.
        const auto ink = [&](const char* name) {
            auto* label = card.findChild<QLabel*>(QString::fromLatin1(name));
            const QRect area(label->mapTo(&card, QPoint()), label->size());
            const QRgb background = image.pixel(area.topLeft());
            int first = -1;
            int last = -1;
            for (int x = area.left(); x <= area.right(); ++x) {
                for (int y = area.top(); y <= area.bottom(); ++y) {
                    const QRgb pixel = image.pixel(x, y);
                    if (std::abs(qGray(pixel) - qGray(background)) > 40) {
                        if (first < 0)
                            first = x;
                        last = x;
                        break;
                    }
                }
            }
            return std::pair(first, last);
        };
        // 20 is the card's edge margin, and 66 is where the text column starts.
        const int leading = 20;
        const int indent = 20 + 46;
        const auto [titleFirst, titleLast] = ink("cardTitle");
        const auto [basisFirst, basisLast] = ink("cardBasis");
        QVERIFY(titleFirst >= 0 && basisFirst >= 0);
        auto* icon = card.findChild<ImageBox*>();
        auto* date = card.findChild<QLabel*>(QStringLiteral("cardDate"));
        const int iconX = icon->mapTo(&card, QPoint()).x();
        const int dateX = date->mapTo(&card, QPoint()).x();
        if (direction == Qt::LeftToRight) {
            QCOMPARE(iconX, leading);
            QCOMPARE(dateX, indent);
            QVERIFY2(std::abs(titleFirst - leading) <= 3, qPrintable(QString::number(titleFirst)));
            QVERIFY2(std::abs(basisFirst - indent) <= 3, qPrintable(QString::number(basisFirst)));
        } else {
            // With a width of 268, right is 267: the icon must end at 247 and the date at 201, and
            // the title and basis ink must end within 3 pixels of those.
            const int right = card.width() - 1;
            QCOMPARE(iconX + icon->width() - 1, right - leading);
            QCOMPARE(dateX + date->width() - 1, right - indent);
            QVERIFY2(std::abs(titleLast - (right - leading)) <= 3, qPrintable(QString::number(titleLast)));
            QVERIFY2(std::abs(basisLast - (right - indent)) <= 3, qPrintable(QString::number(basisLast)));
        }
    }

    // Each damage kind of the card's SVG comes with the console lines it produces; %1 stands for
    // the file's path in the bundle. A missing file logs one line, while an empty or broken file
    // logs the load attempt and then the failure.
    void icon_data()
    {
        QTest::addColumn<int>("damage");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("missing") << static_cast<int>(BundleFolder::Damage::missing)
                                 << QStringList { QStringLiteral("无法找到SVG文件") };
        QTest::newRow("empty") << static_cast<int>(BundleFolder::Damage::empty)
                               << QStringList { QStringLiteral("正在从路径加载SVG: %1"),
                                      QStringLiteral("无法从路径加载图片: %1") };
        QTest::newRow("not xml") << static_cast<int>(BundleFolder::Damage::notAnImage)
                                 << QStringList { QStringLiteral("正在从路径加载SVG: %1"),
                                        QStringLiteral("无法从路径加载图片: %1") };
    }

    void icon()
    {
        QFETCH(int, damage);
        QFETCH(QStringList, lines);
        BundleFolder bundle;
        // The path the card is expected to print in its console lines.
        const QString path = bundle.filePath(QStringLiteral("SimplyNextPrint.svg"));
        for (QString& line : lines)
            line = line.arg(path);
        storeSchedule(ScheduleType::daily, now.addDays(1));
        PrinterManager printers;
        TestAppContext context;
        ScheduleManager schedule(&printers, &context);

        // Capturing starts before any card is built, because the lines are printed while the card
        // is constructed.
        LineCapture console;
        // Restoring first gives the good case regardless of what the previous row damaged; a good
        // file prints only the load line.
        bundle.restore(QStringLiteral("SimplyNextPrint.svg"));
        {
            SimplyNextPrintView card(&schedule, QSizeF(30, 30));
            QCOMPARE(console.lines(), QStringList { QStringLiteral("正在从路径加载SVG: ") + path });
            QVERIFY(card.findChild<ImageBox*>());
        }
        bundle.damage(QStringLiteral("SimplyNextPrint.svg"), static_cast<BundleFolder::Damage>(damage));
        // Drops the good card's line, so only the damaged load is compared.
        console.clear();
        SimplyNextPrintView card(&schedule, QSizeF(30, 30));
        QCOMPARE(console.lines(), lines);
        auto* symbol = card.findChild<CalendarSymbol*>();
        QVERIFY(symbol);
        QCOMPARE(symbol->size(), QSize(30, 30));
        // When the image fails, the card shows a 30 x 30 calendar symbol drawn in dark gray (0.2)
        // instead.
        QCOMPARE(symbol->color(), QColor::fromRgbF(0.2f, 0.2f, 0.2f));
        QVERIFY(!card.findChild<ImageBox*>());
        // Looked up again at each rebuild, and drawn again once the file is back.
        bundle.restore(QStringLiteral("SimplyNextPrint.svg"));
        card.rebuild();
        QVERIFY(card.findChild<ImageBox*>());
    }

    void followsTheScheduleManager()
    {
        // A daily schedule with no stored date starts the card on its not-scheduled text.
        storeSchedule(ScheduleType::daily, std::nullopt);
        EstimatingHumidityService fetcher;
        fetcher.eta = now.addDays(3);
        TestAppContext context;
        context.setFetcher(&fetcher);
        PrinterManager printers;
        ScheduleManager schedule(&printers, &context);
        SimplyNextPrintView card(&schedule, QSizeF(30, 30));
        QCOMPARE(labelText(&card, "notScheduled"), QStringLiteral("Nicht geplant"));

        ScheduleOption option = schedule.scheduleOption();
        option.type = ScheduleType::automatic;
        // Switching the type to automatic through the manager must update the existing card. The
        // new text is waited for with QTRY, since the update need not happen at once.
        schedule.updateScheduleOption(option);
        QTRY_COMPARE(labelText(&card, "cardBasis"), QStringLiteral("Based on humidity"));
        QCOMPARE(labelText(&card, "cardTitle"), QStringLiteral("Nächster Autodruck (ca.):"));
        // The fetcher's estimate of now plus three days, Jun 15 + 3, gives Jun 18.
        QCOMPARE(labelText(&card, "cardDate"), QStringLiteral("Jun 18"));
    }
};

int main(int argc, char** argv)
{
    // German as the desktop's language, before anything reads the locale.
    qputenv("LANGUAGE", "de");
    qputenv("LANG", "de_DE.UTF-8");
    // In POSIX locale lookup LC_ALL and LC_MESSAGES take priority over LANG, so either one left
    // set would hide the German.
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    TestEnvironment::instance();
    QApplication app(argc, argv);
    SimplyNextPrintViewTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_SimplyNextPrintView.moc"
