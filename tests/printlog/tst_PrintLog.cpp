/*
 * Checks how PrintLog lists become the bytes of the log file and come back, through the static
 * encodeList and decodeList pair. Encoding tests pin exact bytes. Round-trip rows send each record
 * through both calls and compare both the records and the milliseconds. Decode rows feed
 * hand-written files and expect either the ids in file order or a failure with a non-empty reason.
 * Timestamp rows decode, re-encode and decode again, and the last test pins the one-line debug
 * text.
 */
#include "printlog/PrintLog.h"

#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <limits>

// The log file's byte format: what we write and what we accept back.
class TestPrintLog : public QObject {
    Q_OBJECT

private:
    // Builds a record whose timestamp is the given milliseconds since the epoch in UTC, so every
    // test starts from an exact millisecond count rather than a local clock reading.
    static PrintLog record(qint64 id, qint64 msecs, const QString& message)
    {
        return PrintLog { id, QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC), message };
    }

private Q_SLOTS:
    void encodesCompactOrderedRecords()
    {
        // The list is out of id order and the second record has a null message. The expected bytes
        // show that the encoder keeps list order and writes keys as id, timestamp, message with no
        // spaces. It leaves the slash unescaped, escapes quotes, backslash and newline, and writes
        // ü as its raw UTF-8 bytes.
        const QList<PrintLog> logs { record(2, 1749967200250, QStringLiteral("Success printed: a/b \"c\" \\ d\nü")),
            record(1, 1749967200000, QString()) };
        // Timestamps are seconds with a fraction: 1749967200250 ms becomes 1749967200.25, and a
        // whole second such as 1749967200000 still gets ".0".
        QCOMPARE(PrintLog::encodeList(logs),
            QByteArray("[{\"id\":2,\"timestamp\":1749967200.25,\"message\":\"Success printed: a/b \\\"c\\\" \\\\ "
                       "d\\n\xc3\xbc\"},{\"id\":1,\"timestamp\":1749967200.0,\"message\":\"\"}]"));
        // An empty list encodes to a bare pair of brackets, not to nothing.
        QCOMPARE(PrintLog::encodeList({}), QByteArray("[]"));
    }

    void roundTrips_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<qint64>("msecs");
        QTest::addColumn<QString>("message");

        QTest::newRow("plain") << qint64(1) << qint64(1749967200000) << QStringLiteral("Schedule adjusted");
        QTest::newRow("one millisecond") << qint64(7) << qint64(1749967200001) << QStringLiteral("x");
        // Negative ids and times before the epoch must survive: -1500 ms is written as -1.5
        // seconds and must read back as exactly -1500.
        QTest::newRow("before 1970") << qint64(-3) << qint64(-1500) << QStringLiteral("early");
        QTest::newRow("epoch") << qint64(0) << qint64(0) << QString();
        QTest::newRow("control characters") << qint64(4) << qint64(5) << QStringLiteral("a\x01\tb\r\x1f");
        QTest::newRow("non-Latin") << qint64(5) << qint64(1700000000123)
                                   << QStringLiteral("打印失败 📄 Grüße / \\ \" end");
        // Ids at the qint64 limits are beyond what a double holds exactly, so these rows pass only
        // if ids go through as whole integers.
        QTest::newRow("largest id") << std::numeric_limits<qint64>::max() << qint64(1) << QStringLiteral("max");
        QTest::newRow("smallest id") << std::numeric_limits<qint64>::min() << qint64(1) << QStringLiteral("min");
    }

    void roundTrips()
    {
        QFETCH(qint64, id);
        QFETCH(qint64, msecs);
        QFETCH(QString, message);
        // A second record follows, so each row's record is encoded as one element among several
        // rather than as the whole array.
        const QList<PrintLog> logs { record(id, msecs, message), record(1, 2, QStringLiteral("second")) };
        const QByteArray bytes = PrintLog::encodeList(logs);

        // Any JSON reader must accept it, with the keys in our order.
        QJsonParseError error;
        // Parsing with Qt's own reader shows the output is standard JSON, independent of
        // decodeList.
        const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        // Exactly three keys: the encoder adds nothing beyond id, timestamp and message.
        QCOMPARE(document.array().at(0).toObject().keys().size(), 3);
        QVERIFY(bytes.startsWith("[{\"id\":"));
        QVERIFY(bytes.indexOf("\"timestamp\":") < bytes.indexOf("\"message\":"));

        QString reason;
        const auto decoded = PrintLog::decodeList(bytes, &reason);
        QVERIFY2(decoded, qPrintable(reason));
        QCOMPARE(*decoded, logs);
        // Record equality alone could hide rounding, so the millisecond count is also checked
        // directly against the input.
        QCOMPARE(decoded->at(0).timestamp.toMSecsSinceEpoch(), msecs);
    }

    void decodes_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::addColumn<QString>("firstMessage");

        const QList<qint64> none;
        QTest::newRow("empty array") << QByteArray("[]") << true << none << QString();
        // "\/" is a legal JSON escape for a slash even though the encoder never writes it, and the
        // decoder must turn it into "/".
        QTest::newRow("escaped slash") << QByteArray("[{\"id\":1,\"timestamp\":1.5,\"message\":\"a\\/b\"}]") << true
                                       << QList<qint64> { 1 } << QStringLiteral("a/b");
        // Keys may come in any order, and unknown keys, even ones holding arrays, are skipped.
        QTest::newRow("other key order, extra key")
            << QByteArray("[{\"message\":\"m\",\"extra\":[1],\"timestamp\":2,\"id\":5}]") << true << QList<qint64> { 5 }
            << QStringLiteral("m");
        // Neither ids nor timestamps are used to sort: the records come back in file order 3, 9,
        // 4.
        QTest::newRow("ids 3, 9, 4 keep their order")
            << QByteArray("[{\"id\":3,\"timestamp\":3,\"message\":\"c\"},{\"id\":9,\"timestamp\":2,\"message\":\"b\"},"
                          "{\"id\":4,\"timestamp\":1,\"message\":\"a\"}]")
            << true << QList<qint64> { 3, 9, 4 } << QStringLiteral("c");
        // A number with a zero fraction counts as a whole id; 1.5 further down does not.
        QTest::newRow("whole id written as a double") << QByteArray("[{\"id\":3.0,\"timestamp\":0,\"message\":\"\"}]")
                                                      << true << QList<qint64> { 3 } << QString();
        QTest::newRow("largest id") << QByteArray("[{\"id\":9223372036854775807,\"timestamp\":0,\"message\":\"\"}]")
                                    << true << QList<qint64> { std::numeric_limits<qint64>::max() } << QString();

        // Each row from here on fails the whole file. The last row shows that a valid first record
        // is not kept when a later element is bad.
        QTest::newRow("object") << QByteArray("{}") << false << none << QString();
        QTest::newRow("not JSON") << QByteArray("[{\"id\":1,\"timestamp\":1.5,\"mess") << false << none << QString();
        QTest::newRow("no message") << QByteArray("[{\"id\":1,\"timestamp\":1}]") << false << none << QString();
        QTest::newRow("no id") << QByteArray("[{\"timestamp\":1,\"message\":\"\"}]") << false << none << QString();
        QTest::newRow("no timestamp") << QByteArray("[{\"id\":1,\"message\":\"\"}]") << false << none << QString();
        QTest::newRow("text timestamp") << QByteArray("[{\"id\":1,\"timestamp\":\"2025-06-15\",\"message\":\"\"}]")
                                        << false << none << QString();
        QTest::newRow("null timestamp") << QByteArray("[{\"id\":1,\"timestamp\":null,\"message\":\"\"}]") << false
                                        << none << QString();
        // 1e300 is a valid JSON number but no date, so the file counts as damaged.
        QTest::newRow("timestamp beyond any date")
            << QByteArray("[{\"id\":1,\"timestamp\":1e300,\"message\":\"\"}]") << false << none << QString();
        QTest::newRow("text id") << QByteArray("[{\"id\":\"1\",\"timestamp\":1,\"message\":\"\"}]") << false << none
                                 << QString();
        QTest::newRow("fractional id") << QByteArray("[{\"id\":1.5,\"timestamp\":1,\"message\":\"\"}]") << false << none
                                       << QString();
        // 9223372036854775808 is one past the qint64 maximum accepted above, so the id range ends
        // exactly at 64 bits.
        QTest::newRow("id beyond 64 bits")
            << QByteArray("[{\"id\":9223372036854775808,\"timestamp\":1,\"message\":\"\"}]") << false << none
            << QString();
        QTest::newRow("number message") << QByteArray("[{\"id\":1,\"timestamp\":1,\"message\":5}]") << false << none
                                        << QString();
        QTest::newRow("element not an object")
            << QByteArray("[{\"id\":1,\"timestamp\":1,\"message\":\"\"},2]") << false << none << QString();
    }

    void decodes()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, ok);
        QFETCH(QList<qint64>, ids);
        QFETCH(QString, firstMessage);

        QString reason;
        const auto decoded = PrintLog::decodeList(json, &reason);
        QCOMPARE(decoded.has_value(), ok);
        // A failure must come with an explanation for the caller; only its presence is checked,
        // not its wording.
        if (!ok) {
            QVERIFY(!reason.isEmpty());
            return;
        }
        QList<qint64> got;
        for (const PrintLog& log : *decoded)
            got.append(log.id);
        QCOMPARE(got, ids);
        // An empty array has no first record to compare.
        if (!decoded->isEmpty())
            QCOMPARE(decoded->first().message, firstMessage);
    }

    // Any timestamp the date type can hold is a record, however far off; only one
    // it cannot hold makes the file damaged. Numbers finer than a millisecond (as
    // an earlier version wrote) come back out exactly as they went in.
    void timestamps_data()
    {
        QTest::addColumn<QByteArray>("timestamp");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QByteArray>("rewritten");

        QTest::newRow("milliseconds") << QByteArray("1749967200.25") << true << QByteArray("1749967200.25");
        // A whole number of seconds is accepted as written and re-encoded with the ".0" the
        // encoder always adds.
        QTest::newRow("whole seconds") << QByteArray("1749967200") << true << QByteArray("1749967200.0");
        // Digits below the millisecond are not rounded away: 1749967200.123456 comes back with all
        // six places.
        QTest::newRow("microseconds kept")
            << QByteArray("1749967200.123456") << true << QByteArray("1749967200.123456");
        QTest::newRow("sub-millisecond before 1970") << QByteArray("-1.0005") << true << QByteArray("-1.0005");
        // Large values come back in plain decimal, not in the exponent form they were read in.
        QTest::newRow("beyond 8.64e12 s") << QByteArray("9e12") << true << QByteArray("9000000000000.0");
        QTest::newRow("far past") << QByteArray("-8.64e14") << true << QByteArray("-864000000000000.0");
        // The limit is in milliseconds. 9.2e15 s is 9.2e18 ms, under the qint64 maximum of about
        // 9.223e18, while 9.3e15 s is 9.3e18 ms and over it.
        QTest::newRow("near the date type's end") << QByteArray("9.2e15") << true << QByteArray("9200000000000000.0");
        QTest::newRow("beyond 64-bit milliseconds") << QByteArray("9.3e15") << false << QByteArray();
        QTest::newRow("far beyond") << QByteArray("-1e300") << false << QByteArray();
    }

    void timestamps()
    {
        QFETCH(QByteArray, timestamp);
        QFETCH(bool, ok);
        QFETCH(QByteArray, rewritten);
        // The timestamp text is spliced in as raw bytes, so each row tests the number exactly as
        // written.
        const QByteArray file = "[{\"id\":1,\"timestamp\":" + timestamp + ",\"message\":\"m\"}]";
        QString reason;
        const auto decoded = PrintLog::decodeList(file, &reason);
        QCOMPARE(decoded.has_value(), ok);
        if (!ok)
            return;
        // Acceptance must yield a valid date, not an invalid one.
        QVERIFY(decoded->first().timestamp.isValid());
        // Re-encoding must give back the rewritten form, which for most rows is the input text
        // itself.
        QCOMPARE(PrintLog::encodeList(*decoded), "[{\"id\":1,\"timestamp\":" + rewritten + ",\"message\":\"m\"}]");
        // And again: the rewritten file reads back to the same records.
        QCOMPARE(PrintLog::decodeList(PrintLog::encodeList(*decoded)), decoded);
    }

    void debugDescriptionIsOneLine()
    {
        // The message holds a newline and quotes, so the test can see that both are escaped and
        // the description stays on a single line.
        const PrintLog log = record(3, 1749967200000, QStringLiteral("two\nlines \"quoted\""));
        // The timestamp is shown in UTC to the second with a "+0000" offset, and the message is
        // quoted with backslash escapes.
        QCOMPARE(log.debugDescription(),
            QStringLiteral("PrintLog(id: 3, timestamp: 2025-06-15 06:00:00 +0000, message: \"two\\nlines "
                           "\\\"quoted\\\"\")"));
    }
};

INKOVARA_TEST_MAIN(TestPrintLog)
#include "tst_PrintLog.moc"
