/*
 * Tests Bundle against a temporary folder laid out in initTestCase: resource lookup, the info
 * dictionary, loading string tables by language code, and choosing a table code from a locale's UI
 * languages. Bundles built on that folder with std::nullopt have no info dictionary, while
 * Bundle::main() has one. The temporary folder is a member, so it lives as long as the test object
 * and every test sees the same files.
 */
#include "platform/Bundle.h"
#include "platform/StringTable.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

class TestBundle : public QObject {
    Q_OBJECT

    QTemporaryDir m_root;
    QString bundleDir() const { return QDir(m_root.path()).filePath(QStringLiteral("bundle")); }

private slots:
    void initTestCase()
    {
        // root/bundle/translations/{de,broken}.qm, root/outside.qm
        QDir root(m_root.path());
        QVERIFY(root.mkpath(QStringLiteral("bundle/translations")));
        // The German table comes from the build tree. It is copied in as de, once more as
        // outside.qm at the root, and under the other codes below.
        const QString built = QStringLiteral(INKOVARA_BINARY_DIR "/share/inkovara/translations/de.qm");
        QVERIFY2(QFile::exists(built), "the compiled German table is missing from the build tree");
        QVERIFY(QFile::copy(built, root.filePath(QStringLiteral("bundle/translations/de.qm"))));
        QVERIFY(QFile::copy(built, root.filePath(QStringLiteral("outside.qm"))));
        // Each of these codes gets a copy of the German table, so the tableForLocale rows have a
        // file to resolve to.
        for (const char* code : { "en", "pt", "zh-Hans", "zh-Hant", "no" })
            QVERIFY(QFile::copy(built,
                root.filePath(QStringLiteral("bundle/translations/") + QLatin1String(code) + QStringLiteral(".qm"))));
        // A file with a table's name but content that is not a table; stringTables expects it to
        // yield no table.
        QFile broken(root.filePath(QStringLiteral("bundle/translations/broken.qm")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a table");
        broken.close();
        // An empty file is enough for pathForResource to find it.
        QFile resource(root.filePath(QStringLiteral("bundle/testpage.pdf")));
        QVERIFY(resource.open(QIODevice::WriteOnly));
        resource.close();
    }

    void resources()
    {
        const Bundle bundle(bundleDir(), std::nullopt);
        QCOMPARE(bundle.pathForResource(QStringLiteral("testpage"), QStringLiteral("pdf")),
            std::optional<QString>(QDir(bundleDir()).filePath(QStringLiteral("testpage.pdf"))));
        QVERIFY(!bundle.pathForResource(QStringLiteral("MenuStatusIcon"), QStringLiteral("svg")));
        // An existing folder asked for with an empty extension is not returned as a resource.
        QVERIFY(!bundle.pathForResource(QStringLiteral("translations"), QString())); // a folder
    }

    void infoDictionary()
    {
        const Bundle bare(bundleDir(), std::nullopt);
        QVERIFY(!bare.hasInfoDictionary());
        QVERIFY(!bare.infoValue(InfoKey::shortVersion));

        // main() has a non-empty short version, gives no value for an unknown key, and also
        // carries testpage.pdf.
        const Bundle& main = Bundle::main();
        QVERIFY(main.hasInfoDictionary());
        QVERIFY(!main.infoValue(InfoKey::shortVersion).value_or(QVariant()).toString().isEmpty());
        QVERIFY(!main.infoValue(QStringLiteral("NoSuchKey")));
        QVERIFY(main.pathForResource(QStringLiteral("testpage"), QStringLiteral("pdf")));
    }

    void stringTables_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("found");
        QTest::newRow("de") << "de" << true;
        QTest::newRow("missing language") << "fr" << false;
        // Only "de" names a loadable table. A missing file, unreadable content, and any code that
        // is empty or contains path parts, separators, a NUL or a newline give nullptr.
        QTest::newRow("not a table") << "broken" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("parent folder") << "../outside" << false;
        // "../translations/de" leads to the existing de.qm, yet no table is expected, so a code is
        // rejected by its text and not only by whether a file exists.
        QTest::newRow("parent then back") << "../translations/de" << false;
        QTest::newRow("dot dot") << ".." << false;
        QTest::newRow("absolute") << "/etc/passwd" << false;
        QTest::newRow("backslashes") << "..\\..\\etc" << false;
        // The explicit length of 8 keeps the NUL and the text after it inside the QString.
        QTest::newRow("embedded NUL") << QString::fromUtf8("de\0/../x", 8) << false;
        QTest::newRow("trailing newline") << "de\n" << false;
    }

    // The desktop's locale picks the system-language table.
    void tableForLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("code");
        QTest::newRow("Brazilian Portuguese") << "pt_BR"
                                              << "pt";
        QTest::newRow("Taiwan") << "zh_TW"
                                << "zh-Hant";
        QTest::newRow("Hong Kong") << "zh_HK"
                                   << "zh-Hant";
        QTest::newRow("mainland China") << "zh_CN"
                                        << "zh-Hans";
        // Bokmål (nb) maps to the "no" table and Hong Kong to zh-Hant; locales without a table,
        // and C, fall back to en.
        QTest::newRow("Norwegian Bokmål") << "nb_NO"
                                          << "no";
        QTest::newRow("German in Austria") << "de_AT"
                                           << "de";
        QTest::newRow("no table: Hebrew") << "he_IL"
                                          << "en";
        QTest::newRow("C locale") << "C"
                                  << "en";
    }

    void tableForLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, code);
        const Bundle bundle(bundleDir(), std::nullopt);
        // uiLanguages supplies the locale's ordered language list, which tableCodeForLanguages
        // maps to a table code.
        QCOMPARE(bundle.tableCodeForLanguages(QLocale(locale).uiLanguages()), code);
    }

    void stringTables()
    {
        QFETCH(QString, code);
        QFETCH(bool, found);
        const Bundle bundle(bundleDir(), std::nullopt);
        const auto table = bundle.stringTable(code);
        // A table that loads must still return nothing for an unknown key.
        QCOMPARE(table != nullptr, found);
        if (table)
            QVERIFY(!table->lookup(QStringLiteral("A key no table has")));
    }
};

INKOVARA_TEST_MAIN(TestBundle)
#include "tst_Bundle.moc"
