// End to end on a virtual display with a tray host: the icon sits in the tray, a
// click on it opens the 300 x 400 popover below it, a click outside closes it.
#include "AppProcess.h"
#include "support/TestEnvironment.h"

#include <QImage>

// The slots run in the order declared and share one app and one display, so each test starts from
// what the previous one left. clickOutsideCloses needs the popover that
// clickOpensPopoverBelowTheIcon opened, and rightClickOpensItToo first closes the one
// iconTogglesPopover left open.
class TestTrayPopover : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(AppProcess::binaryPath()), qPrintable(AppProcess::binaryPath()));
        // The display is built only after the binary is known to exist, and the app starts on it.
        m_display = std::make_unique<VirtualDisplay>();
        QVERIFY2(m_display->isReady(), qPrintable(m_display->errorString()));
        QVERIFY(m_app.start(*m_display));
        // Waiting for this line means the icon is registered before any test looks for it in the
        // tray.
        QVERIFY2(m_app.waitForLine(QStringLiteral("status item shown")) >= 0, qPrintable(m_app.transcript()));
    }

    void cleanupTestCase()
    {
        // The app is stopped before the display it runs on is destroyed. By now
        // quitsCleanlyOnSigterm has normally ended it already.
        m_app.stop();
        m_display.reset();
    }

    void iconIsInTheTray()
    {
        const auto icon = trayIconGeometry(*m_display);
        QVERIFY2(icon, qPrintable(m_app.transcript()));
        // Anything smaller than 16 by 16 would count as a placeholder rather than a drawn icon.
        QVERIFY(icon->width() >= 16 && icon->height() >= 16);
        QVERIFY(m_app.lines().filter(QStringLiteral("no system tray")).isEmpty());

        // The image is drawn: its dark rim shows on the tray's light panel.
        const QString shot = AppProcess::screenshotPath(QStringLiteral("tray_icon.png"));
        QVERIFY(m_display->screenshot(shot));
        const QImage image(shot);
        // Counts icon pixels whose gray value, from 0 to 255, is under 80. For a 22 by 22 icon
        // that is up to 484 pixels, of which more than 30 must be dark.
        int dark = 0;
        for (int y = icon->top(); y <= icon->bottom(); ++y) {
            for (int x = icon->left(); x <= icon->right(); ++x)
                dark += qGray(image.pixel(x, y)) < 80 ? 1 : 0;
        }
        QVERIFY2(dark > 30, qPrintable(QString::number(dark)));
    }

    void clickOpensPopoverBelowTheIcon()
    {
        const auto icon = trayIconGeometry(*m_display);
        QVERIFY(icon);
        QVERIFY(m_display->click(icon->center()));
        std::optional<QRect> popover;
        QTRY_VERIFY_WITH_TIMEOUT((popover = popoverGeometry(*m_display)).has_value(), 10000);

        QCOMPARE(popover->size(), QSize(300, 400));
        QVERIFY2(popover->top() > icon->bottom(),
            qPrintable(QStringLiteral("popover top %1, icon bottom %2").arg(popover->top()).arg(icon->bottom())));
        QVERIFY(popover->top() - icon->bottom() < 16);
        // The whole popover must lie on the screen.
        QVERIFY(QRect(QPoint(0, 0), m_display->screenSize()).contains(*popover));
        // As close under the icon as the screen's edge allows.
        QVERIFY(popover->right() >= icon->left());

        QTest::qWait(300); // let it paint
        QVERIFY(m_display->screenshot(AppProcess::screenshotPath(QStringLiteral("popover_open.png"))));
    }

    void clickOutsideCloses()
    {
        QVERIFY(popoverGeometry(*m_display));
        // The point (120, 600) is used as a spot away from the icon and the popover.
        QVERIFY(m_display->click(QPoint(120, 600)));
        QTRY_VERIFY_WITH_TIMEOUT(!popoverGeometry(*m_display), 10000);
        QVERIFY(m_app.isRunning());
    }

    void iconTogglesPopover()
    {
        const auto icon = trayIconGeometry(*m_display);
        QVERIFY(icon);
        QVERIFY(m_display->click(icon->center()));
        QTRY_VERIFY_WITH_TIMEOUT(popoverGeometry(*m_display).has_value(), 10000);
        QVERIFY(m_display->click(icon->center()));
        QTRY_VERIFY_WITH_TIMEOUT(!popoverGeometry(*m_display), 10000);
        // The click that closed it did not open it again.
        QTest::qWait(500);
        // Checked again after the wait, so that a close followed by a delayed reopen would be
        // caught.
        QVERIFY(!popoverGeometry(*m_display));
        QVERIFY(m_display->click(icon->center()));
        QTRY_VERIFY_WITH_TIMEOUT(popoverGeometry(*m_display).has_value(), 10000);
    }

    void rightClickOpensItToo()
    {
        const auto icon = trayIconGeometry(*m_display);
        QVERIFY(icon);
        // The popover is closed first, because iconTogglesPopover leaves it open.
        QVERIFY(m_display->click(QPoint(120, 600)));
        QTRY_VERIFY_WITH_TIMEOUT(!popoverGeometry(*m_display), 10000);
        // Button 3 is the right mouse button in xdotool.
        QVERIFY(m_display->runTool(QStringLiteral("xdotool"),
            { QStringLiteral("mousemove"), QString::number(icon->center().x()), QString::number(icon->center().y()),
                QStringLiteral("click"), QStringLiteral("3") }));
        QTRY_VERIFY_WITH_TIMEOUT(popoverGeometry(*m_display).has_value(), 10000);
        QVERIFY(m_display->click(QPoint(120, 600)));
        QTRY_VERIFY_WITH_TIMEOUT(!popoverGeometry(*m_display), 10000);
    }

    void hoverShowsATooltip()
    {
        const auto icon = trayIconGeometry(*m_display);
        QVERIFY(icon);
        // Counts the app's windows titled exactly "Inkovara"; the tooltip adds one more.
        const int before = m_display->visibleWindows(QStringLiteral("^Inkovara$")).size();
        // The pointer lands 2 pixels left of the centre and then on it, so it reaches the icon by
        // a motion event.
        QVERIFY(m_display->runTool(QStringLiteral("xdotool"),
            { QStringLiteral("mousemove"), QString::number(icon->center().x() - 2), QString::number(icon->center().y()),
                QStringLiteral("mousemove"), QString::number(icon->center().x()),
                QString::number(icon->center().y()) }));
        // A small window of the app's next to the icon: the tooltip with its name.
        QTRY_VERIFY_WITH_TIMEOUT(m_display->visibleWindows(QStringLiteral("^Inkovara$")).size() > before, 10000);
        QVERIFY(m_display->screenshot(AppProcess::screenshotPath(QStringLiteral("tray_tooltip.png"))));
    }

    // This slot runs last; the transcript is shown if SIGTERM does not end the app.
    void quitsCleanlyOnSigterm() { QVERIFY2(m_app.terminate(), qPrintable(m_app.transcript())); }

private:
    // The display is held by pointer so it can be created in initTestCase and destroyed after the
    // app in cleanupTestCase.
    std::unique_ptr<VirtualDisplay> m_display;
    AppProcess m_app;
};

INKOVARA_TEST_MAIN(TestTrayPopover)
#include "tst_TrayPopover.moc"
