// The next-print card in the popover: there only while automatic printing is on, made
// anew on "etaCalculated", and the open popover fitting it. The process runs with
// German as the system language, so the card's title (system language) and the
// popover (in-app language, English here) can be told apart.
#include "CardTestSupport.h"
#include "localization/LocalizationManager.h"
#include "platform/Calendar.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "printing/PrinterManager.h"
#include "printlog/LogManager.h"
#include "schedule/ScheduleManager.h"
#include "support/FakeHumidityService.h"
#include "support/TestAppContext.h"
#include "support/TestEnvironment.h"
#include "ui/MenuBarView.h"
#include "ui/SimplyNextPrintView.h"
#include "ui/popup/Popover.h"
#include "update/UpdaterManager.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

using namespace CardTestSupport;

class NextPrintCardPlaceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpCase(); }

    // In the popover: the card is there only while automatic printing is on, and
    // "etaCalculated" makes a new one that reads the newest estimate.
    void inThePopover()
    {
        storeSchedule(ScheduleType::automatic, std::nullopt);
        EstimatingHumidityService fetcher;
        TestAppContext context;
        context.setFetcher(&fetcher);
        PrinterManager printers;
        ScheduleManager schedule(&printers, &context);
        LogManager logs;
        UpdaterManager updater;
        MenuBarView view(&printers, &schedule, &logs, &updater);
        view.show();
        QVERIFY(!view.cardPlace()->isVisible());
        QVERIFY(!view.findChild<SimplyNextPrintView*>());

        schedule.toggleSchedule();
        QTRY_VERIFY(schedule.isEnabled());
        QTRY_VERIFY(view.cardPlace()->isVisible());
        QPointer<SimplyNextPrintView> card = view.cardPlace()->findChild<SimplyNextPrintView*>();
        QVERIFY(card);
        // The card's title is in the system's language, the popover's texts in the in-app one.
        QCOMPARE(labelText(card, "cardTitle"), QStringLiteral("Nächster Autodruck (ca.):"));
        QStringList texts;
        for (QLabel* label : view.content()->findChildren<QLabel*>())
            texts.append(label->text());
        QVERIFY(texts.contains(QStringLiteral("Auto Print")));

        fetcher.eta = QDateTime(QDate(2026, 6, 20), QTime(6, 45), Qt::UTC);
        LineCapture console;
        NotificationCenter::defaultCenter().post(NotificationName::etaCalculated);
        QVERIFY(console.contains(QStringLiteral("✅ 收到ETA计算完成通知，仅刷新ETA相关部分")));
        auto* fresh = view.cardPlace()->findChild<SimplyNextPrintView*>();
        QVERIFY(fresh && fresh != card.data());
        QCOMPARE(labelText(fresh, "cardDate"), QStringLiteral("Jun 20"));
        QCOMPARE(labelText(fresh, "cardTime"), QStringLiteral("06:45"));
        QTRY_VERIFY(!card);

        schedule.toggleSchedule();
        QTRY_VERIFY(!schedule.isEnabled());
        QTRY_VERIFY(!view.cardPlace()->isVisible());
        QTRY_VERIFY(!view.findChild<SimplyNextPrintView*>());
    }

    // The open popover grows to take the card and shrinks back when it goes, keeping
    // its place under the anchor.
    void popoverFitsTheCard()
    {
        storeSchedule(ScheduleType::daily, now.addDays(1));
        TestAppContext context;
        PrinterManager printers;
        ScheduleManager schedule(&printers, &context);
        LogManager logs;
        UpdaterManager updater;
        auto* view = new MenuBarView(&printers, &schedule, &logs, &updater);
        Popover popover(view);
        popover.showRelativeTo(QRect(500, 0, 24, 24));
        QCOMPARE(popover.size(), QSize(300, 400));
        const QPoint topLeft = popover.pos();

        schedule.toggleSchedule();
        QTRY_VERIFY(view->cardPlace()->isVisible());
        QTRY_VERIFY(popover.height() > 400);
        QCOMPARE(popover.pos(), topLeft);
        QTRY_COMPARE(view->height(), popover.height());
        auto* card = view->findChild<SimplyNextPrintView*>();
        QVERIFY(QRect(QPoint(), popover.size()).contains(QRect(card->mapTo(&popover, QPoint()), card->size())));

        schedule.toggleSchedule();
        QTRY_VERIFY(!schedule.isEnabled());
        QTRY_COMPARE(popover.size(), QSize(300, 400));
        QCOMPARE(popover.pos(), topLeft);
        popover.closePopover();
    }
};

int main(int argc, char** argv)
{
    // German as the desktop's language, before anything reads the locale.
    qputenv("LANGUAGE", "de");
    qputenv("LANG", "de_DE.UTF-8");
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    TestEnvironment::instance();
    QApplication app(argc, argv);
    NextPrintCardPlaceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_NextPrintCardPlace.moc"
