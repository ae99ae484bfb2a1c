/*
 * Tests UserDefaults, a settings store bound to one file. It has typed setters and readers for
 * bool, date, data and text, and it supports removing single keys and clearing all of them.
 * Another store on the same file sees writes after flush, or when a whenWritten step runs from the
 * main queue. The file must be private, and a symbolic link planted at its path must be set aside
 * rather than followed.
 */
#include "platform/UserDefaults.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <memory>

namespace {

// What each typed reader makes of a stored value, as text.
QString readAll(const UserDefaults& defaults, const QString& key)
{
    // Every reader is asked for the same key, so each row also shows which readers refuse a value
    // of another type. A "-" marks nullopt, and boolValue gives false for the non-bool values.
    const auto date = defaults.date(key);
    const auto data = defaults.data(key);
    const auto string = defaults.string(key);
    return QStringList {
        defaults.boolValue(key) ? QStringLiteral("true") : QStringLiteral("false"),
        date ? date->toUTC().toString(Qt::ISODateWithMs) : QStringLiteral("-"),
        data ? QString::fromLatin1(data->toHex()) : QStringLiteral("-"),
        string ? *string : QStringLiteral("-"),
    }
        .join(QLatin1String(" | "));
}

} // namespace

class TestUserDefaults : public QObject {
    Q_OBJECT

private slots:
    void standardLivesInConfigHome()
    {
        const QString expected
            = QDir(TestEnvironment::instance().configHome()).filePath(QStringLiteral("morvane/Inkovara.conf"));
        // standard() is expected to use morvane/Inkovara.conf under the config home that the test
        // environment provides.
        QCOMPARE(UserDefaults::standard().fileName(), expected);
    }

    void typesSurviveReopening_data()
    {
        QTest::addColumn<QVariant>("value");
        // bool | date | data (hex) | text
        QTest::addColumn<QString>("expected");
        // One fixed UTC instant with milliseconds. The Berlin row holds the same instant in
        // another zone, so its expected text, read back in UTC, is identical.
        const QDateTime moment(QDate(2025, 3, 1), QTime(13, 59, 50, 250), Qt::UTC);
        QTest::newRow("true") << QVariant(true) << "true | - | - | -";
        QTest::newRow("false") << QVariant(false) << "false | - | - | -";
        QTest::newRow("date") << QVariant(moment) << "false | 2025-03-01T13:59:50.250Z | - | -";
        QTest::newRow("date from a zone")
            << QVariant(moment.toTimeZone(QTimeZone("Europe/Berlin"))) << "false | 2025-03-01T13:59:50.250Z | - | -";
        // The explicit length of 9 is needed because the literal begins with a NUL byte. The
        // expected hex shows all nine bytes coming back.
        QTest::newRow("data") << QVariant(QByteArray("\x00\xff{\"a\":1}", 9)) << "false | - | 00ff7b2261223a317d | -";
        QTest::newRow("text") << QVariant(QStringLiteral("/home/u/test page.pdf"))
                              << "false | - | - | /home/u/test page.pdf";
        QTest::newRow("text with comma") << QVariant(QStringLiteral("a, b")) << "false | - | - | a, b";
        // Text shaped like a serialized byte array must still come back only as text.
        QTest::newRow("text like data") << QVariant(QStringLiteral("@ByteArray(x)")) << "false | - | - | @ByteArray(x)";
        // An empty string is stored and read back as empty text, not as absent, so the last column
        // is empty rather than "-".
        QTest::newRow("empty text") << QVariant(QString()) << "false | - | - | ";
        QTest::newRow("chinese text") << QVariant(QString::fromUtf8("简体中文"))
                                      << QString::fromUtf8("false | - | - | 简体中文");
        // A date written as text elsewhere is not a date.
        QTest::newRow("date as text") << QVariant(QStringLiteral("2025-03-01T13:59:50Z"))
                                      << "false | - | - | 2025-03-01T13:59:50Z";
    }

    void typesSurviveReopening()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("defaults.conf"));
        UserDefaults writer(path);
        const QString key = DefaultsKey::nextPrintDate;
        // The setter is chosen by the variant's type. Anything that isn't a bool, date-time or
        // byte array, including the empty QString, goes through setString.
        switch (value.typeId()) {
        case QMetaType::Bool:
            writer.setBool(key, value.toBool());
            break;
        case QMetaType::QDateTime:
            writer.setDate(key, value.toDateTime());
            break;
        case QMetaType::QByteArray:
            writer.setData(key, value.toByteArray());
            break;
        default:
            writer.setString(key, value.toString());
        }
        // Read back from the writer before any flush, the value must already be visible.
        QCOMPARE(readAll(writer, key), expected);
        // On disk once flushed: another store on the same file sees it while the writer lives.
        writer.flush();
        UserDefaults reader(path);
        QVERIFY(reader.contains(key));
        QCOMPARE(readAll(reader, key), expected);
    }

    void absentRemovedAndCleared()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("defaults.conf"));
        UserDefaults defaults(path);
        // For an absent key the readers give false and nullopt, and object returns an invalid
        // variant.
        QCOMPARE(readAll(defaults, DefaultsKey::printScheduleEnabled), QStringLiteral("false | - | - | -"));
        QVERIFY(!defaults.object(DefaultsKey::printScheduleEnabled).isValid());

        defaults.setBool(DefaultsKey::printScheduleEnabled, true);
        defaults.setString(DefaultsKey::userSelectedLanguage, QStringLiteral("de"));
        defaults.remove(DefaultsKey::printScheduleEnabled);
        QVERIFY(!defaults.contains(DefaultsKey::printScheduleEnabled));
        defaults.flush();
        // Each temporary UserDefaults opens the file afresh, so these checks see what flush wrote,
        // not the first store's memory.
        QVERIFY(!UserDefaults(path).contains(DefaultsKey::printScheduleEnabled));
        QVERIFY(UserDefaults(path).contains(DefaultsKey::userSelectedLanguage));
        // clear drops every key, including the language set above.
        defaults.clear();
        QVERIFY(!defaults.contains(DefaultsKey::userSelectedLanguage));
        defaults.flush();
        QVERIFY(!UserDefaults(path).contains(DefaultsKey::userSelectedLanguage));
    }

    // Writes are read back at once and reach the file in the order made: a burst of
    // changes to the same keys leaves the last of each, and a step asked for after the
    // burst runs on the main queue only once all of it is on disk.
    void burstLandsInOrder()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("morvane/Inkovara.conf"));
        UserDefaults defaults(path);
        const QString inFlight = DefaultsKey::scheduledPrintInFlight;
        const QString language = DefaultsKey::userSelectedLanguage;
        // Over 200 rounds the data key ends at "199". The language key is removed whenever i is
        // divisible by 3; 199 % 3 is 1, so the last round sets it to "199".
        for (int i = 0; i < 200; ++i) {
            defaults.setData(inFlight, QByteArray::number(i));
            // Each write is readable at once from the same store.
            QCOMPARE(defaults.data(inFlight), std::optional<QByteArray>(QByteArray::number(i)));
            if (i % 3 == 0) {
                defaults.remove(language);
                QVERIFY(!defaults.contains(language));
            } else {
                defaults.setString(language, QString::number(i));
            }
        }
        defaults.setBool(DefaultsKey::printScheduleEnabled, true);
        // A key set and then removed in the same burst must be absent from the file.
        defaults.remove(DefaultsKey::printScheduleEnabled);
        defaults.setDate(DefaultsKey::nextPrintDate, QDateTime(QDate(2026, 1, 2), QTime(14, 0), Qt::UTC));

        std::optional<QByteArray> seenByStep;
        bool stepRan = false;
        defaults.whenWritten([&] {
            stepRan = true;
            // The step opens a new store on the file, so it sees what is on disk at the moment the
            // step runs.
            seenByStep = UserDefaults(path).data(inFlight);
        });
        // whenWritten does not call the step before returning; the step runs only once QTRY spins
        // the event loop.
        QVERIFY(!stepRan); // not before the main queue gets to it
        QTRY_VERIFY_WITH_TIMEOUT(stepRan, 10000);
        QCOMPARE(seenByStep, std::optional<QByteArray>("199"));

        const UserDefaults reader(path);
        QCOMPARE(reader.data(inFlight), std::optional<QByteArray>("199"));
        QCOMPARE(reader.string(language), std::optional<QString>(QStringLiteral("199")));
        QVERIFY(!reader.contains(DefaultsKey::printScheduleEnabled));
        QCOMPARE(reader.date(DefaultsKey::nextPrintDate),
            std::optional<QDateTime>(QDateTime(QDate(2026, 1, 2), QTime(14, 0), Qt::UTC)));
        // Private, and replaced whole: nothing half-written is left beside it.
        QCOMPARE(QFileInfo(path).permissions(),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
        QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden),
            QStringList { QStringLiteral("Inkovara.conf") });

        // A step asked for with nothing pending still comes through the main queue.
        stepRan = false;
        defaults.whenWritten([&] { stepRan = true; });
        QVERIFY(!stepRan);
        QTRY_VERIFY_WITH_TIMEOUT(stepRan, 10000);
    }

    // A link planted at the settings path, before the store is opened or while it is in
    // use, is never read or written through: it is set aside and the settings go on in
    // a private file of their own, with every value the store held.
    void plantedLinkIsNeverFollowed_data()
    {
        QTest::addColumn<bool>("beforeOpening");
        QTest::newRow("link there before the store opens") << true;
        QTest::newRow("link planted between two writes") << false;
    }
    void plantedLinkIsNeverFollowed()
    {
        QFETCH(bool, beforeOpening);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("morvane/Inkovara.conf"));
        const QString aside = dir.filePath(QStringLiteral("morvane/Inkovara.backup.conf"));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("morvane"))));
        const QString target = dir.filePath(QStringLiteral("bashrc"));
        // The target stands for a user's own file, which must stay byte for byte the same. Its
        // UserSelectedLanguage line shows whether anything was read through the link.
        const QByteArray usersFile = "[General]\nUserSelectedLanguage=xx\n";
        auto writeTarget = [&] {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(usersFile);
        };
        writeTarget();

        std::unique_ptr<UserDefaults> defaults;
        if (beforeOpening) {
            QVERIFY(QFile::link(target, path));
            defaults = std::make_unique<UserDefaults>(path);
            // Nothing was read through the link.
            QVERIFY(!defaults->contains(DefaultsKey::userSelectedLanguage));
        } else {
            defaults = std::make_unique<UserDefaults>(path);
            defaults->setString(DefaultsKey::customPDFPath, QStringLiteral("/home/u/page.pdf"));
            defaults->flush();
            // The real file is replaced by a link after a flush, so the store meets the link at
            // its next write rather than when it opens.
            QVERIFY(QFile::remove(path));
            QVERIFY(QFile::link(target, path));
        }
        defaults->setBool(DefaultsKey::printScheduleEnabled, true);
        defaults->flush();

        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), usersFile);
        QVERIFY(!QFileInfo(path).isSymLink());
        QCOMPARE(QFileInfo(path).permissions(),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
        // The link is kept under the backup name and still points at the target.
        QVERIFY(QFileInfo(aside).isSymLink());
        QCOMPARE(QFileInfo(aside).symLinkTarget(), target);
        UserDefaults reader(path);
        QVERIFY(reader.boolValue(DefaultsKey::printScheduleEnabled));
        // A value written before the link appeared survives into the new file. With the link there
        // from the start, it was never set.
        QCOMPARE(reader.string(DefaultsKey::customPDFPath),
            beforeOpening ? std::nullopt : std::optional<QString>(QStringLiteral("/home/u/page.pdf")));
        // Nothing from the target's content reached the settings.
        QVERIFY(!reader.contains(DefaultsKey::userSelectedLanguage));
    }
};

INKOVARA_TEST_MAIN(TestUserDefaults)
#include "tst_UserDefaults.moc"
