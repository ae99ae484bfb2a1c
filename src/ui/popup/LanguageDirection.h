#pragma once

// Mirrors the whole interface (popover, sheets, dialogs) when the in-app language reads
// right to left, and restores left to right otherwise. Qt hands the change to every
// widget that has not set a direction of its own. Also gives the interface the font
// of the language's script (ScriptFont).
namespace LanguageDirection {

void apply();

} // namespace LanguageDirection
