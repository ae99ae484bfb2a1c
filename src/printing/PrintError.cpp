#include "printing/PrintError.h"

PrintError::PrintError(Kind kind, QString reason)
    : m_kind(kind)
    , m_reason(std::move(reason))
{
}

PrintError PrintError::printOperationFailed(const QString& reason)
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

QString PrintError::localizedDescription() const
{
    // Like a generic error value's description: the type and the case number only.
    return QStringLiteral("The operation couldn\u2019t be completed. (Inkovara.PrinterManager.PrintError error %1.)")
        .arg(static_cast<int>(m_kind));
}

QString PrintError::resultDescription() const
{
    if (m_reason.isEmpty())
        return localizedDescription();
    return localizedDescription() + QLatin1Char(' ') + m_reason;
}
