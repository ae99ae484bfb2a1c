// Reading the reverse geocoder's answers (Nominatim jsonv2) into placemarks or errors.
#include "humidity/ReverseGeocoder.h"
#include "support/TestEnvironment.h"

#include <QTest>

using Answer = UrlSession::Answer;
// Lets Answer travel through addColumn and QFETCH as a data column.
Q_DECLARE_METATYPE(UrlSession::Answer)

class ReverseGeocoderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void requestUrl()
    {
        // The base has no trailing slash and gets "/reverse" appended. The coordinates appear as
        // written, 51.5 and -0.12, with a fixed zoom of 10 and address details on.
        QCOMPARE(ReverseGeocoder::requestUrl(QStringLiteral("https://nominatim.openstreetmap.org"), 51.5, -0.12),
            QStringLiteral("https://nominatim.openstreetmap.org/"
                           "reverse?format=jsonv2&lat=51.5&lon=-0.12&zoom=10&addressdetails=1"));
        const auto headers = ReverseGeocoder::requestHeaders();
        // There are exactly two headers, in this order. Only their names and the shape of their
        // values are checked.
        QCOMPARE(headers.size(), 2);
        QCOMPARE(headers[0].first, QByteArray("User-Agent"));
        QVERIFY(headers[0].second.startsWith("Inkovara/"));
        QCOMPARE(headers[1].first, QByteArray("Accept-Language"));
        QVERIFY(!headers[1].second.isEmpty());
    }

    void read_data()
    {
        QTest::addColumn<Answer>("answer");
        // locality|sub-administrative area|administrative area|country, or the error text
        QTest::addColumn<QString>("expected");

        // Wraps an address object into a full jsonv2 answer with status 200 and no transport
        // error. Answer's fields are body, status and error, as the "transport" row shows.
        auto ok = [](const QByteArray& address) {
            return Answer { QByteArray(R"({"place_id":1,"lat":"51.5","lon":"-0.12","name":"x","display_name":"x",)"
                                       R"("address":)")
                    + address + "}",
                200, std::nullopt };
        };
        // state_district does not fill the sub-administrative area, which stays empty. In the
        // "town" row, county does fill it.
        QTest::newRow("city") << ok(R"({"city":"London","state_district":"Greater London","state":"England",)"
                                    R"("postcode":"SW1A 2DU","country":"United Kingdom","country_code":"gb"})")
                              << QStringLiteral("London||England|United Kingdom");
        QTest::newRow("town") << ok(R"({"town":"Bad Tölz","county":"Landkreis Bad Tölz","country":"Deutschland"})")
                              << QStringLiteral("Bad Tölz|Landkreis Bad Tölz||Deutschland");
        // Village ranks above hamlet whatever the key order. Municipality ranks below hamlet, so
        // "H" wins in the next row.
        QTest::newRow("village before hamlet")
            << ok(R"({"hamlet":"H","village":"V","country":"C"})") << QStringLiteral("V|||C");
        QTest::newRow("municipality last") << ok(R"({"municipality":"M","hamlet":"H"})") << QStringLiteral("H|||");
        QTest::newRow("state only") << ok(R"({"state":"Bavaria","country":"Germany"})")
                                    << QStringLiteral("||Bavaria|Germany");
        // A city that is not a string is skipped rather than failing the answer.
        QTest::newRow("wrong types ignored") << ok(R"({"city":5,"country":"Norway"})") << QStringLiteral("|||Norway");
        // With a missing or empty address there are no placemarks and no error, shown here as
        // "none".
        QTest::newRow("no address") << Answer { R"({"place_id":1})", 200, std::nullopt } << QStringLiteral("none");
        QTest::newRow("empty address") << ok("{}") << QStringLiteral("none");
        // An "error" string is reported as it stands, whether the status is 200 or 404.
        QTest::newRow("unable to geocode 200") << Answer { R"({"error":"Unable to geocode"})", 200, std::nullopt }
                                               << QStringLiteral("error:Unable to geocode");
        QTest::newRow("unable to geocode 404") << Answer { R"({"error":"Unable to geocode"})", 404, std::nullopt }
                                               << QStringLiteral("error:Unable to geocode");
        // When "error" is an object, its message is the text reported.
        QTest::newRow("error object") << Answer { R"({"error":{"code":400,"message":"Parameter lat is invalid"}})", 400,
            std::nullopt } << QStringLiteral("error:Parameter lat is invalid");
        // A non-JSON body with status 503 reports the status. The same body with status 200, in
        // the next row, reports Qt's parse error text instead.
        QTest::newRow("html 503") << Answer { "<html>busy</html>", 503, std::nullopt }
                                  << QStringLiteral("error:The geocoder answered with HTTP status 503.");
        QTest::newRow("not json") << Answer { "<html>", 200, std::nullopt }
                                  << QStringLiteral("error:The geocoder's answer is not JSON: illegal value");
        QTest::newRow("array") << Answer { "[]", 200, std::nullopt }
                               << QStringLiteral("error:The geocoder's answer is not a JSON object.");
        // A transport failure passes its own text through unchanged.
        QTest::newRow("transport") << Answer { std::nullopt, std::nullopt, QStringLiteral("The request timed out.") }
                                   << QStringLiteral("error:The request timed out.");
    }

    void read()
    {
        QFETCH(Answer, answer);
        QFETCH(QString, expected);
        const ReverseGeocoder::Result result = ReverseGeocoder::read(answer);
        QString actual;
        // The error is checked first, and only the first placemark is compared. Joining with '|'
        // makes empty fields show as adjacent bars.
        if (result.error)
            actual = QStringLiteral("error:") + *result.error;
        else if (result.placemarks.isEmpty())
            actual = QStringLiteral("none");
        else {
            const auto& p = result.placemarks.first();
            actual = QStringList { p.locality, p.subAdministrativeArea, p.administrativeArea, p.country }.join('|');
        }
        QCOMPARE(actual, expected);
    }
};

INKOVARA_TEST_MAIN(ReverseGeocoderTest)
#include "tst_ReverseGeocoder.moc"
