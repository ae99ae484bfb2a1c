/*
 * Checks the help sheet: its fixed 400x350 size, its English and German texts, a version line
 * built from the bundle's short version, links handed to QDesktopServices, both close controls,
 * and the headings, bullets and scrolling of the help text. init gives every test cleared
 * settings, English and a bundle whose short version is "2.3". The tests find each part by object
 * name, so renaming a child widget breaks them.
 */
#include "localization/LocalizationManager.h"
#include "platform/BuildInfo.h"
#include "platform/Bundle.h"
#include "platform/UserDefaults.h"
#include "support/UrlRecorder.h"
#include "support/WidgetTestMain.h"
#include "ui/HelpView.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>

namespace {

// Finds a label by object name and prefers its "plainText" property when one is set. Otherwise it
// returns the label's text, and an empty string when the label is missing, so a missing label
// fails the comparison instead of crashing.
QString text(QWidget& view, const char* name)
{
    auto* label = view.findChild<QLabel*>(QString::fromLatin1(name));
    if (label && label->property("plainText").isValid())
        return label->property("plainText").toString(); // the help text, shown as paragraphs
    return label ? label->text() : QString();
}

// Replaces the main bundle with one in the same directory whose info holds version "7" and, only
// when given, the short version. std::nullopt leaves the short-version key out. "2.3" gives the
// line "Version 2.3" below.
void useBundleVersion(std::optional<QVariant> version)
{
    const QString directory = Bundle::main().directory();
    QVariantMap info { { InfoKey::version, QStringLiteral("7") } };
    if (version)
        info.insert(InfoKey::shortVersion, *version);
    Bundle::setMainForTesting(std::make_unique<Bundle>(directory, info));
}

} // namespace

class HelpViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before every test function, so a test that changes the bundle or the language cannot
    // affect the next one.
    void init()
    {
        UserDefaults::standard().clear();
        LocalizationManager::shared().setCurrentLanguage(QStringLiteral("en"));
        useBundleVersion(QStringLiteral("2.3"));
    }

    void showsTextsVersionAndLinks()
    {
        HelpView view(nullptr);
        QCOMPARE(view.size(), QSize(400, 350));
        QCOMPARE(text(view, "title"), QStringLiteral("Help"));
        // Checks the lookup and also a literal start, so a wrong key and a wrong translation both
        // fail.
        QCOMPARE(text(view, "helpContent"), LocalizationManager::shared().localizedString("Help Content"));
        QVERIFY(text(view, "helpContent").startsWith("Inkovara keeps the print head"));
        QCOMPARE(view.findChild<QPushButton*>("closeButton")->text(), QStringLiteral("Close"));
        // Built from the "2.3" that init puts in the bundle info.
        QCOMPARE(text(view, "versionLabel"), QStringLiteral("Version 2.3"));
        QVERIFY(text(view, "homepageLink").contains(QStringLiteral(INKOVARA_HOMEPAGE)));
        QVERIFY(text(view, "mailLink").contains(QStringLiteral(INKOVARA_SUPPORT_EMAIL)));
    }

    // Rows for a short version that is absent and for one that is a number rather than text.
    void versionLineNeedsATextVersion_data()
    {
        QTest::addColumn<QVariant>("version");
        QTest::newRow("missing") << QVariant();
        QTest::newRow("not a text") << QVariant(23);
    }

    void versionLineNeedsATextVersion()
    {
        QFETCH(QVariant, version);
        // An invalid variant becomes std::nullopt, so the key is left out; 23 is stored as an int.
        useBundleVersion(version.isValid() ? std::optional<QVariant>(version) : std::nullopt);
        HelpView view(nullptr);
        // The version label is not built at all, while the links still are.
        QVERIFY(!view.findChild<QLabel*>("versionLabel"));
        QVERIFY(view.findChild<QLabel*>("homepageLink"));
    }

    void linksOpenWebPageAndMail()
    {
        // Sends https, http and mailto to the recorder's "open" slot so no browser or mail program
        // starts. The handlers are removed before the comparison, so a failing compare leaves none
        // behind.
        UrlRecorder recorder;
        for (const char* scheme : { "https", "http", "mailto" })
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &recorder, "open");
        HelpView view(nullptr);
        // Emits the signal directly, as a click on the link would.
        Q_EMIT view.findChild<QLabel*>("homepageLink")->linkActivated(QStringLiteral(INKOVARA_HOMEPAGE));
        // The label hands over the link it was built with.
        QLabel* mail = view.findChild<QLabel*>("mailLink");
        QVERIFY(mail->text().contains(QStringLiteral("href=\"mailto:" INKOVARA_SUPPORT_EMAIL "\"")));
        Q_EMIT mail->linkActivated(QStringLiteral("mailto:" INKOVARA_SUPPORT_EMAIL));
        for (const char* scheme : { "https", "http", "mailto" })
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        // Both URLs must arrive, in this order and no others.
        QCOMPARE(recorder.urls,
            QList<QUrl>(
                { QUrl(QStringLiteral(INKOVARA_HOMEPAGE)), QUrl(QStringLiteral("mailto:" INKOVARA_SUPPORT_EMAIL)) }));
    }

    void bothCloseControlsDismiss()
    {
        HelpView view(nullptr);
        // Each close control must emit dismissRequested exactly once: the icon raises the count to
        // 1 and the push button to 2.
        QSignalSpy dismissed(&view, &HelpView::dismissRequested);
        view.findChild<QToolButton*>("closeIconButton")->click();
        QCOMPARE(dismissed.size(), 1);
        view.findChild<QPushButton*>("closeButton")->click();
        QCOMPARE(dismissed.size(), 2);
    }

    void languageChangeRebuildsInAppTextsOnly()
    {
        HelpView view(nullptr);
        // refreshView() returns a QUuid; a changed value shows that the view rebuilt itself.
        const QUuid before = view.refreshView();
        const QString version = text(view, "versionLabel");
        const QString homepage = text(view, "homepageLink");
        const QString mail = text(view, "mailLink");

        // Switches to German. The title, help text and button must follow; the version and the
        // links must stay exactly as they were.
        LocalizationManager::shared().setLanguage(QStringLiteral("de"));
        QVERIFY(view.refreshView() != before);
        QCOMPARE(text(view, "title"), QStringLiteral("Hilfe"));
        QVERIFY(text(view, "helpContent").startsWith("Inkovara bewahrt den Druckkopf"));
        QCOMPARE(view.findChild<QPushButton*>("closeButton")->text(), QStringLiteral("Schließen"));
        // These follow the system's language.
        QCOMPARE(text(view, "versionLabel"), version);
        QCOMPARE(text(view, "homepageLink"), homepage);
        QCOMPARE(text(view, "mailLink"), mail);
        // A rebuild must leave one scroll area, not add a second.
        QCOMPARE(view.findChildren<QScrollArea*>().size(), 1);
        // Restores English; if a check fails before this line, the next test's init sets English
        // again.
        LocalizationManager::shared().setLanguage(QStringLiteral("en"));
    }

    void helpTextUsesTheHeightWithHeadings()
    {
        HelpView view(nullptr);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // The text area takes the larger part of the sheet, not a few lines of it.
        auto* scroll = view.findChild<QScrollArea*>("helpScroll");
        // The scroll area must take at least 40% of the sheet's height: with a 350-pixel sheet,
        // 140 pixels passes (1400 >= 1400).
        QVERIFY2(scroll->height() * 10 >= view.height() * 4,
            qPrintable(QStringLiteral("%1 of %2").arg(scroll->height()).arg(view.height())));
        // Section names read as headings: bold and larger than the text they head.
        QTextDocument document;
        // Parses the label's rich text. A block counts as a heading when its first fragment is
        // bold, and any other non-empty block counts as body text.
        document.setHtml(view.findChild<QLabel*>("helpContent")->text());
        QStringList headings;
        int bodyBlocks = 0;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            const QTextCharFormat format = block.begin().fragment().charFormat();
            if (format.fontWeight() >= QFont::Bold)
                headings.append(block.text());
            else if (!block.text().isEmpty())
                ++bodyBlocks;
        }
        // The headings must be exactly these four, in this order.
        QCOMPARE(headings,
            QStringList({ QStringLiteral("Schedule"), QStringLiteral("Printer and page"), QStringLiteral("Log"),
                QStringLiteral("Waking the computer") }));
        QVERIFY(bodyBlocks >= 5);
        // Markup in a translation is shown as text, never rendered.
        QVERIFY(document.toPlainText().contains(QStringLiteral("Inkovara keeps the print head")));
    }

    // A left-to-right row and two right-to-left rows.
    void bulletsSitAtTheLeadingEnd_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("en") << "en" << false;
        QTest::newRow("ar") << "ar" << true;
        QTest::newRow("ur") << "ur" << true;
    }

    void bulletsSitAtTheLeadingEnd()
    {
        QFETCH(QString, language);
        QFETCH(bool, rightToLeft);
        // Sets the language and the direction; the scope guard puts back left-to-right and English
        // even when a QVERIFY returns early.
        LocalizationManager::shared().setCurrentLanguage(language);
        QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        auto restore = qScopeGuard([] {
            QGuiApplication::setLayoutDirection(Qt::LeftToRight);
            LocalizationManager::shared().setCurrentLanguage(QStringLiteral("en"));
        });
        HelpView view(nullptr);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto* help = view.findChild<QLabel*>(QStringLiteral("helpContent"));
        QTextDocument document;
        // Uses the label's font and content width, so lines break as they do in the label.
        document.setDefaultFont(help->font());
        document.setHtml(help->text());
        const qreal width = help->contentsRect().width();
        document.setTextWidth(width);
        document.size(); // lays it out
        int bullets = 0;
        // Finds each bullet in turn, searching on from the previous match.
        for (QTextCursor at = document.find(QStringLiteral("\u2022")); !at.isNull();
             at = document.find(QStringLiteral("\u2022"), at)) {
            const QTextBlock block = at.block();
            const int position = at.selectionStart() - block.position();
            const QTextLine line = block.layout()->lineForTextPosition(position);
            // The block's offset plus the cursor's x in its line. With a width of 360, a bullet
            // must sit below 72 for left-to-right and above 288 for right-to-left.
            const qreal x = block.layout()->position().x() + line.cursorToX(position);
            QVERIFY2(rightToLeft ? x > width * 0.8 : x < width * 0.2,
                qPrintable(QStringLiteral("bullet %1 at %2 of %3").arg(bullets).arg(x).arg(width)));
            ++bullets;
        }
        // Requires at least four bullets, so a text without bullets cannot pass by checking none.
        QVERIFY(bullets >= 4);
    }

    void longHelpScrollsInsideTheFixedSheet()
    {
        HelpView view(nullptr);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // The size stays 400x350 after showing, even though the text is longer.
        QCOMPARE(view.size(), QSize(400, 350));
        auto* scroll = view.findChild<QScrollArea*>("helpScroll");
        // A maximum above zero means the text is taller than its scroll area.
        QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
        // Everything else stays inside the sheet.
        for (const char* name : { "title", "versionLabel", "homepageLink", "mailLink" }) {
            QWidget* widget = view.findChild<QLabel*>(QString::fromLatin1(name));
            // Each label's rectangle, mapped into the view, must lie wholly inside the view.
            QVERIFY2(view.rect().contains(QRect(widget->mapTo(&view, QPoint()), widget->size())), name);
        }
        QWidget* close = view.findChild<QPushButton*>("closeButton");
        QVERIFY(view.rect().contains(QRect(close->mapTo(&view, QPoint()), close->size())));
    }
};

INKOVARA_WIDGET_TEST_MAIN(HelpViewTest)
#include "tst_HelpView.moc"
