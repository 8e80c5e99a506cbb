#pragma once
// Windows-1252, the 8-bit code page of every text file the program reads and writes.
// Not Latin-1: 0x80-0x9F hold typographic characters there ("€", "‰", "„" ...).

#include <QByteArray>
#include <QString>
#include <optional>

namespace cp1252 {

// The Unicode character of a byte, or nullopt for the five unassigned bytes
// 0x81, 0x8D, 0x8F, 0x90 and 0x9D.
std::optional<char16_t> zeichen(unsigned char byte);

// The byte of a Unicode character, or nullopt when cp1252 cannot hold it.
std::optional<unsigned char> byte_von(char16_t zeichen);

// True when every character of the text has a cp1252 byte.
bool darstellbar(const QString& text);

// Encodes a text; a character without a byte becomes '?', so a file always gets written.
QByteArray kodiere(const QString& text);

// Decodes bytes; an unassigned byte becomes U+FFFD so that nothing read is silently dropped.
QString dekodiere(const QByteArray& bytes);

// For files that are read and written back: an unassigned byte becomes the C1 control
// character of the same number (0x81 -> U+0081) and goes back to its byte, so a rewrite keeps
// every byte of a hand-edited file.
QString dekodiere_verlustfrei(const QByteArray& bytes);
QByteArray kodiere_verlustfrei(const QString& text);
// The bytes that dekodiere_verlustfrei turns back into exactly this text; nullopt when a
// character has no such byte. One pass, for the store's searches on every keystroke.
std::optional<QByteArray> kodiere_umkehrbar(const QString& text);

}  // namespace cp1252
