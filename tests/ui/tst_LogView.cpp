/*
 * Qt Test suite for the print log view. With no records, the view shows only its header and an
 * empty line. With records, it shows a count line and a "logList" list view whose rows are read
 * through PrintLogListModel roles. The tests also cover rebuilding on a language switch, a hover
 * editor with selectable text, keyboard scrolling, right-to-left mirroring, the absence of any
 * selection highlight, and 10,000 records. initTestCase pins a US English locale and the Berlin
 * zone so timestamp text is predictable, and init resets the defaults and the language before each
 * test.
 */
#include "localization/LocalizationManager.h"
#include "platform/Calendar.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "support/WidgetTestMain.h"
#include "ui/LogView.h"
#include "ui/PrintLogListModel.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimeZone>

namespace {

// Builds a PrintLog from id, time and message, in that field order.
PrintLog record(qint64 id, const QDateTime& when, const QString& message)
{
    return PrintLog { id, when, message };
}

// UTC time at minute precision; the view converts it to the zone set in initTestCase.
QDateTime utc(int y, int mo, int d, int h, int mi)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::UTC);
}

// Returns an empty string when the label is absent, so a missing label fails as a text mismatch
// rather than a null dereference.
QString labelText(QWidget* view, const char* name)
{
    auto* label = view->findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QString();
}

// Reads one role from every row of column 0 as strings, so the ids 3, 2 and 1 come back as "3",
// "2" and "1".
QStringList column(QListView* list, int role)
{
    QStringList values;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        values.append(list->model()->index(row, 0).data(role).toString());
    return values;
}

} // namespace

class LogViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // A fixed default locale keeps the short date and time format stable, for example "6/15/25
        // 8:00 AM".
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Berlin is UTC+2 in June, so 06:00 UTC shows as 8:00.
        Calendar::setCurrentZoneForTesting(QTimeZone("Europe/Berlin"));
    }

    void init()
    {
        UserDefaults::standard().clear();
        LocalizationManager::shared().setCurrentLanguage(QStringLiteral("en"));
    }

    void emptyListShowsOnlyHeaderAndEmptyLine()
    {
        // With no records, no count label or list is created at all, so findChild returns null for
        // both.
        LogView view({});
        QCOMPARE(labelText(&view, "title"), QStringLiteral("Print Logs"));
        QCOMPARE(view.findChild<QPushButton*>("closeButton")->text(), QStringLiteral("Close"));
        QCOMPARE(labelText(&view, "emptyLabel"), QStringLiteral("No logs yet"));
        QVERIFY(!view.findChild<QLabel*>("countLabel"));
        QVERIFY(!view.findChild<QListView*>("logList"));
        QVERIFY(view.minimumWidth() >= 300 && view.minimumHeight() >= 400);
    }

    void rowsInGivenOrderWithCountLine()
    {
        // The first message mixes CJK text, HTML-like tags, a double space and "%@". Equal
        // messages prove the model passes text on verbatim, without markup or formatting.
        const QList<PrintLog> logs {
            record(3, utc(2025, 6, 15, 6, 0), QStringLiteral("[打印] Test page printed <b>ok</b>  %@")),
            record(2, utc(2025, 6, 14, 6, 0), QStringLiteral("Schedule changed")),
            record(1, utc(2025, 6, 14, 6, 0), QStringLiteral("PDF file not found")),
        };
        LogView view(logs);
        QCOMPARE(labelText(&view, "countLabel"), QStringLiteral("Total 3 log entries"));
        QVERIFY(!view.findChild<QLabel*>("emptyLabel"));
        auto* list = view.findChild<QListView*>("logList");
        QVERIFY(list);
        QCOMPARE(list->selectionMode(), QAbstractItemView::NoSelection);
        // Messages exactly as stored, in the order given.
        QCOMPARE(column(list, PrintLogListModel::MessageRole),
            QStringList({ logs[0].message, logs[1].message, logs[2].message }));
        // Records 2 and 1 share a timestamp, and rows follow the given order, newest first, with
        // no re-sorting by time.
        QCOMPARE(column(list, PrintLogListModel::IdRole), QStringList({ "3", "2", "1" }));
        // Short date and time of the user's locale, in the user's zone (UTC+2 in June).
        // (Newer locale data puts a narrow no-break space before AM.)
        QStringList times = column(list, PrintLogListModel::TimestampTextRole);
        times.replaceInStrings(QString(QChar(0x202f)), QStringLiteral(" "));
        QCOMPARE(times, QStringList({ "6/15/25 8:00 AM", "6/14/25 8:00 AM", "6/14/25 8:00 AM" }));
    }

    void oneRecordCountLine()
    {
        LogView view({ record(1, utc(2025, 1, 1, 12, 0), QStringLiteral("x")) });
        // The English count line keeps its plural form even for a single record.
        QCOMPARE(labelText(&view, "countLabel"), QStringLiteral("Total 1 log entries"));
        QCOMPARE(view.findChild<QListView*>("logList")->model()->rowCount(), 1);
    }

    void closeOnlyAsksToDismiss()
    {
        LogView view({ record(1, utc(2025, 1, 1, 12, 0), QStringLiteral("x")) });
        QSignalSpy dismissed(&view, &LogView::dismissRequested);
        view.findChild<QPushButton*>("closeButton")->click();
        QCOMPARE(dismissed.size(), 1);
    }

    void languageChangeRebuildsTexts()
    {
        const QList<PrintLog> logs { record(2, utc(2025, 6, 15, 6, 0), QStringLiteral("Test page printed")),
            record(1, utc(2025, 6, 14, 6, 0), QStringLiteral("Schedule changed")) };
        LogView view(logs);
        LogView empty({});
        // The value from refreshView() is compared after the switch; a changed value is taken as
        // proof that the content was rebuilt.
        const QUuid before = view.refreshView();
        const QStringList timesBefore
            = column(view.findChild<QListView*>("logList"), PrintLogListModel::TimestampTextRole);

        // The switch reaches both open views, including the empty one.
        LocalizationManager::shared().setLanguage(QStringLiteral("de"));
        QVERIFY(view.refreshView() != before);
        QCOMPARE(labelText(&view, "title"), QStringLiteral("Druckprotokoll"));
        QCOMPARE(view.findChild<QPushButton*>("closeButton")->text(), QStringLiteral("Schließen"));
        QCOMPARE(labelText(&view, "countLabel"), QStringLiteral("Einträge insgesamt: 2"));
        QCOMPARE(labelText(&empty, "emptyLabel"), QStringLiteral("Noch keine Einträge"));
        auto* list = view.findChild<QListView*>("logList");
        QCOMPARE(column(list, PrintLogListModel::MessageRole), QStringList({ logs[0].message, logs[1].message }));
        // Timestamps stay the same because their format follows QLocale's default, pinned in
        // initTestCase, not the app language.
        QCOMPARE(column(list, PrintLogListModel::TimestampTextRole), timesBefore);
        // Exactly one content: the old one is gone.
        QCOMPARE(view.findChildren<QListView*>().size(), 1);

        LocalizationManager::shared().setLanguage(QStringLiteral("en"));
        QCOMPARE(labelText(&view, "title"), QStringLiteral("Print Logs"));
    }

    // Passes when posting the notice after the view is deleted does not crash; no observer may
    // still point at the deleted view.
    void destroyedViewStopsListening()
    {
        auto* view = new LogView({});
        delete view;
        NotificationCenter::defaultCenter().post(NotificationName::languageChanged);
    }

    void emptyLogKeepsItsHeaderAtTheTop()
    {
        LogView view({});
        view.resize(300, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto* title = view.findChild<QLabel*>("title");
        auto* empty = view.findChild<QLabel*>("emptyLabel");
        // The header sits within 40 pixels of the top, and the empty line within 80 pixels below
        // it, rather than drifting into the middle of the 400-pixel height.
        QVERIFY(title->mapTo(&view, QPoint()).y() < 40);
        QVERIFY(empty->mapTo(&view, QPoint()).y() < title->mapTo(&view, QPoint()).y() + 80);
    }

    void longMessagesWrapAndCanBeSelectedAndCopied()
    {
        // Long enough to wrap many times at a width of 300.
        const QString longMessage = QStringLiteral(
            "Failed to print: /home/someone/Documents/Printer maintenance/nozzle-check-with-a-very-long-name.pdf: "
            "The printer did not accept the job because it is paused");
        LogView view({ record(2, utc(2025, 6, 15, 6, 0), longMessage), record(1, utc(2025, 6, 14, 6, 0), "ok") });
        view.resize(300, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto* list = view.findChild<QListView*>("logList");
        const QModelIndex longRow = list->model()->index(0, 0);
        const QModelIndex shortRow = list->model()->index(1, 0);
        // The whole message shows, over several lines; nothing is cut off with "…".
        QVERIFY2(list->visualRect(longRow).height() > 3 * list->visualRect(shortRow).height() / 2 + 20,
            qPrintable(QStringLiteral("%1 / %2")
                           .arg(list->visualRect(longRow).height())
                           .arg(list->visualRect(shortRow).height())));

        // Under the pointer the row's texts are real, selectable text.
        QTest::mouseMove(list->viewport(), list->visualRect(longRow).center());
        // The hover editor is an index widget set over the row once the move event is handled,
        // hence the retrying wait.
        QTRY_VERIFY(list->indexWidget(longRow));
        auto* message = list->indexWidget(longRow)->findChild<QTextEdit*>("messageText");
        QVERIFY(message);
        QCOMPARE(message->toPlainText(), longMessage);
        QVERIFY(message->textInteractionFlags() & Qt::TextSelectableByMouse);
        QVERIFY(message->isReadOnly());
        // Its text lies where the row drew it: the whole message fits the row.
        QTRY_VERIFY(message->document()->size().height() <= message->height() + 1);
        // Clearing first means a stale clipboard cannot pass the comparison.
        QGuiApplication::clipboard()->clear();
        message->selectAll();
        message->copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), longMessage);
        auto* time = list->indexWidget(longRow)->findChild<QLabel*>("timeText");
        QVERIFY(time && (time->textInteractionFlags() & Qt::TextSelectableByMouse));
        // The time label shows exactly the model's formatted timestamp.
        QCOMPARE(time->text(), longRow.data(PrintLogListModel::TimestampTextRole).toString());

        // Another row under the pointer takes the editor over.
        QTest::mouseMove(list->viewport(), list->visualRect(shortRow).center());
        QTRY_VERIFY(list->indexWidget(shortRow));
        // Only one row carries the editor at a time.
        QVERIFY(!list->indexWidget(longRow));
    }

    void keyboardScrollsTheList()
    {
        QList<PrintLog> logs;
        // Sixty records a day apart, newest first, give a list taller than one page, so PageDown
        // from the top moves a full page.
        for (int i = 60; i > 0; --i)
            logs.append(record(i, utc(2025, 6, 1, 6, 0).addDays(i), QStringLiteral("Success printed: default file")));
        LogView view(logs);
        view.resize(300, 400);
        view.show();
        view.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        auto* list = view.findChild<QListView*>("logList");
        QScrollBar* bar = list->verticalScrollBar();
        QVERIFY(bar->maximum() > bar->pageStep());

        // Tab goes from "Close" to the list.
        auto* close = view.findChild<QPushButton*>("closeButton");
        // Focus is placed with a tab reason, and then Tab is pressed to reach the list through
        // normal focus order.
        close->setFocus(Qt::TabFocusReason);
        QTest::keyClick(close, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), list);

        // A key to press and the scroll value expected after it, computed from the bar and the
        // value before the key.
        struct Step {
            Qt::Key key;
            std::function<int(const QScrollBar*, int before)> expected;
        };
        // End goes to the maximum, Home back to 0, PageDown one page, Down one step and Up one
        // step back. PageUp then lands at 0, since the value is exactly one page. Example: with a
        // page of 300 and a step of 20, the values run 0, 300, 320, 300, 0.
        const QList<Step> steps = {
            { Qt::Key_End, [](const QScrollBar* b, int) { return b->maximum(); } },
            { Qt::Key_Home, [](const QScrollBar*, int) { return 0; } },
            { Qt::Key_PageDown, [](const QScrollBar* b, int before) { return before + b->pageStep(); } },
            { Qt::Key_Down, [](const QScrollBar* b, int before) { return before + b->singleStep(); } },
            { Qt::Key_Up, [](const QScrollBar* b, int before) { return before - b->singleStep(); } },
            { Qt::Key_PageUp, [](const QScrollBar*, int) { return 0; } },
        };
        for (const Step& step : steps) {
            const int before = bar->value();
            QTest::keyClick(list, step.key);
            QCOMPARE(bar->value(), step.expected(bar, before));
        }
        // Keys scroll the list without selecting anything.
        QVERIFY(list->selectionModel()->selectedIndexes().isEmpty());
    }

    void rightToLeftRowsMirror()
    {
        // The whole application switches to right-to-left, and the guard restores left-to-right
        // even on an early return.
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        const QString message = QStringLiteral("Success printed: default file.");
        LogView view({ record(1, utc(2026, 12, 14, 19, 7), message) });
        view.resize(300, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto* list = view.findChild<QListView*>("logList");
        const QModelIndex row = list->model()->index(0, 0);
        QTest::mouseMove(list->viewport(), list->visualRect(row).center());
        QTRY_VERIFY(list->indexWidget(row));
        auto* text = list->indexWidget(row)->findChild<QTextEdit*>("messageText");
        auto* time = list->indexWidget(row)->findChild<QLabel*>("timeText");

        // The message takes the right, the time the left.
        QVERIFY(text->geometry().left() > time->geometry().right());
        // An English message keeps its own order: the full stop comes last, at its right.
        QTextCursor cursor(text->document());
        // The cursor's x at the start and at the end of the document: a larger x at the end means
        // the English text runs left to right inside the mirrored row.
        const int start = text->cursorRect(cursor).x();
        cursor.movePosition(QTextCursor::End);
        QVERIFY2(text->cursorRect(cursor).x() > start, "the message reads right to left");
        // The date and time read left to right: their first character is drawn leftmost.
        QCOMPARE(time->layoutDirection(), Qt::LeftToRight);
        QVERIFY(time->alignment() & Qt::AlignLeft);

        // The painted row (no pointer over it) matches: ink on the left is the time's.
        QImage image(list->visualRect(row).size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            QStyleOptionViewItem option;
            option.initFrom(list->viewport());
            option.widget = nullptr;
            option.direction = Qt::RightToLeft;
            option.rect = QRect(QPoint(), image.size());
            list->itemDelegate()->paint(&painter, option, row);
        }
        // Counts pixels darker than grey level 128 in the columns from 'from' up to, but not
        // including, 'to', over the image's full height.
        auto inkIn = [&](int from, int to) {
            int ink = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = from; x < to; ++x)
                    ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
            return ink;
        };
        // The bold message is darker than the grey time; it sits at the right.
        QVERIFY(inkIn(image.width() / 2, image.width()) > inkIn(0, image.width() / 2));
    }

    void rowsShowNoSelectionHighlight()
    {
        LogView view({ record(1, utc(2025, 6, 15, 6, 0), QStringLiteral("Success printed: default file")) });
        view.resize(300, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto* list = view.findChild<QListView*>("logList");
        const QModelIndex row = list->model()->index(0, 0);
        // Paints the row through the delegate with the given state bits on a base-coloured image;
        // selected, focused and hovered states must give images identical to the plain one.
        auto render = [&](QStyle::State state) {
            QImage image(list->visualRect(row).size(), QImage::Format_ARGB32);
            image.fill(list->palette().color(QPalette::Base));
            QPainter painter(&image);
            QStyleOptionViewItem option;
            option.initFrom(list->viewport());
            option.widget = list;
            option.rect = QRect(QPoint(), image.size());
            option.state |= state;
            list->itemDelegate()->paint(&painter, option, row);
            return image;
        };
        const QImage plain = render(QStyle::State_Enabled);
        QCOMPARE(render(QStyle::State_Enabled | QStyle::State_Selected | QStyle::State_HasFocus), plain);
        QCOMPARE(render(QStyle::State_Enabled | QStyle::State_MouseOver), plain);
        // A click picks nothing.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(row).center());
        // Clicking a row selects nothing.
        QVERIFY(list->selectionModel()->selectedIndexes().isEmpty());
    }

    // How fast this goes is measured in scripts/benchmark.sh; here what it shows.
    void tenThousandRecordsStaySmooth()
    {
        // Records run from id 10000 down to 1, an hour apart, so the list is newest first and the
        // oldest record is last.
        QList<PrintLog> logs;
        logs.reserve(10000);
        const QDateTime start = utc(2020, 1, 1, 0, 0);
        for (int i = 10000; i >= 1; --i)
            logs.append(
                record(i, start.addSecs(i * 3600LL), QStringLiteral("Test page printed successfully #%1").arg(i)));

        LogView view(logs);
        view.resize(300, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Grabbing forces a full paint of the view before scrolling starts.
        view.grab();

        auto* list = view.findChild<QListView*>("logList");
        QCOMPARE(list->model()->rowCount(), 10000);
        for (int step = 0; step < 20; ++step) {
            // Twenty positions spread evenly from 0 to the maximum: step 0 gives 0, step 19 gives
            // the maximum, and with a maximum of 190000, step 10 gives 100000. Multiplying before
            // dividing keeps the integer result exact.
            list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum() * step / 19);
            list->viewport()->grab();
        }
        // The oldest record is the last row.
        QCOMPARE(list->model()->index(9999, 0).data(PrintLogListModel::MessageRole).toString(),
            QStringLiteral("Test page printed successfully #1"));
        // A language switch builds the sheet anew, with every record.
        LocalizationManager::shared().setLanguage(QStringLiteral("de"));
        // Grabbing paints the rebuilt German content with all the records.
        view.grab();
        LocalizationManager::shared().setLanguage(QStringLiteral("en"));
        // The list is looked up again because the language switch replaced it.
        QCOMPARE(view.findChild<QListView*>("logList")->model()->rowCount(), 10000);
    }
};

INKOVARA_WIDGET_TEST_MAIN(LogViewTest)
#include "tst_LogView.moc"
