#pragma once

#include <QString>

// The geocoder's place name as the app shows it: one line of plain text. Control
// characters become spaces, bidirectional embeddings, overrides and isolates are
// dropped (they would reorder the sentence around the name), and a long name is cut
// with an ellipsis; a character carrying more than a few combining marks keeps only
// its first ones.
namespace PlaceName {

inline constexpr qsizetype maximumLength = 80; // user-perceived characters, ellipsis included
inline constexpr qsizetype maximumMarks = 3; // combining marks kept on one character

QString forDisplay(const QString& name);

} // namespace PlaceName
