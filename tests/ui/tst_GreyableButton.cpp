// A button drawn greyed while it stays enabled: only its label changes colour; its
// face and focus frame are drawn as for the normal button.
#include "ui/widgets/GreyableButton.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <cstdlib>

namespace {

// Counts the pixels near one colour: the middle of a glyph's strokes.
int pixelsOf(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const int distance = std::abs(qRed(pixel) - qRed(colour)) + std::abs(qGreen(pixel) - qGreen(colour))
                + std::abs(qBlue(pixel) - qBlue(colour));
            count += distance < 90 ? 1 : 0;
        }
    }
    return count;
}

} // namespace

class GreyableButtonTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void labelTakesTheDisabledColour_data()
    {
        QTest::addColumn<bool>("focused");
        QTest::newRow("without focus") << false;
        QTest::newRow("with focus") << true;
    }
    void labelTakesTheDisabledColour()
    {
        QFETCH(bool, focused);
        QWidget window;
        auto* button = new GreyableButton(QStringLiteral("MMMM Print Now"), &window);
        QPalette palette = button->palette();
        palette.setColor(QPalette::Active, QPalette::ButtonText, Qt::red);
        palette.setColor(QPalette::Inactive, QPalette::ButtonText, Qt::red);
        palette.setColor(QPalette::Disabled, QPalette::ButtonText, Qt::blue);
        button->setPalette(palette);
        button->resize(200, 32);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (focused) {
            window.activateWindow();
            button->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(button->hasFocus());
        } else {
            button->setFocusPolicy(Qt::NoFocus);
            button->clearFocus();
        }

        const QImage normal = button->grab().toImage();
        button->setGreyed(true);
        QVERIFY(button->isEnabled());
        const QImage greyed = button->grab().toImage();
        QVERIFY(pixelsOf(normal, qRgb(255, 0, 0)) > 10);
        QCOMPARE(pixelsOf(normal, qRgb(0, 0, 255)), 0);
        QVERIFY(pixelsOf(greyed, qRgb(0, 0, 255)) > 10);
        QCOMPARE(pixelsOf(greyed, qRgb(255, 0, 0)), 0);
        QCOMPARE(button->hasFocus(), focused);

        // Without a label the two are one and the same picture: face and focus frame.
        button->setText(QString());
        const QImage greyedFace = button->grab().toImage();
        button->setGreyed(false);
        QCOMPARE(button->grab().toImage(), greyedFace);
    }
};

QTEST_MAIN(GreyableButtonTest)
#include "tst_GreyableButton.moc"
