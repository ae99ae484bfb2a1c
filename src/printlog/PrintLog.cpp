/*
 * Writes the print log as compact JSON built byte by byte, and reads it back through Qt's JSON
 * parser, checking every record. A timestamp is written as decimal seconds from its exact
 * millisecond count. If decoding finds that a file's number would not survive that form, the
 * number read is kept in storedSeconds and written back unchanged. Decoding stops at the first bad
 * record and returns no list, with a reason of the form "kind: detail at index N".
 */
#include "printlog/PrintLog.h"

#include "platform/Console.h"
#include "platform/JsonInteger.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// The date type counts milliseconds in 64 bits (about ±292 million years); a
// number beyond that cannot be held and makes the file damaged.
constexpr double maxTimestampSeconds = 9.2e15;

void appendJsonString(QByteArray& out, const QString& text)
{
    static const char hex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text.toUtf8()) {
        const auto byte = static_cast<unsigned char>(c);
        switch (byte) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        default:
            if (byte < 0x20) {
                out += "\\u00";
                out += hex[byte >> 4];
                out += hex[byte & 0xf];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

// Seconds since 1970 written from the exact millisecond count, so no binary
// rounding creeps in: 1749967200250 ms -> 1749967200.25.
void appendSeconds(QByteArray& out, qint64 msecs)
{
    // Negative counts are handled on the magnitude; quint64 keeps INT64_MIN defined.
    const quint64 magnitude = msecs < 0 ? 0 - static_cast<quint64>(msecs) : static_cast<quint64>(msecs);
    if (msecs < 0)
        out += '-';
    out += QByteArray::number(magnitude / 1000);
    // The remainder is padded to three digits, then trailing zeros are dropped while more than one
    // digit is left. So 250 becomes "25", 5 stays "005" and 0 becomes "0". That gives 1749967200.0
    // for a whole second and -1.5 for -1500 ms.
    QByteArray fraction = QByteArray::number(magnitude % 1000).rightJustified(3, '0');
    while (fraction.size() > 1 && fraction.endsWith('0'))
        fraction.chop(1);
    out += '.';
    out += fraction;
}

// The shortest text that reads back as the same double.
void appendDouble(QByteArray& out, double value)
{
    char buffer[64];
    // With no format argument, std::to_chars gives the shortest text that reads back as the same
    // value.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr - buffer);
}

// Whether the millisecond form of a stored number reads back as that number.
bool keptByMilliseconds(double seconds, qint64 msecs)
{
    // Below 2^53 the count is exact as a double, and a correctly rounded division
    // gives what reading the decimal text back would give.
    constexpr qint64 exactLimit = qint64(1) << 53;
    // Example: 1749967200.25 rounds to 1749967200250 ms, which divides back to 1749967200.25, so
    // nothing extra is kept. 1749967200.2501 rounds to the same count but does not divide back to
    // itself, so its seconds are stored.
    if (msecs > -exactLimit && msecs < exactLimit)
        return static_cast<double>(msecs) / 1000.0 == seconds;
    QByteArray text;
    // Past 2^53 the double would lose digits, so the written text itself is parsed back and
    // compared.
    appendSeconds(text, msecs);
    return std::strtod(text.constData(), nullptr) == seconds;
}

// Quote and backslash get a backslash, newline and carriage return become \n and \r, and every
// other character, control ones included, is copied as is.
QString quoted(const QString& text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            out += QStringLiteral("\\r");
        else
            out += c;
    }
    return out + QLatin1Char('"');
}

} // namespace

QString PrintLog::debugDescription() const
{
    return QStringLiteral("PrintLog(id: %1, timestamp: %2, message: %3)")
        .arg(QString::number(id), Console::date(timestamp), quoted(message));
}

QByteArray PrintLog::encodeList(const QList<PrintLog>& logs)
{
    QByteArray out;
    out.reserve(2 + logs.size() * 64);
    out += '[';
    bool first = true;
    for (const PrintLog& log : logs) {
        if (!first)
            out += ',';
        first = false;
        out += "{\"id\":";
        out += QByteArray::number(log.id);
        out += ",\"timestamp\":";
        // Seconds kept from the file win over the timestamp, so a rewrite does not round them to
        // milliseconds. An invalid timestamp is written as 0.0.
        if (log.storedSeconds)
            appendDouble(out, *log.storedSeconds);
        else
            appendSeconds(out, log.timestamp.isValid() ? log.timestamp.toMSecsSinceEpoch() : 0);
        out += ",\"message\":";
        appendJsonString(out, log.message);
        out += '}';
    }
    out += ']';
    return out;
}

std::optional<QList<PrintLog>> PrintLog::decodeList(const QByteArray& json, QString* error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // Any parse error fails the whole file. A null error pointer only skips building the reason.
    if (parseError.error != QJsonParseError::NoError) {
        if (error)
            *error
                = QStringLiteral("dataCorrupted: %1 at offset %2").arg(parseError.errorString()).arg(parseError.offset);
        return std::nullopt;
    }
    return decodeList(document, error);
}

std::optional<QList<PrintLog>> PrintLog::decodeList(const QJsonDocument& document, QString* error)
{
    auto fail = [error](const QString& reason) -> std::optional<QList<PrintLog>> {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    if (!document.isArray())
        return fail(QStringLiteral("typeMismatch: expected an array of records but found an object"));

    const QJsonArray array = document.array();
    QList<PrintLog> logs;
    logs.reserve(array.size());
    const QLatin1String idKey("id");
    const QLatin1String timestampKey("timestamp");
    const QLatin1String messageKey("message");
    for (qsizetype index = 0; index < array.size(); ++index) {
        // The reason is put together only when a record fails.
        auto where = [index] { return QStringLiteral("at index %1").arg(index); };
        const QJsonValue element = array.at(index);
        if (!element.isObject())
            return fail(QStringLiteral("typeMismatch: expected a record object %1").arg(where()));
        const QJsonObject object = element.toObject();
        const QJsonValue id = object.value(idKey);
        const QJsonValue timestamp = object.value(timestampKey);
        const QJsonValue message = object.value(messageKey);
        const std::pair<QLatin1String, const QJsonValue*> keys[]
            = { { idKey, &id }, { timestampKey, &timestamp }, { messageKey, &message } };
        // All three keys are checked for presence before any type. A null value counts as present
        // and then fails its type check below. Extra keys are ignored.
        for (const auto& [key, value] : keys) {
            if (value->isUndefined())
                return fail(QStringLiteral("keyNotFound: no value for key \"%1\" %2").arg(key, where()));
        }

        PrintLog log;
        const auto number = JsonInteger::value(id);
        if (!number)
            return fail(QStringLiteral("typeMismatch: \"id\" %1 is not a 64-bit integer").arg(where()));
        log.id = *number;

        if (!timestamp.isDouble())
            return fail(QStringLiteral("typeMismatch: \"timestamp\" %1 is not a number").arg(where()));
        const double seconds = timestamp.toDouble();
        // The bound keeps seconds * 1000 under about 9.2e18, inside the 64-bit range llround
        // needs. NaN and infinities fail here too.
        if (!std::isfinite(seconds) || std::fabs(seconds) > maxTimestampSeconds)
            return fail(QStringLiteral("dataCorrupted: \"timestamp\" %1 is out of range").arg(where()));
        const qint64 msecs = std::llround(seconds * 1000.0);
        log.timestamp = QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
        // The millisecond count may still lie outside what QDateTime can hold.
        if (!log.timestamp.isValid())
            return fail(QStringLiteral("dataCorrupted: \"timestamp\" %1 is out of range").arg(where()));
        // Set only when needed, so a record whose seconds are whole milliseconds compares equal to
        // one built fresh from the same time.
        if (!keptByMilliseconds(seconds, msecs))
            log.storedSeconds = seconds;

        if (!message.isString())
            return fail(QStringLiteral("typeMismatch: \"message\" %1 is not a string").arg(where()));
        log.message = message.toString();

        logs.append(std::move(log));
    }
    return logs;
}
