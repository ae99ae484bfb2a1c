/*
 * Formats by scanning the string once, copying plain characters and expanding each percent
 * sequence in place. A sequence is an optional position, an optional zero flag and width, then a
 * conversion letter. Conversions without a position take arguments in turn from a counter that
 * positioned ones leave untouched.
 */
#include "platform/StringFormat.h"

QString StringFormat::format(const QString& format, const QVariantList& arguments)
{
    QString out;
    out.reserve(format.size() + 16);
    qsizetype next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        // A lone percent sign at the very end is copied as text.
        if (c != QLatin1Char('%') || i + 1 >= format.size()) {
            out += c;
            continue;
        }
        qsizetype j = i + 1;
        if (format.at(j) == QLatin1Char('%')) {
            out += QLatin1Char('%');
            i = j;
            continue;
        }
        // Optional position: digits followed by '$'.
        qsizetype index = -1;
        qsizetype k = j;
        while (k < format.size() && format.at(k).isDigit())
            ++k;
        if (k > j && k < format.size() && format.at(k) == QLatin1Char('$')) {
            // Positions count from one, so "%2$d" reads argument index 1; "%0$d" gives -1 and then
            // falls back to the next argument in turn.
            index = format.mid(j, k - j).toLongLong() - 1;
            j = k + 1;
        }
        // Optional zero flag and width, as in "%02d".
        bool zeroPad = false;
        qsizetype width = 0;
        if (j < format.size() && format.at(j) == QLatin1Char('0')) {
            zeroPad = true;
            ++j;
        }
        // The width stops growing once it reaches 1000, which bounds the padding a format can ask
        // for.
        while (j < format.size() && format.at(j).isDigit() && width < 1000)
            width = width * 10 + format.at(j++).digitValue();
        if (j >= format.size()) {
            out += format.mid(i);
            break;
        }
        const QChar conversion = format.at(j);
        const bool isText = conversion == QLatin1Char('@');
        const bool isInteger
            = conversion == QLatin1Char('d') || conversion == QLatin1Char('i') || conversion == QLatin1Char('u');
        if (!isText && !isInteger) {
            // Only the percent sign is written and the scan resumes after it, so the flags and
            // letters that follow are copied as ordinary text.
            out += c; // not a conversion we know: keep the text as it stands
            continue;
        }
        if (index < 0)
            index = next++;
        if (index >= 0 && index < arguments.size()) {
            const QVariant& argument = arguments.at(index);
            QString value = isInteger ? QString::number(argument.toLongLong()) : argument.toString();
            if (zeroPad && isInteger && value.startsWith(QLatin1Char('-')))
                value = QLatin1Char('-') + value.mid(1).rightJustified(qMax<qsizetype>(width - 1, 0), QLatin1Char('0'));
            else
                value = value.rightJustified(width, zeroPad && isInteger ? QLatin1Char('0') : QLatin1Char(' '));
            out += value;
        }
        i = j;
    }
    return out;
}
