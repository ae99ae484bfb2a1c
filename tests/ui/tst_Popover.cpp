#include "support/WidgetTestMain.h"
#include "ui/popup/Popover.h"
#include "ui/popup/SheetHost.h"
#include "ui/popup/SheetWindow.h"

#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QVBoxLayout>

namespace {

// A sheet's content as the views make them: a fixed size and a way to ask to close.
class TestSheet : public QWidget {
    Q_OBJECT
public:
    explicit TestSheet(QSize size)
    {
        setFixedSize(size);
        auto* layout = new QVBoxLayout(this);
        field = new QLineEdit(this);
        layout->addWidget(field);
        field->setFocus();
    }
    QLineEdit* field;

Q_SIGNALS:
    void dismissRequested();
};

QWidget* makeContent()
{
    auto* content = new QWidget;
    content->setFixedSize(300, 250);
    return content;
}

// Presses go through the window system path, so Qt's popup routing applies.
void pressAt(QWidget* window, QPoint global)
{
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, window->mapFromGlobal(global));
}

} // namespace

class PopoverTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void placement_data()
    {
        QTest::addColumn<QRect>("anchor");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("expected");
        const QRect screen(0, 0, 1024, 768);
        const QSize size(300, 400);
        QTest::newRow("below, centred") << QRect(500, 0, 24, 24) << screen << QRect(QPoint(362, 26), size);
        QTest::newRow("kept off the right edge") << QRect(1000, 0, 24, 24) << screen << QRect(QPoint(724, 26), size);
        QTest::newRow("kept off the left edge") << QRect(0, 0, 24, 24) << screen << QRect(QPoint(0, 26), size);
        QTest::newRow("above a bottom panel") << QRect(500, 744, 24, 24) << screen << QRect(QPoint(362, 342), size);
        QTest::newRow("inside the available area")
            << QRect(500, 0, 24, 24) << QRect(0, 32, 1024, 736) << QRect(QPoint(362, 32), size);
        QTest::newRow("cursor point") << QRect(200, 300, 1, 1) << screen << QRect(QPoint(51, 303), size);
    }

    void placement()
    {
        QFETCH(QRect, anchor);
        QFETCH(QRect, available);
        QFETCH(QRect, expected);
        QCOMPARE(Popover::placement(anchor, QSize(300, 400), available), expected);
    }

    void showsBelowAnchorAndCloses()
    {
        Popover popover(makeContent());
        QSignalSpy closed(&popover, &Popover::closed);
        QVERIFY(!popover.isShown());
        popover.showRelativeTo(QRect(500, 0, 24, 24));
        QVERIFY(popover.isShown());
        QCOMPARE(popover.geometry(), QRect(362, 26, 300, 400));
        QCOMPARE(QApplication::activePopupWidget(), &popover);
        popover.closePopover();
        QVERIFY(!popover.isShown());
        QCOMPARE(closed.count(), 1);
    }

    void growsForTallContent()
    {
        auto* content = new QWidget;
        content->setFixedSize(300, 460);
        Popover popover(content);
        popover.showRelativeTo(QRect(500, 0, 24, 24));
        QCOMPARE(popover.size(), QSize(300, 460));
        popover.closePopover();
    }

    void pressOutsideCloses()
    {
        Popover popover(makeContent());
        QSignalSpy closed(&popover, &Popover::closed);
        popover.showRelativeTo(QRect(500, 0, 24, 24));
        pressAt(&popover, popover.geometry().center());
        QVERIFY(popover.isShown());
        pressAt(&popover, QPoint(50, 600));
        QVERIFY(!popover.isShown());
        QCOMPARE(closed.count(), 1);
    }

    void sheetIsModalAndClosesWithThePopover()
    {
        Popover popover(makeContent());
        QSignalSpy closed(&popover, &Popover::closed);
        popover.showRelativeTo(QRect(500, 0, 24, 24));
        SheetHost sheets(popover.content());
        QSignalSpy dismissed(&sheets, &SheetHost::dismissed);
        auto* content = new TestSheet(QSize(400, 500));
        QPointer<TestSheet> guard(content);
        QVERIFY(sheets.present(content));
        SheetWindow* sheet = sheets.sheetWindow();
        QVERIFY(sheet->isVisible());
        QCOMPARE(sheet->size(), QSize(400, 500));
        QCOMPARE(sheet->geometry().top(), popover.geometry().top());
        QCOMPARE(sheet->geometry().center().x(), popover.geometry().center().x());
        QCOMPARE(QApplication::activePopupWidget(), sheet);

        // Only one sheet at a time.
        QVERIFY(!sheets.present(new TestSheet(QSize(100, 100))));

        // On the popover below the sheet, or on the sheet: nothing closes.
        pressAt(&popover, QPoint(popover.geometry().left() + 1, popover.geometry().bottom() - 1));
        pressAt(sheet, sheet->geometry().center());
        QVERIFY(popover.isShown());
        QVERIFY(sheet->isVisible());

        // Keys reach the sheet, through whichever window the system hands them to.
        QTest::keyClick(popover.windowHandle(), 'd');
        QTest::keyClick(popover.windowHandle(), 'e');
        QCOMPARE(content->field->text(), QStringLiteral("de"));
        // Escape does not take the sheet away.
        QTest::keyClick(popover.windowHandle(), Qt::Key_Escape);
        QVERIFY(sheet->isVisible());

        // Outside everything: the sheet and the popover close.
        pressAt(&popover, QPoint(10, 700));
        QVERIFY(!popover.isShown());
        QCOMPARE(closed.count(), 1);
        QCOMPARE(dismissed.count(), 1);
        QVERIFY(!sheets.isPresenting());
        QTRY_VERIFY(!guard);
    }

    void sheetLeavesByItsOwnRequest()
    {
        Popover popover(makeContent());
        popover.showRelativeTo(QRect());
        SheetHost sheets(popover.content());
        auto* content = new TestSheet(QSize(300, 400));
        QVERIFY(sheets.present(content));
        Q_EMIT content->dismissRequested();
        QVERIFY(!sheets.isPresenting());
        QVERIFY(popover.isShown());
        QCOMPARE(QApplication::activePopupWidget(), &popover);
        // The popover has the presses again, and Escape closes it.
        QTest::keyClick(popover.windowHandle(), Qt::Key_Escape);
        QVERIFY(!popover.isShown());
    }

    void closingThePopoverTakesTheSheet()
    {
        Popover popover(makeContent());
        popover.showRelativeTo(QRect(500, 0, 24, 24));
        SheetHost sheets(popover.content());
        QSignalSpy dismissed(&sheets, &SheetHost::dismissed);
        QVERIFY(sheets.present(new TestSheet(QSize(300, 400))));
        popover.closePopover();
        QVERIFY(!sheets.isPresenting());
        QCOMPARE(dismissed.count(), 1);
        QVERIFY(!QApplication::activePopupWidget());
    }
};

INKOVARA_WIDGET_TEST_MAIN(PopoverTest)
#include "tst_Popover.moc"
