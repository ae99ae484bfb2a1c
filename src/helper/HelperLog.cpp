#include "helper/HelperLog.h"

#include "platform/SystemLog.h"
#include "shared/HelperIdentity.h"

void HelperLog::log(const QString& text)
{
    SystemLog::log(HelperIdentity::helperIdentifier + QLatin1Char(' ') + text);
}
