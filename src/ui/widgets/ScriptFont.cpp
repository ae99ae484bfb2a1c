#include "ui/widgets/ScriptFont.h"

#include "localization/LocalizationManager.h"
#include "platform/ThreadPriority.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QThread>

QStringList ScriptFont::preferredFamilies(const QString& languageCode)
{
    // Urdu's own Nastaliq style needs far taller lines than the popover's controls
    // give; Naskh covers the same letters at the usual height.
    static const QHash<QString, QStringList> families = {
        { QStringLiteral("ur"), { QStringLiteral("Noto Naskh Arabic"), QStringLiteral("Noto Sans Arabic") } },
        { QStringLiteral("ar"), { QStringLiteral("Noto Naskh Arabic"), QStringLiteral("Noto Sans Arabic") } },
        { QStringLiteral("fa"), { QStringLiteral("Noto Naskh Arabic"), QStringLiteral("Noto Sans Arabic") } },
        { QStringLiteral("hi"), { QStringLiteral("Noto Sans Devanagari") } },
        { QStringLiteral("mr"), { QStringLiteral("Noto Sans Devanagari") } },
        { QStringLiteral("bn"), { QStringLiteral("Noto Sans Bengali") } },
        { QStringLiteral("pa"), { QStringLiteral("Noto Sans Gurmukhi") } },
        { QStringLiteral("te"), { QStringLiteral("Noto Sans Telugu") } },
        { QStringLiteral("th"), { QStringLiteral("Noto Sans Thai") } },
        { QStringLiteral("ka"), { QStringLiteral("Noto Sans Georgian") } },
        { QStringLiteral("ja"), { QStringLiteral("Noto Sans CJK JP") } },
        { QStringLiteral("ko"), { QStringLiteral("Noto Sans CJK KR") } },
        { QStringLiteral("zh-Hans"), { QStringLiteral("Noto Sans CJK SC") } },
        { QStringLiteral("zh-Hant"), { QStringLiteral("Noto Sans CJK TC") } },
    };
    return families.value(languageCode);
}

QString ScriptFont::installedFamily(const QString& languageCode)
{
    const QStringList preferred = preferredFamilies(languageCode);
    if (preferred.isEmpty())
        return {}; // the desktop font covers it: no need to read the whole font list
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : preferred) {
        if (installed.contains(family))
            return family;
    }
    return {};
}

void ScriptFont::apply()
{
    // The desktop's font as it was before the first change.
    static const QFont desktop = QApplication::font();
    QFont font = desktop;
    const QString family = installedFamily(LocalizationManager::shared().currentLanguage());
    if (!family.isEmpty())
        font.setFamilies({ family, desktop.family() });
    if (QApplication::font() != font)
        QApplication::setFont(font);
}

namespace {

std::function<void()>& fontReadingForTesting()
{
    static std::function<void()> read;
    return read;
}

} // namespace

void ScriptFont::setFontReadingForTesting(std::function<void()> read)
{
    fontReadingForTesting() = std::move(read);
}

std::unique_ptr<QThread> ScriptFont::readInstalledFontsInBackground()
{
    // The font database may be filled from any thread; a desktop with many fonts takes
    // tens of milliseconds for it.
    std::unique_ptr<QThread> thread(QThread::create([read = fontReadingForTesting()] {
        ThreadPriority::lowerCurrentThread();
        if (read)
            read();
        else
            QFontDatabase::families();
    }));
    thread->start();
    return thread;
}
