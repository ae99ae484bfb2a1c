#include "support/WidgetTestMain.h"
#include "ui/popup/Popover.h"
#include "ui/popup/PopupFamily.h"
#include "ui/popup/SheetHost.h"
#include "ui/popup/SheetWindow.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <cmath>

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
        QTest::addColumn<QSize>("content");
        const QRect screen(0, 0, 1024, 768);
        const QSize size(300, 400);
        QTest::newRow("below, centred") << QRect(500, 0, 24, 24) << screen << QRect(QPoint(362, 26), size) << size;
        QTest::newRow("kept off the right edge")
            << QRect(1000, 0, 24, 24) << screen << QRect(QPoint(724, 26), size) << size;
        QTest::newRow("kept off the left edge") << QRect(0, 0, 24, 24) << screen << QRect(QPoint(0, 26), size) << size;
        QTest::newRow("above a bottom panel")
            << QRect(500, 744, 24, 24) << screen << QRect(QPoint(362, 342), size) << size;
        QTest::newRow("inside the available area")
            << QRect(500, 0, 24, 24) << QRect(0, 32, 1024, 736) << QRect(QPoint(362, 32), size) << size;
        QTest::newRow("cursor point") << QRect(200, 300, 1, 1) << screen << QRect(QPoint(51, 303), size) << size;
        // Content taller than the room beside the icon: shorter (it scrolls), never over
        // the icon. The tray of the test display at 1.5x (683 x 512 points).
        const QRect at15x(0, 0, 683, 512);
        const QSize tall(300, 545);
        QTest::newRow("tall, top tray at 1.5x") << QRect(660, 0, 22, 21) << at15x << QRect(383, 23, 300, 489) << tall;
        QTest::newRow("tall, bottom tray")
            << QRect(500, 744, 24, 24) << screen << QRect(362, 0, 300, 742) << QSize(300, 900);
        QTest::newRow("taller than the screen below a top tray")
            << QRect(500, 0, 24, 24) << screen << QRect(362, 26, 300, 742) << QSize(300, 900);
        QTest::newRow("a point mid-screen with little room either side")
            << QRect(200, 300, 1, 1) << QRect(0, 150, 1024, 300) << QRect(51, 150, 300, 300) << QSize(300, 545);
    }

    void placement()
    {
        QFETCH(QRect, anchor);
        QFETCH(QRect, available);
        QFETCH(QRect, expected);
        QFETCH(QSize, content);
        const QRect frame = Popover::placement(anchor, content, available);
        QCOMPARE(frame, expected);
        QVERIFY(available.contains(frame));
    }

    // At a fractional scale the window system rounds a window's position and size each
    // on its own; the popover and its sheets, filling the room below a top-right tray,
    // must still end on the screen's last device pixel, not one past it.
    void staysInsideTheScreenInDevicePixels_data()
    {
        QTest::addColumn<QSize>("device");
        QTest::addColumn<qreal>("ratio");
        for (const QSize device : { QSize(1024, 768), QSize(800, 600), QSize(1366, 768), QSize(1280, 800) }) {
            for (const qreal ratio : { 1.0, 1.25, 1.5, 1.75, 2.0 }) {
                const QString tag = QStringLiteral("%1x%2 at %3").arg(device.width()).arg(device.height()).arg(ratio);
                QTest::newRow(qPrintable(tag)) << device << ratio;
            }
        }
    }

    void staysInsideTheScreenInDevicePixels()
    {
        QFETCH(QSize, device);
        QFETCH(qreal, ratio);
        // What a screen reports in device-independent pixels, and how a window's frame
        // becomes device pixels.
        const QRect screen(QPoint(0, 0), QSizeF(device.width() / ratio, device.height() / ratio).toSize());
        const auto onDevice = [ratio](const QRect& frame) {
            return QRect(qRound(frame.x() * ratio), qRound(frame.y() * ratio), qRound(frame.width() * ratio),
                qRound(frame.height() * ratio));
        };
        const QRect available = PopupFamily::insideOnDevice(screen, ratio);
        QVERIFY(screen.contains(available));
        const QRect deviceScreen(QPoint(0, 0), device);
        for (int iconX = screen.width() - 60; iconX < screen.width(); ++iconX) {
            const QRect anchor(iconX, 0, 22, 21);
            for (const QSize content : { QSize(314, 2000), QSize(300, 400), QSize(314, 489) }) {
                const QRect popover = Popover::placement(anchor, content, available);
                QVERIFY2(deviceScreen.contains(onDevice(popover)),
                    qPrintable(QStringLiteral("popover %1,%2 %3x%4")
                                   .arg(popover.x())
                                   .arg(popover.y())
                                   .arg(popover.width())
                                   .arg(popover.height())));
                const QRect sheet = SheetWindow::placement(popover, QSize(400, 500), available, false);
                QVERIFY(deviceScreen.contains(onDevice(sheet)));
            }
        }
        // Nothing is given up where there is no rounding.
        if (ratio == std::floor(ratio))
            QCOMPARE(available, screen);
        else
            QVERIFY(available.width() >= screen.width() - 2 && available.height() >= screen.height() - 2);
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

    void escapeClosesTheTopmostWindowFirst()
    {
        Popover popover(makeContent());
        QSignalSpy closed(&popover, &Popover::closed);
        popover.showRelativeTo(QRect(500, 0, 24, 24));
        SheetHost sheets(popover.content());
        QSignalSpy dismissed(&sheets, &SheetHost::dismissed);
        QVERIFY(sheets.present(new TestSheet(QSize(300, 400))));
        // Sent straight to the windows: the offscreen platform makes the app inactive
        // when a popup hides, which closes every popup (tst_PopoverOnDisplay shows the
        // same order on a real X server).
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(sheets.sheetWindow(), &escape);
        QCOMPARE(dismissed.count(), 1);
        QVERIFY(popover.isShown());
        QCOMPARE(closed.count(), 0);
        QKeyEvent again(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&popover, &again);
        QVERIFY(!popover.isShown());
        QCOMPARE(closed.count(), 1);
    }

    void sheetPlacement_data()
    {
        QTest::addColumn<QRect>("host");
        QTest::addColumn<QSize>("designed");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("expected");
        // The test display (1024 x 768 pixels, a 32-pixel tray panel at the top right) in
        // device-independent pixels at 1x, 1.5x and 2x, the popover under the icon.
        const QRect at1x(0, 0, 1024, 768);
        const QRect host1x(724, 34, 300, 400);
        QTest::newRow("1x editor") << host1x << QSize(400, 500) << at1x << QRect(624, 34, 400, 500);
        QTest::newRow("1x help, shorter than the popover")
            << host1x << QSize(400, 350) << at1x << QRect(624, 34, 400, 400);
        QTest::newRow("1x language, the popover's size") << host1x << QSize(300, 400) << at1x << host1x;
        const QRect at15x(0, 0, 683, 512);
        const QRect host15x(383, 23, 300, 400);
        QTest::newRow("1.5x editor: shorter, never over the panel")
            << host15x << QSize(400, 500) << at15x << QRect(283, 23, 400, 489);
        QTest::newRow("1.5x help") << host15x << QSize(400, 350) << at15x << QRect(283, 23, 400, 400);
        const QRect at2x(0, 0, 512, 384);
        const QRect host2x(212, 0, 300, 384);
        QTest::newRow("2x editor: the screen's height") << host2x << QSize(400, 500) << at2x << QRect(112, 0, 400, 384);
        QTest::newRow("2x help") << host2x << QSize(400, 350) << at2x << QRect(112, 0, 400, 384);
        const QRect bottomHost(362, 342, 300, 400);
        QTest::newRow("bottom panel: grows upwards")
            << bottomHost << QSize(400, 500) << at1x << QRect(312, 242, 400, 500);
        QTest::newRow("bottom panel at 1.5x: shorter, never over the panel")
            << QRect(200, 88, 300, 400) << QSize(400, 500) << at15x << QRect(150, 0, 400, 488);
    }

    void sheetPlacement()
    {
        QFETCH(QRect, host);
        QFETCH(QSize, designed);
        QFETCH(QRect, available);
        QFETCH(QRect, expected);
        const QRect frame = SheetWindow::placement(host, designed, available);
        QCOMPARE(frame, expected);
        QVERIFY(available.contains(frame));
        QVERIFY(frame.contains(host.intersected(available)));
    }

    void sheetGrowsAwayFromTheHostsTray()
    {
        // At 1.5x the popover fills the room below a top tray, so its middle lies below
        // the screen's: only the popover can tell that its tray is at the top.
        const QRect at15x(0, 0, 683, 512);
        const QRect host(369, 23, 314, 489);
        QCOMPARE(SheetWindow::placement(host, QSize(400, 500), at15x, false), QRect(283, 23, 400, 489));
        const QRect bottomHost(369, 0, 314, 489);
        QCOMPARE(SheetWindow::placement(bottomHost, QSize(400, 500), at15x, true), QRect(283, 0, 400, 489));

        // The popover tells its sheets.
        auto* content = new QWidget;
        content->setFixedSize(300, 545);
        Popover popover(content);
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        popover.showRelativeTo(QRect(available.right() - 30, available.top(), 22, 21));
        QCOMPARE(popover.property(SheetWindow::opensUpwardsProperty).toBool(), false);
        popover.closePopover();
        popover.showRelativeTo(QRect(available.right() - 30, available.bottom() - 20, 22, 21));
        QCOMPARE(popover.property(SheetWindow::opensUpwardsProperty).toBool(), true);
        popover.closePopover();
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
