/*
 * Checks the bundled testpage.pdf with poppler alone. initTestCase loads it once and keeps the
 * document and its first page in fields that every test reads, so a missing or empty file fails
 * there before the other tests run. The tests then check the page count and size, the extracted
 * text, and the colours of a low-resolution render.
 */
#include "platform/Bundle.h"
#include "support/TestEnvironment.h"

#include <QSet>
#include <QTest>

#include <poppler-document.h>
#include <poppler-image.h>
#include <poppler-page-renderer.h>
#include <poppler-page.h>

#include <memory>

// The built-in test page generated at build time: a nozzle check for every ink.
class TestTestPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void isOnePageThatFitsA4AndLetter();
    void namesTheProductAndWhyItWasPrinted();
    void usesEveryInk();

private:
    // The page is declared after the document, so it is destroyed first.
    std::unique_ptr<poppler::document> m_document;
    std::unique_ptr<poppler::page> m_page;
};

void TestTestPage::initTestCase()
{
    const std::optional<QString> path
        = Bundle::main().pathForResource(QStringLiteral("testpage"), QStringLiteral("pdf"));
    QVERIFY2(path, qPrintable(Bundle::main().directory()));
    m_document.reset(poppler::document::load_from_file(path->toStdString()));
    QVERIFY(m_document);
    QVERIFY(m_document->pages() > 0);
    m_page.reset(m_document->create_page(0));
}

void TestTestPage::isOnePageThatFitsA4AndLetter()
{
    QCOMPARE(m_document->pages(), 1);
    const poppler::rectf box = m_page->page_rect(poppler::media_box);
    // A4 is 595.3 x 841.9 pt, Letter 612 x 792 pt; portrait and within both.
    QVERIFY2(box.width() <= 595.3 && box.height() <= 792.0,
        qPrintable(QStringLiteral("%1 x %2").arg(box.width()).arg(box.height())));
    QVERIFY(box.height() > box.width());
    // The lower bounds rule out a tiny page: 500 x 700 pt is about 176 x 247 mm.
    QVERIFY(box.width() > 500 && box.height() > 700); // not a thumbnail either
}

void TestTestPage::namesTheProductAndWhyItWasPrinted()
{
    const poppler::byte_array utf8 = m_page->text().to_utf8();
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    QVERIFY2(text.contains(QStringLiteral("Inkovara")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("nozzles")), qPrintable(text));
}

void TestTestPage::usesEveryInk()
{
    poppler::page_renderer renderer;
    renderer.set_image_format(poppler::image::format_argb32);
    // Rendering at 50 dpi keeps the image small: a 595 x 792 pt page comes out at about 413 x 550
    // pixels.
    const poppler::image image = renderer.render_page(m_page.get(), 50, 50);
    QVERIFY(image.is_valid());

    int cyan = 0, magenta = 0, yellow = 0, black = 0;
    QSet<int> greys;
    for (int y = 0; y < image.height(); ++y) {
        // Each row starts at y times bytes_per_row, which allows for padding; ARGB32 holds one
        // pixel per native 32-bit word, red in bits 16-23, green 8-15, blue 0-7.
        const auto* row = reinterpret_cast<const quint32*>(image.const_data() + y * image.bytes_per_row());
        for (int x = 0; x < image.width(); ++x) {
            const int r = (row[x] >> 16) & 0xff, g = (row[x] >> 8) & 0xff, b = row[x] & 0xff;
            // Above 220 counts as on and below 35 as off, leaving room for antialiased edges; a
            // pixel in neither band matches no ink.
            auto on = [](int v) { return v > 220; };
            auto off = [](int v) { return v < 35; };
            if (off(r) && on(g) && on(b))
                ++cyan;
            else if (on(r) && off(g) && on(b))
                ++magenta;
            else if (on(r) && on(g) && off(b))
                ++yellow;
            else if (off(r) && off(g) && off(b))
                ++black;
            else if (r == g && g == b && r > 35 && r < 220)
                greys.insert(r / 16);
        }
    }
    // Each ink has a solid bar of thousands of pixels at this resolution.
    const int bar = 1000;
    QVERIFY2(cyan > bar, qPrintable(QString::number(cyan)));
    QVERIFY2(magenta > bar, qPrintable(QString::number(magenta)));
    QVERIFY2(yellow > bar, qPrintable(QString::number(yellow)));
    QVERIFY2(black > bar, qPrintable(QString::number(black)));
    // A ramp, not just black and white.
    QVERIFY2(greys.size() >= 6, qPrintable(QString::number(greys.size())));
}

INKOVARA_TEST_MAIN(TestTestPage)
#include "tst_testpage.moc"
