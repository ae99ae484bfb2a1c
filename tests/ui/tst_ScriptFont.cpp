// The popover's font for the in-app language: a family that covers the language's
// script when the system has one (so Urdu's letters join and Devanagari sits centred),
// the desktop font otherwise.
#include "localization/LocalizationManager.h"
#include "platform/UserDefaults.h"
#include "printing/PrinterManager.h"
#include "printlog/LogManager.h"
#include "schedule/ScheduleManager.h"
#include "support/TestAppContext.h"
#include "support/WidgetTestMain.h"
#include "ui/LanguageList.h"
#include "ui/MenuBarView.h"
#include "ui/popup/Popover.h"
#include "ui/widgets/ScriptFont.h"
#include "update/UpdaterManager.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRawFont>

namespace {

// The texts the popover shows, with the font each is drawn in.
QList<std::pair<QString, QFont>> shownTexts(QWidget* view)
{
    // Only widgets visible relative to the view are collected, so hidden parts of the popover
    // don't count. Only labels and buttons give texts, and other widget kinds are skipped.
    QList<std::pair<QString, QFont>> texts;
    for (QWidget* w : view->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(view))
            continue;
        if (auto* label = qobject_cast<QLabel*>(w))
            texts.append({ label->text(), label->font() });
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts.append({ button->text(), button->font() });
    }
    return texts;
}

// Rows of the button's face, inside its frame, that hold text pixels: well apart from
// the face's own colour in that row (the text may be greyed, the face a gradient).
std::pair<int, int> inkRows(QPushButton* button)
{
    // Scans the rows between a 4-pixel inset on each side. In each row, the gray value at the left
    // inset is taken as the face colour, and a pixel that differs from it by more than 40 counts
    // as ink.
    const QImage image = button->grab().toImage();
    const int inset = 4;
    int top = -1;
    int bottom = -1;
    for (int y = inset; y < image.height() - inset; ++y) {
        const int face = qGray(image.pixel(inset, y));
        for (int x = inset; x < image.width() - inset; ++x) {
            if (std::abs(qGray(image.pixel(x, y)) - face) > 40) {
                if (top < 0)
                    top = y;
                bottom = y;
                break;
            }
        }
    }
    // Returns the rows above the first ink row and below the last one, measured from the image
    // edges. For example, with a height of 30, top 9 and bottom 20, the result is {9, 30-1-20 =
    // 9}. If no ink is found, top stays -1, so the first value is -1.
    return { top, image.height() - 1 - bottom };
}

} // namespace

class ScriptFontTest : public QObject {
    Q_OBJECT

    TestAppContext m_context;
    // These members are built once in initTestCase and shared by every test, so each language
    // switch acts on the same live popover.
    std::unique_ptr<PrinterManager> m_printers;
    std::unique_ptr<ScheduleManager> m_schedule;
    std::unique_ptr<LogManager> m_logs;
    std::unique_ptr<UpdaterManager> m_updater;
    MenuBarView* m_view = nullptr;
    std::unique_ptr<Popover> m_popover;
    // Captured before any language change, as the baseline that languages without a script family
    // must leave in place.
    QFont m_desktop;

private Q_SLOTS:
    void initTestCase()
    {
        UserDefaults::standard().clear();
        m_desktop = QApplication::font();
        LocalizationManager::shared().setCurrentLanguage(QStringLiteral("en"));
        m_printers = std::make_unique<PrinterManager>();
        m_printers->setCustomPDFPath(QStringLiteral("/tmp/page.pdf"));
        m_schedule = std::make_unique<ScheduleManager>(m_printers.get(), &m_context);
        m_logs = std::make_unique<LogManager>();
        m_updater = std::make_unique<UpdaterManager>();
        m_view = new MenuBarView(m_printers.get(), m_schedule.get(), m_logs.get(), m_updater.get());
        m_popover = std::make_unique<Popover>(m_view);
        m_popover->showRelativeTo(QRect(400, 0, 24, 24));
    }

    void everyLanguageGetsAFontForItsScript_data()
    {
        QTest::addColumn<QString>("code");
        for (const LanguageList::Language& language : LanguageList::languages())
            QTest::newRow(qPrintable(language.code)) << language.code;
    }

    void everyLanguageGetsAFontForItsScript()
    {
        QFETCH(QString, code);
        LocalizationManager::shared().setLanguage(code);
        const QString family = ScriptFont::installedFamily(code);
        if (family.isEmpty()) {
            // No family for the script (or none needed): the desktop's font, unchanged.
            QCOMPARE(QApplication::font(), m_desktop);
            return;
        }
        // With a script family, the application font lists that family first and the desktop
        // family second.
        QCOMPARE(QApplication::font().families(), QStringList({ family, m_desktop.family() }));
        // Every letter of every text comes from that one family: nothing is pieced
        // together from a second font.
        for (const auto& [text, font] : shownTexts(m_view->content())) {
            QFont primary(font);
            primary.setFamilies({ family });
            const QRawFont raw = QRawFont::fromFont(primary);
            for (const QChar ch : text) {
                // Non-letters and Latin or Common-script characters are skipped, so only the
                // language's own script is held to the family.
                if (!ch.isLetter() || ch.script() == QChar::Script_Latin || ch.script() == QChar::Script_Common)
                    continue;
                // The widget's font must name the script family first.
                QVERIFY2(font.families().value(0) == family, qPrintable(text + QStringLiteral(": ") + font.family()));
                // The raw font is built from that family alone, so a glyph that would only come
                // from the desktop fallback fails here. The code unit is printed as 4 zero-padded
                // hex digits, for example 0x41 as "0041".
                QVERIFY2(raw.supportsCharacter(ch),
                    qPrintable(QStringLiteral("%1 lacks U+%2 of \"%3\"")
                                   .arg(family)
                                   .arg(ch.unicode(), 4, 16, QLatin1Char('0'))
                                   .arg(text)));
            }
        }
    }

    void urduLettersAreCovered()
    {
        LocalizationManager::shared().setLanguage(QStringLiteral("ur"));
        if (ScriptFont::installedFamily(QStringLiteral("ur")).isEmpty())
            QSKIP("no font for Arabic script installed (fonts-noto-core)");
        // Builds the raw font from the application font after the switch, so its primary family is
        // the one being checked.
        const QRawFont raw = QRawFont::fromFont(QApplication::font());
        for (char16_t letter : { u'\u06C1', u'\u06D2', u'\u06BA', u'\u0679' })
            QVERIFY(raw.supportsCharacter(QChar(letter)));
    }

    void devanagariSitsCentredInButtons()
    {
        LocalizationManager::shared().setLanguage(QStringLiteral("hi"));
        if (ScriptFont::installedFamily(QStringLiteral("hi")).isEmpty())
            QSKIP("no font for Devanagari installed (fonts-noto-core)");
        // Waits for exposure so that grab() renders the buttons with the laid-out Hindi texts.
        QVERIFY(QTest::qWaitForWindowExposed(m_popover.get()));
        for (const char* name : { "selectButton", "clearButton", "printNowButton", "languageButton", "aboutButton" }) {
            auto* button = m_view->findChild<QPushButton*>(QString::fromLatin1(name));
            QVERIFY(button);
            const auto [above, below] = inkRows(button);
            // A negative value means inkRows found no ink in the button at all.
            QVERIFY2(above >= 0, name);
            // The ink (vowel marks above the headline included) sits mid-face, within
            // 3 pixels.
            QVERIFY2(std::abs(above - below) <= 3,
                qPrintable(QStringLiteral("%1 \"%2\": %3 px above the text, %4 below")
                               .arg(QString::fromLatin1(name), button->text())
                               .arg(above)
                               .arg(below)));
        }
    }

    void cleanupTestCase()
    {
        // Switching back to English must restore the desktop font exactly, as the next check
        // requires.
        LocalizationManager::shared().setLanguage(QStringLiteral("en"));
        QCOMPARE(QApplication::font(), m_desktop);
        // Destroys the popover here, at the end of the test case, rather than when the test object
        // goes away.
        m_popover.reset();
    }
};

INKOVARA_WIDGET_TEST_MAIN(ScriptFontTest)
#include "tst_ScriptFont.moc"
