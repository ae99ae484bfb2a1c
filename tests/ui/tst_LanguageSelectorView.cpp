/*
 * Qt Test suite for the language picker. It checks the searchable language table and its filter,
 * the view's texts, size and checkmark, and what picking or cancelling does to the current
 * language, the stored defaults, the languageChanged notice and other open views. Helpers find
 * rows in the "languageList" tree by the code held in column 0 under Qt::UserRole and click them
 * with real mouse events. The pixel tests grab rendered images and look for ink darker than the
 * palette's base colour. Qt Test calls init() before each test function, so every test starts with
 * cleared defaults and English.
 */
#include "localization/LocalizationManager.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "support/WidgetTestMain.h"
#include "ui/HelpView.h"
#include "ui/LanguageList.h"
#include "ui/LanguageSelectorView.h"
#include "ui/LogView.h"
#include "ui/popup/LanguageDirection.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTreeWidget>

namespace {

// Maps languages to their codes, keeping table order, so a filter result can be compared with
// view.shownCodes().
QStringList codes(const QList<LanguageList::Language>& languages)
{
    QStringList result;
    for (const auto& language : languages)
        result.append(language.code);
    return result;
}

// Maps languages to their display names, keeping table order, for the search expectations.
QStringList names(const QList<LanguageList::Language>& languages)
{
    QStringList result;
    for (const auto& language : languages)
        result.append(language.name);
    return result;
}

// Codes of the rows that carry the checkmark.
QStringList checkedCodes(LanguageSelectorView& view)
{
    // A row counts as checked when its column 1 icon is set. The code is read from column 0's
    // UserRole, and the result keeps row order.
    auto* list = view.findChild<QTreeWidget*>("languageList");
    QStringList result;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (!list->topLevelItem(i)->icon(1).isNull())
            result.append(list->topLevelItem(i)->data(0, Qt::UserRole).toString());
    }
    return result;
}

// Clicks the shown row whose code matches, using a real mouse event on the viewport so the view's
// own click handling runs.
void clickRow(LanguageSelectorView& view, const QString& code)
{
    auto* list = view.findChild<QTreeWidget*>("languageList");
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list->topLevelItem(i);
        if (item->data(0, Qt::UserRole).toString() != code)
            continue;
        // Scrolling first keeps the row's visual rect inside the viewport; otherwise the click
        // could land outside any row.
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        return;
    }
    // Reached only when no top-level row carries the code, for example when the search field has
    // filtered it away.
    QFAIL("row not shown");
}

} // namespace

class LanguageSelectorViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void namesShareOneBaseline()
    {
        // Text in the list's own colour and a font of its own per script: each name's ink
        // must end on the same line of its row (none of these names has a descender).
        LanguageSelectorView view;
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto* list = view.findChild<QTreeWidget*>("languageList");
        const QImage shot = list->viewport()->grab().toImage();
        const QColor base = list->palette().color(QPalette::Base);
        // Scans the row from its bottom pixel upward and returns the offset from the row top of
        // the lowest inked line, or -1 when the code has no row or no ink. Example: a row with top
        // 40 whose lowest dark pixel is at y 55 gives 15.
        auto inkBottom = [&](const QString& code) {
            for (int i = 0; i < list->topLevelItemCount(); ++i) {
                QTreeWidgetItem* item = list->topLevelItem(i);
                if (item->data(0, Qt::UserRole).toString() != code)
                    continue;
                const QRect row = list->visualItemRect(item);
                for (int y = row.bottom(); y >= row.top(); --y) {
                    // Only the row's leftmost 120 pixels are scanned, clipped to the image width.
                    for (int x = row.left(); x < row.left() + 120 && x < shot.width(); ++x) {
                        // A pixel counts as ink only when it is more than 100 grey levels darker
                        // than the base, so faint antialiased edges are skipped.
                        if (qGray(shot.pixel(x, y)) < qGray(base.rgb()) - 100)
                            return y - row.top();
                    }
                }
            }
            return -1;
        };
        const int czech = inkBottom(QStringLiteral("cs"));
        const int bengali = inkBottom(QStringLiteral("bn"));
        const int catalan = inkBottom(QStringLiteral("ca"));
        // Bengali needs no check of its own: catalan is at least 1 here, so a -1 for Bengali
        // always fails the comparison below.
        QVERIFY(czech > 0 && catalan > 0);
        QVERIFY2(std::abs(czech - catalan) <= 1, qPrintable(QStringLiteral("%1 %2").arg(czech).arg(catalan)));
        QVERIFY2(
            std::abs(bengali - catalan) <= 1, qPrintable(QStringLiteral("bn %1, ca %2").arg(bengali).arg(catalan)));
    }

    // The search field's placeholder is centred by its ink in every script: one that
    // hangs from a headline (Devanagari, Bengali, Gurmukhi) draws high in its line box.
    void placeholderCentredByItsInk_data()
    {
        // Each row names one language code. "ar" is the right-to-left case, and English is the
        // plain reference.
        QTest::addColumn<QString>("language");
        for (const char* language : { "en", "hi", "mr", "bn", "pa", "ar" })
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void placeholderCentredByItsInk()
    {
        QFETCH(QString, language);
        // Language and direction are set before the view is built, so its texts and layout are
        // made under them.
        LocalizationManager::shared().setCurrentLanguage(language);
        LanguageDirection::apply();
        // The guard restores English and left-to-right even when a QVERIFY returns early, so later
        // tests do not inherit this row's direction.
        const auto restore = qScopeGuard([] {
            LocalizationManager::shared().setCurrentLanguage(QStringLiteral("en"));
            LanguageDirection::apply();
        });
        LanguageSelectorView view;
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto* search = view.findChild<QLineEdit*>("searchField");
        search->clearFocus(); // no cursor line in the picture
        QVERIFY(search->text().isEmpty());
        const QImage shot = search->grab().toImage();
        // Rows with the placeholder's ink, away from the frame at both ends.
        const QColor base = search->palette().color(QPalette::Base);
        int first = -1;
        int last = -1;
        // For each pixel line, the first pixel more than 60 grey levels from the base marks the
        // line as inked. The loop then breaks to the next line, so first and last end as the
        // topmost and lowest inked lines.
        for (int y = 3; y < shot.height() - 3; ++y) {
            for (int x = 8; x < shot.width() - 8; ++x) {
                if (std::abs(qGray(shot.pixel(x, y)) - qGray(base.rgb())) > 60) {
                    if (first < 0)
                        first = y;
                    last = y;
                    break;
                }
            }
        }
        QVERIFY(first > 0);
        const qreal offset = (first + last) / 2.0 - (shot.height() - 1) / 2.0;
        QVERIFY2(std::abs(offset) <= 1.5,
            qPrintable(QStringLiteral("ink rows %1..%2 of %3").arg(first).arg(last).arg(shot.height())));

        // Typed text keeps the usual place.
        search->setText(QStringLiteral("de"));
        // With text present, the margins are empty, so any placement of the placeholder must not
        // move typed text.
        QCOMPARE(search->textMargins(), QMargins());
    }

    void init()
    {
        // Clearing the defaults lets tests such as cancelChangesNothing check that the language
        // key was never written.
        UserDefaults::standard().clear();
        LocalizationManager::shared().setCurrentLanguage(QStringLiteral("en"));
    }

    void fullTable()
    {
        // Pins the table: 50 entries, "ar" first, "de" at index 6 and "zh-Hant" last. An empty
        // filter returns the whole table unchanged.
        const auto& all = LanguageList::languages();
        QCOMPARE(all.size(), 50);
        QCOMPARE(all.first(), (LanguageList::Language { "ar", "العربية" }));
        QCOMPARE(all.at(6), (LanguageList::Language { "de", "Deutsch" }));
        QCOMPARE(all.last(), (LanguageList::Language { "zh-Hant", "繁體中文" }));
        QCOMPARE(LanguageList::filtered(QString()), all);
    }

    void search_data()
    {
        // Results keep table order and match either a name or a code, case-insensitively and
        // without trimming. "sk" finds seven names containing it, then Slovenčina by its code.
        // "ja" finds 日本語 by code and Basa Jawa by name. A single blank matches names with a space,
        // while "sk " with a trailing blank matches nothing.
        QTest::addColumn<QString>("searchText");
        QTest::addColumn<QStringList>("expectedNames");
        QTest::newRow("sk: names, then one code")
            << "sk"
            << QStringList { "Dansk", "Føroyskt", "Hrvatski", "Íslenska", "Norsk", "Polski", "Slovenčina", "Svenska" };
        QTest::newRow("DEUT: upper case") << "DEUT" << QStringList { "Deutsch" };
        QTest::newRow("ja: code and name in table order") << "ja" << QStringList { "日本語", "Basa Jawa" };
        QTest::newRow("zh") << "zh" << QStringList { "简体中文", "繁體中文" };
        QTest::newRow("hant: code lower-cased") << "hant" << QStringList { "繁體中文" };
        QTest::newRow("single blank") << " "
                                      << QStringList { "Bahasa Indonesia", "Basa Jawa", "Bahasa Melayu", "Tiếng Việt" };
        QTest::newRow("not trimmed") << "sk " << QStringList {};
        QTest::newRow("Unicode lower-casing") << "ČEŠ" << QStringList { "Čeština" };
        QTest::newRow("Greek capitals") << "ΕΛΛ" << QStringList { "Ελληνικά" };
        QTest::newRow("junk") << "xyzzy" << QStringList {};
    }

    void search()
    {
        QFETCH(QString, searchText);
        QFETCH(QStringList, expectedNames);
        // Checks the pure filter first, then that the view shows the same codes once the search
        // field holds the text; the view is never shown.
        QCOMPARE(names(LanguageList::filtered(searchText)), expectedNames);

        LanguageSelectorView view;
        view.findChild<QLineEdit*>("searchField")->setText(searchText);
        QCOMPARE(view.shownCodes(), codes(LanguageList::filtered(searchText)));
    }

    void layoutAndTexts()
    {
        LanguageSelectorView view;
        // Texts are chosen when the view is built: a view made after switching to German has
        // German texts. Each view starts at 300 by 400 with all 50 rows.
        QCOMPARE(view.size(), QSize(300, 400));
        QCOMPARE(view.findChild<QLabel*>("title")->text(), QStringLiteral("Select Language"));
        QCOMPARE(view.findChild<QLineEdit*>("searchField")->placeholderText(), QStringLiteral("Search"));
        QCOMPARE(view.findChild<QPushButton*>("cancelButton")->text(), QStringLiteral("Cancel"));
        QCOMPARE(view.shownCodes().size(), 50);

        LocalizationManager::shared().setCurrentLanguage(QStringLiteral("de"));
        LanguageSelectorView german;
        QCOMPARE(german.findChild<QLabel*>("title")->text(), QStringLiteral("Sprache auswählen"));
        QCOMPARE(german.findChild<QPushButton*>("cancelButton")->text(), QStringLiteral("Abbrechen"));
    }

    void checkmarkOnCurrentLanguageOnly_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QStringList>("checked");
        // The checkmark needs an exact, case-sensitive code match. A bare "zh" is no table code
        // and "DE" differs from "de", so neither checks any row.
        QTest::newRow("de") << "de" << QStringList { "de" };
        QTest::newRow("zh-Hant") << "zh-Hant" << QStringList { "zh-Hant" };
        QTest::newRow("bare zh: no row") << "zh" << QStringList {};
        QTest::newRow("case matters") << "DE" << QStringList {};
    }

    void checkmarkOnCurrentLanguageOnly()
    {
        QFETCH(QString, current);
        QFETCH(QStringList, checked);
        LocalizationManager::shared().setCurrentLanguage(current);
        LanguageSelectorView view;
        // selectedLanguage() reports the current language even when no row matches it.
        QCOMPARE(view.selectedLanguage(), current);
        QCOMPARE(checkedCodes(view), checked);
    }

    void choosingALanguageStoresItAndRebuildsOpenViews()
    {
        // The log and help views are built in English before the click, so the German texts at the
        // end show that they rebuilt on the change.
        LogView logs({});
        HelpView help(nullptr);
        LanguageSelectorView view;
        view.resize(300, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        int notices = 0;
        // Receiver context for the dismiss connection, so Qt drops the connection when it goes out
        // of scope; it is also passed to addObserver.
        QObject context;
        NotificationCenter::defaultCenter().addObserver(
            NotificationName::languageChanged, &context, [&notices](const Notification&) { ++notices; });
        QString languageWhenDismissed;
        // Records the language at the moment dismissRequested fires, which shows the new language
        // is already set before the view asks to close.
        connect(&view, &LanguageSelectorView::dismissRequested, &context,
            [&] { languageWhenDismissed = LocalizationManager::shared().currentLanguage(); });
        QSignalSpy dismissed(&view, &LanguageSelectorView::dismissRequested);

        // Narrowing the list first shows that clicking a filtered row chooses that row's code.
        view.findChild<QLineEdit*>("searchField")->setText("deu");
        clickRow(view, "de");

        // Exactly one languageChanged notice per click.
        QCOMPARE(notices, 1);
        QCOMPARE(dismissed.size(), 1);
        QCOMPARE(languageWhenDismissed, QStringLiteral("de"));
        QCOMPARE(view.selectedLanguage(), QStringLiteral("de"));
        QCOMPARE(LocalizationManager::shared().currentLanguage(), QStringLiteral("de"));
        QCOMPARE(UserDefaults::standard().string(DefaultsKey::userSelectedLanguage), QStringLiteral("de"));
        QCOMPARE(logs.findChild<QLabel*>("title")->text(), QStringLiteral("Druckprotokoll"));
        QCOMPARE(logs.findChild<QLabel*>("emptyLabel")->text(), QStringLiteral("Noch keine Einträge"));
        QCOMPARE(help.findChild<QLabel*>("title")->text(), QStringLiteral("Hilfe"));
        QCOMPARE(help.findChild<QPushButton*>("closeButton")->text(), QStringLiteral("Schließen"));
    }

    void choosingTheCurrentLanguageStillPostsAndCloses()
    {
        // Even picking the language already current posts a notice, dismisses and writes the
        // defaults. init cleared the defaults, so the stored "ja" comes from the click.
        LocalizationManager::shared().setCurrentLanguage(QStringLiteral("ja"));
        LanguageSelectorView view;
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        int notices = 0;
        QObject context;
        NotificationCenter::defaultCenter().addObserver(
            NotificationName::languageChanged, &context, [&notices](const Notification&) { ++notices; });
        QSignalSpy dismissed(&view, &LanguageSelectorView::dismissRequested);

        clickRow(view, "ja");
        QCOMPARE(notices, 1);
        QCOMPARE(dismissed.size(), 1);
        QCOMPARE(UserDefaults::standard().string(DefaultsKey::userSelectedLanguage), QStringLiteral("ja"));
    }

    void cancelChangesNothing()
    {
        LocalizationManager::shared().setCurrentLanguage(QStringLiteral("fr"));
        LanguageSelectorView view;
        int notices = 0;
        QObject context;
        NotificationCenter::defaultCenter().addObserver(
            NotificationName::languageChanged, &context, [&notices](const Notification&) { ++notices; });
        QSignalSpy dismissed(&view, &LanguageSelectorView::dismissRequested);

        // The filter leaves no rows, so cancel is tested on an empty list.
        view.findChild<QLineEdit*>("searchField")->setText("nothing like this");
        QVERIFY(view.shownCodes().isEmpty());
        view.findChild<QPushButton*>("cancelButton")->click();
        QCOMPARE(dismissed.size(), 1);
        QCOMPARE(notices, 0);
        QCOMPARE(LocalizationManager::shared().currentLanguage(), QStringLiteral("fr"));
        // Setting "fr" through the manager did not write the key, and cancel did not either.
        QVERIFY(!UserDefaults::standard().contains(DefaultsKey::userSelectedLanguage));
    }
};

INKOVARA_WIDGET_TEST_MAIN(LanguageSelectorViewTest)
#include "tst_LanguageSelectorView.moc"
