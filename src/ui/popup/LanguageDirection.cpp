/*
 * Sets the application's layout direction from the current language, changing it only when it
 * differs, then applies the script's font.
 */
#include "ui/popup/LanguageDirection.h"

#include "localization/LocalizationManager.h"
#include "ui/widgets/ScriptFont.h"

#include <QGuiApplication>

void LanguageDirection::apply()
{
    const Qt::LayoutDirection direction
        = LocalizationManager::shared().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    if (QGuiApplication::layoutDirection() != direction)
        QGuiApplication::setLayoutDirection(direction);
    ScriptFont::apply();
}
