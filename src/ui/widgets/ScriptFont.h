#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QThread;

// The interface font for the in-app language. The desktop font often lacks letters of
// a script (DejaVu Sans has no ہ or ے for Urdu), and Qt then takes single letters from
// another font, which breaks the joins and sets the baseline wrong. So the application
// font leads with a family that covers the language's script when one is installed,
// keeping the desktop family behind it for everything else; without one it is the
// desktop font unchanged.
namespace ScriptFont {

// Families that cover the script of a language code, best first; empty for scripts
// the usual desktop fonts cover (Latin, Greek, Cyrillic).
QStringList preferredFamilies(const QString& languageCode);

// The first of those families the system has, or an empty text.
QString installedFamily(const QString& languageCode);

// Sets the application font for the in-app language.
void apply();

// Reads the installed fonts on a thread of its own, at a low priority, so the popover's
// first open finds them ready. The caller waits for the thread before the app ends.
std::unique_ptr<QThread> readInstalledFontsInBackground();

// Replaces what that thread does (a reader held up by a stale font cache, say); an
// empty function restores the real reading.
void setFontReadingForTesting(std::function<void()> read);

} // namespace ScriptFont
