/*
 * Checks LocalizationManager's string lookup, language choice and persistence, partly in this
 * process and partly by running this same test binary again as a child. When main sees the child
 * argument, it skips the test runner. The child then prints the current language and the requested
 * lookups, one per line. runChild starts that child with a private XDG_CONFIG_HOME and fixed LANG
 * and LC_ALL, then reads the lines back. Two children sharing one config folder stand for an app
 * restart, so a stored choice must carry over while the system locale changes. The in-process
 * tests rely on init clearing UserDefaults and reloading the manager before each one.
 */
#include "localization/LocalizationManager.h"

#include "platform/Bundle.h"
#include "platform/NotificationCenter.h"
#include "platform/StringTable.h"
#include "platform/UserDefaults.h"
#include "support/TestEnvironment.h"
#include "support/TranslationSource.h"

#include <QCoreApplication>
#include <QDir>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

// The child is recognised only when this is exactly argv[1]; main checks it before QTest sees the
// arguments.
const char* const childArgument = "--print-language";

// Child mode: prints the current language, then the lookup of each key, one per
// line. "--set CODE" first chooses a language the way the language sheet does.
int printLanguage(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // mid(2) drops the program path and the child argument, leaving an optional "--set CODE"
    // followed by keys.
    QStringList arguments = app.arguments().mid(2);
    // At least two arguments are needed, so a lone "--set" is looked up as a key rather than taken
    // as a language with no code.
    if (arguments.size() >= 2 && arguments.first() == QLatin1String("--set")) {
        LocalizationManager::shared().setLanguage(arguments.at(1));
        arguments = arguments.mid(2);
    }
    // The first printed line is always the current language, even when no keys follow, so runChild
    // callers list the language first in their expected output.
    QStringList lines { LocalizationManager::shared().currentLanguage() };
    for (const QString& key : std::as_const(arguments)) {
        // "system:KEY" looks KEY up in the system language's table.
        if (key.startsWith(QLatin1String("system:")))
            lines.append(Bundle::main().localizedString(key.mid(7)));
        else
            lines.append(LocalizationManager::shared().localizedString(key));
    }
    // Every line, including the last, ends in a newline; runChild drops the one empty element this
    // leaves after splitting. An empty language therefore prints as "\n" and reads back as a
    // single empty line.
    std::fputs(qPrintable(lines.join(QLatin1Char('\n')) + QLatin1Char('\n')), stdout);
    return 0;
}

} // namespace

class TestLocalizationManager : public QObject {
    Q_OBJECT

private:
    // Runs this test binary as a fresh process with its own settings folder and the
    // given locale variables; returns its printed lines.
    static QStringList runChild(const QString& configHome, const QString& lang, const QStringList& arguments)
    {
        QProcess child;
        // Starts from the parent's environment and overrides only the config folder and the locale
        // variables.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Each child gets the settings folder the caller passes, so runs sharing one folder share
        // the stored language choice, and a fresh folder starts with none.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
        // All four locale variables are removed first so none of the parent's values reaches the
        // child; only LANG and LC_ALL are then set to the requested locale.
        for (const char* name : { "LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE" })
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("LANG"), lang);
        environment.insert(QStringLiteral("LC_ALL"), lang);
        child.setProcessEnvironment(environment);
        child.start(
            QCoreApplication::applicationFilePath(), QStringList { QString::fromLatin1(childArgument) } + arguments);
        // A child that is not done within 30 seconds or exits non-zero yields one line beginning
        // "child failed: " with its stderr, which makes the caller's QCOMPARE fail and show the
        // reason.
        if (!child.waitForFinished(30000) || child.exitCode() != 0)
            return { QStringLiteral("child failed: ") + QString::fromUtf8(child.readAllStandardError()) };
        QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'));
        // Only one trailing empty element is dropped. For output "\nJetzt drucken\n", split gives
        // "", "Jetzt drucken", "", and the result keeps the leading empty language line.
        if (lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

private Q_SLOTS:
    void init()
    {
        // Clearing the stored choice and reloading makes each test start like a first launch in
        // this process, whatever an earlier test chose.
        UserDefaults::standard().clear();
        LocalizationManager::shared().reloadForTesting();
    }

    // Each row sets the language in-process and expects the lookup result; unknown keys and the
    // empty key come back unchanged from both tables.
    void lookupFollowsTheChosenTable_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");

        QTest::newRow("German phrase") << "de"
                                       << "Print Now"
                                       << "Jetzt drucken";
        // The German text puts %d at its end; the row checks that the table text is returned as
        // written, placeholder included.
        QTest::newRow("German format keeps its place") << "de"
                                                       << "Total %d log entries"
                                                       << "Einträge insgesamt: %d";
        // "Help Title" is a key whose English text differs from the key, unlike phrase keys such
        // as "Print Now", which map to themselves.
        QTest::newRow("English text for a named key") << "en"
                                                      << "Help Title"
                                                      << "Help";
        QTest::newRow("English phrase is itself") << "en"
                                                  << "Print Now"
                                                  << "Print Now";
        QTest::newRow("German table, unknown key") << "de"
                                                   << "No such key here"
                                                   << "No such key here";
        QTest::newRow("English table, unknown key") << "en"
                                                    << "No such key here"
                                                    << "No such key here";
        QTest::newRow("empty key") << "de"
                                   << ""
                                   << "";
    }

    void lookupFollowsTheChosenTable()
    {
        QFETCH(QString, language);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        LocalizationManager::shared().setCurrentLanguage(language);
        // The second argument is a translator comment; passing one checks that it has no effect on
        // the returned text.
        QCOMPARE(
            LocalizationManager::shared().localizedString(key, QStringLiteral("a comment changes nothing")), expected);
    }

    // Each row runs a child on the given system locale that chooses a code. The chosen code is
    // still reported as current, but texts come from the system language's table, and a missing
    // key prints as itself.
    void codeWithoutTableFallsBackToTheSystemLanguage_data()
    {
        QTest::addColumn<QString>("systemLocale");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("expected"); // language, then "Help Title", then a missing key

        QTest::newRow("German system, sw chosen") << "de_DE.UTF-8"
                                                  << "sw" << QStringList { "sw", "Hilfe", "Nope" };
        QTest::newRow("German system, bare zh") << "de_DE.UTF-8"
                                                << "zh" << QStringList { "zh", "Hilfe", "Nope" };
        QTest::newRow("English system, sw chosen") << "en_US.UTF-8"
                                                   << "sw" << QStringList { "sw", "Help", "Nope" };
        // No table for the system language either: the English one.
        QTest::newRow("Hebrew system, sw chosen") << "he_IL.UTF-8"
                                                  << "sw" << QStringList { "sw", "Help", "Nope" };
        // A path-like code is reported back unchanged yet selects no table, so texts still follow
        // the German system.
        QTest::newRow("German system, a path chosen") << "de_DE.UTF-8"
                                                      << "../../etc" << QStringList { "../../etc", "Hilfe", "Nope" };
        // With the C locale and a code that has a table, the chosen table is used, so "Help Title"
        // gives the German text.
        QTest::newRow("C locale, de chosen") << "C"
                                             << "de" << QStringList { "de", "Hilfe", "Nope" };
    }

    void codeWithoutTableFallsBackToTheSystemLanguage()
    {
        QFETCH(QString, systemLocale);
        QFETCH(QString, code);
        QFETCH(QStringList, expected);
        // A fresh temporary folder for each row, so no stored choice carries over between rows.
        QTemporaryDir config;
        QCOMPARE(runChild(config.path(), systemLocale, { "--set", code, "Help Title", "Nope" }), expected);
    }

    void setLanguageStoresAndPostsOnce()
    {
        int posts = 0;
        QString seenLanguage;
        std::optional<QString> seenStored;
        QObject context;
        // The observer counts posts and records both the current language and the stored value at
        // the moment of delivery. This proves the choice is applied and saved before the
        // notification goes out.
        NotificationCenter::defaultCenter().addObserver(
            NotificationName::languageChanged, &context, [&](const Notification& notification) {
                ++posts;
                // The notification carries no object and no user info, so observers must read the
                // new language from the manager.
                QVERIFY(!notification.object.isValid());
                QVERIFY(notification.userInfo.isEmpty());
                seenLanguage = LocalizationManager::shared().currentLanguage();
                seenStored = UserDefaults::standard().string(DefaultsKey::userSelectedLanguage);
            });

        LocalizationManager::shared().setLanguage(QStringLiteral("ja"));
        // Delivered before setLanguage returned, after the choice was made and stored.
        QCOMPARE(posts, 1);
        QCOMPARE(seenLanguage, QStringLiteral("ja"));
        QCOMPARE(seenStored, std::optional<QString>(QStringLiteral("ja")));
        QCOMPARE(UserDefaults::standard().string(DefaultsKey::userSelectedLanguage),
            std::optional<QString>(QStringLiteral("ja")));

        // The same language again is still stored and announced.
        UserDefaults::standard().clear();
        // With the stored value cleared, setting the unchanged language still writes it back and
        // posts again, so repeated calls are not filtered out.
        LocalizationManager::shared().setLanguage(QStringLiteral("ja"));
        QCOMPARE(posts, 2);
        QCOMPARE(UserDefaults::standard().string(DefaultsKey::userSelectedLanguage),
            std::optional<QString>(QStringLiteral("ja")));

        // Reloading reads the stored "ja" back as the current language and posts nothing, since
        // posts stays at 2.
        LocalizationManager::shared().reloadForTesting();
        QCOMPARE(LocalizationManager::shared().currentLanguage(), QStringLiteral("ja"));
        QCOMPARE(posts, 2);
    }

    // Each row gives a code chosen on an English system and the "Print Now" text expected after
    // restarting on a German one. Codes without a table, including the empty code, keep the stored
    // code as the language but take the German system texts.
    void choiceSurvivesARestart_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("printNow"); // looked up after the restart, on a German system

        QTest::newRow("en beats the system language") << "en"
                                                      << "Print Now";
        QTest::newRow("de") << "de"
                            << "Jetzt drucken";
        QTest::newRow("sw, no table") << "sw"
                                      << "Jetzt drucken";
        QTest::newRow("bare zh, no table") << "zh"
                                           << "Jetzt drucken";
        QTest::newRow("empty text") << ""
                                    << "Jetzt drucken";
    }

    void choiceSurvivesARestart()
    {
        QFETCH(QString, code);
        QFETCH(QString, printNow);
        QTemporaryDir config;
        // The first child prints only the language it just set, so the expected list is the code
        // alone; for the empty code the printed "\n" reads back as one empty line.
        QCOMPARE(runChild(config.path(), QStringLiteral("en_US.UTF-8"), { "--set", code }), QStringList { code });
        // A new process on another system language keeps the stored choice.
        QCOMPARE(
            runChild(config.path(), QStringLiteral("de_DE.UTF-8"), { "Print Now" }), (QStringList { code, printNow }));
    }

    // The desktop's locale picks the table of the texts that follow the system language.
    void systemLanguageTable_data()
    {
        QTest::addColumn<QString>("systemLocale");
        QTest::addColumn<QString>("table");
        QTest::newRow("Brazilian Portuguese") << "pt_BR.UTF-8"
                                              << "pt";
        QTest::newRow("Taiwan") << "zh_TW.UTF-8"
                                << "zh-Hant";
        QTest::newRow("mainland China") << "zh_CN.UTF-8"
                                        << "zh-Hans";
        QTest::newRow("Norwegian Bokmål") << "nb_NO.UTF-8"
                                          << "no";
        QTest::newRow("Swahili: no table") << "sw_KE.UTF-8"
                                           << "en";
    }

    // Compares a system-language lookup in the child with the same key read straight from the
    // expected bundle table. English is chosen so that the chosen table cannot be the source of
    // the text.
    void systemLanguageTable()
    {
        QFETCH(QString, systemLocale);
        QFETCH(QString, table);
        const auto expected = Bundle::main().stringTable(table);
        // Fails with the table code as the message when the bundle has no such table, before any
        // child is started.
        QVERIFY2(expected, qPrintable(table));
        // A key missing from the table compares as an empty string through value_or.
        const QString notScheduled = expected->lookup(QStringLiteral("Not scheduled")).value_or(QString());
        QTemporaryDir config;
        const QStringList lines = runChild(config.path(), systemLocale, { "--set", "en", "system:Not scheduled" });
        QCOMPARE(lines, (QStringList { "en", notScheduled }));
    }

    // With a fresh config folder there is no stored choice, so the language comes from the system
    // locale. The region is dropped (de_AT gives de), a code without a table is still reported but
    // its texts are English, and the C locale gives en.
    void firstLaunchTakesTheSystemLanguage_data()
    {
        QTest::addColumn<QString>("systemLocale");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("printNow");

        QTest::newRow("German") << "de_DE.UTF-8"
                                << "de"
                                << "Jetzt drucken";
        QTest::newRow("Austrian German") << "de_AT.UTF-8"
                                         << "de"
                                         << "Jetzt drucken";
        QTest::newRow("English") << "en_GB.UTF-8"
                                 << "en"
                                 << "Print Now";
        QTest::newRow("Swahili, no table") << "sw_KE.UTF-8"
                                           << "sw"
                                           << "Print Now";
        QTest::newRow("C locale") << "C"
                                  << "en"
                                  << "Print Now";
    }

    void firstLaunchTakesTheSystemLanguage()
    {
        QFETCH(QString, systemLocale);
        QFETCH(QString, language);
        QFETCH(QString, printNow);
        QTemporaryDir config;
        QCOMPARE(runChild(config.path(), systemLocale, { "Print Now" }), (QStringList { language, printNow }));
    }

    // Checks the German and English source tables against each other and against the compiled
    // tables the app loads.
    void germanTableIsComplete()
    {
        using TranslationSource::placeholders;
        QString error;
        // Both reads share the same error string; each is checked right after its read, so a
        // failure names the table that caused it.
        const QMap<QString, QString> english = TranslationSource::readMap(TranslationSource::tablePath("en"), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QMap<QString, QString> german = TranslationSource::readMap(TranslationSource::tablePath("de"), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // More than 50 entries are required, so an empty or truncated English read cannot pass the
        // per-key loop trivially.
        QVERIFY(english.size() > 50);

        // QMap keeps its keys sorted, so equal lists mean both tables have exactly the same set of
        // keys.
        QCOMPARE(QStringList(german.keys()), QStringList(english.keys()));
        const auto builtGerman = Bundle::main().stringTable(QStringLiteral("de"));
        const auto builtEnglish = Bundle::main().stringTable(QStringLiteral("en"));
        QVERIFY2(builtGerman && builtEnglish, "the compiled tables are missing from the build");
        // Matches keys made of letter runs joined by at least one underscore, such as
        // "About_Version"; "Help Title" has a space and is treated as a phrase key.
        static const QRegularExpression namedKey(QStringLiteral("^[A-Za-z]+(_[A-Za-z]+)+$"));
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            const QString& key = it.key();
            const QString& germanText = german.value(key);
            QVERIFY2(!it.value().isEmpty(), qPrintable("no English text for " + key));
            QVERIFY2(!germanText.isEmpty(), qPrintable("no German text for " + key));
            // A phrase key is its own format; a named key ("About_Version") gets its places from its text.
            if (!namedKey.match(key).hasMatch())
                QVERIFY2(placeholders(it.value()) == placeholders(key), qPrintable("English places differ: " + key));
            // placeholders returns a list, so the German text must have the same placeholders in
            // the same order as the English; "Total %d log entries" and its German text both give
            // one %d.
            QVERIFY2(placeholders(germanText) == placeholders(it.value()), qPrintable("German places differ: " + key));
            // What the app reads is what the translators wrote.
            QCOMPARE(builtGerman->lookup(key).value_or(QString()), germanText);
            // Each compiled table must return exactly the source text for each key; a key missing
            // from the build compares as empty and fails.
            QCOMPARE(builtEnglish->lookup(key).value_or(QString()), it.value());
        }
        // About_Version is a named key, whose text alone sets its placeholders; the German text
        // must contain exactly one %@.
        QCOMPARE(placeholders(german.value(QStringLiteral("About_Version"))), QStringList { QStringLiteral("%@") });
    }
};

int main(int argc, char** argv)
{
    // Child mode is decided before TestEnvironment and QTest start, so a child runs no test and
    // creates its own QCoreApplication in printLanguage.
    if (argc > 1 && qstrcmp(argv[1], childArgument) == 0)
        return printLanguage(argc, argv);
    TestEnvironment::instance();
    QCoreApplication app(argc, argv);
    TestLocalizationManager test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_LocalizationManager.moc"
