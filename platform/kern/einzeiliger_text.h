#pragma once
// What a one-line box takes of a paste or a drop. A cell copied from a spreadsheet comes with a
// line break after its number, and a clipboard may hold several lines or bytes of a binary
// file; a box holds one line of printable text, since its text ends up as a line of a file.

#include <QString>

// The text up to its first line break (CR, LF, VT, FF, NEL, U+2028, U+2029), without its
// control characters, with the blanks around it trimmed.
QString einzeiliger_text(const QString& eingefuegt);

// True when the text holds a control character (C0, DEL or C1).
bool hat_steuerzeichen(const QString& text);
// The text without its control characters.
QString ohne_steuerzeichen(QString text);
