#include "platform/Bundle.h"
#include "platform/StringTable.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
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
        const QString built = QStringLiteral(INKOVARA_BINARY_DIR "/share/inkovara/translations/de.qm");
        QVERIFY2(QFile::exists(built), "the compiled German table is missing from the build tree");
        QVERIFY(QFile::copy(built, root.filePath(QStringLiteral("bundle/translations/de.qm"))));
        QVERIFY(QFile::copy(built, root.filePath(QStringLiteral("outside.qm"))));
        QFile broken(root.filePath(QStringLiteral("bundle/translations/broken.qm")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a table");
        broken.close();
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
        QVERIFY(!bundle.pathForResource(QStringLiteral("translations"), QString())); // a folder
    }

    void infoDictionary()
    {
        const Bundle bare(bundleDir(), std::nullopt);
        QVERIFY(!bare.hasInfoDictionary());
        QVERIFY(!bare.infoValue(InfoKey::shortVersion));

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
        QTest::newRow("not a table") << "broken" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("parent folder") << "../outside" << false;
        QTest::newRow("parent then back") << "../translations/de" << false;
        QTest::newRow("dot dot") << ".." << false;
        QTest::newRow("absolute") << "/etc/passwd" << false;
    }

    void stringTables()
    {
        QFETCH(QString, code);
        QFETCH(bool, found);
        const Bundle bundle(bundleDir(), std::nullopt);
        const auto table = bundle.stringTable(code);
        QCOMPARE(table != nullptr, found);
        if (table)
            QVERIFY(!table->lookup(QStringLiteral("A key no table has")));
    }
};

INKOVARA_TEST_MAIN(TestBundle)
#include "tst_Bundle.moc"
