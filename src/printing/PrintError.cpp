/*
 * Builds print errors whose reason is kept as a list of pieces, each either a text as it came or
 * the app's own words (an English key with arguments), and turns those pieces into text. The
 * constructor composes the pieces once with no lookup and keeps that English text for the log and
 * for resultDescription. reason(lookup) composes the same pieces again with a lookup, so the
 * reason can be shown in another language. composed recurses into OwnText arguments, so own words
 * nested inside own words are looked up too.
 */
#include "printing/PrintError.h"

#include "platform/CupsModule.h"
#include "platform/StringFormat.h"

namespace {

QString composed(const QVariant& piece, const PrintError::Lookup& lookup)
{
    // Any piece that is not OwnText goes through QVariant::toString, so a QString piece is used
    // exactly as it came.
    if (piece.metaType() != QMetaType::fromType<PrintError::OwnText>())
        return piece.toString();
    const auto text = piece.value<PrintError::OwnText>();
    QVariantList arguments;
    arguments.reserve(text.arguments.size());
    for (const QVariant& argument : text.arguments) {
        // Numbers stay numbers for "%d"; own words are looked up too.
        if (argument.metaType() == QMetaType::fromType<PrintError::OwnText>())
            arguments.append(composed(argument, lookup));
        else
            arguments.append(argument);
    }
    // An empty Lookup, as the constructor passes, uses the key itself as the format, and the key
    // is the English text.
    return StringFormat::format(lookup ? lookup(text.key) : text.key, arguments);
}

QString composed(const PrintError::Reason& reason, const PrintError::Lookup& lookup)
{
    QString text;
    for (const QVariant& piece : reason)
        text += composed(piece, lookup);
    return text;
}

} // namespace

PrintError::PrintError(Kind kind, Reason reason)
    : m_kind(kind)
    , m_pieces(std::move(reason))
    , m_reason(composed(m_pieces, {}))
{
}

PrintError PrintError::printOperationFailed(const QString& reason)
{
    // A module that would not load: the app's words around the loader's own, which
    // stay as they came.
    if (const std::optional<QString> loaderReason = CupsModule::loadFailureReason(reason))
        return PrintError(Kind::printOperationFailed,
            Reason { own(QStringLiteral("Unable to load the print module: %@"), { *loaderReason }) });
    // An empty text gives no pieces at all, so m_reason is empty and resultDescription shows the
    // generic description alone.
    return PrintError(Kind::printOperationFailed, reason.isEmpty() ? Reason() : Reason { reason });
}

PrintError PrintError::printOperationFailed(const Reason& reason)
{
    return PrintError(Kind::printOperationFailed, reason);
}

PrintError PrintError::noPrinterSelected()
{
    return PrintError(Kind::noPrinterSelected, {});
}

PrintError PrintError::pdfLoadFailed()
{
    return PrintError(Kind::pdfLoadFailed, {});
}

QVariant PrintError::own(const QString& key, const QVariantList& arguments)
{
    return QVariant::fromValue(OwnText { key, arguments });
}

QString PrintError::reason(const Lookup& lookup) const
{
    return composed(m_pieces, lookup);
}

QString PrintError::localizedDescription() const
{
    // Like a generic error value's description: the type and the case number only.
    return QStringLiteral("The operation couldn\u2019t be completed. (Inkovara.PrinterManager.PrintError error %1.)")
        .arg(static_cast<int>(m_kind));
}

QString PrintError::resultDescription() const
{
    // Without a reason the space is left out, so the description has no trailing blank.
    if (m_reason.isEmpty())
        return localizedDescription();
    return localizedDescription() + QLatin1Char(' ') + m_reason;
}
