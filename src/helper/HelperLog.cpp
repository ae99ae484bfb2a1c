#include "helper/HelperLog.h"

#include "platform/SystemLog.h"
#include "shared/HelperIdentity.h"

void HelperLog::log(const QString& text)
{
    SystemLog::log(HelperIdentity::helperIdentifier + QLatin1Char(' ') + text);
}

QString HelperLog::value(const QString& text)
{
    if (text.size() <= valueLimit)
        return text;
    return text.left(valueLimit) + QStringLiteral("… (%1 characters)").arg(text.size());
}
