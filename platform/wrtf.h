#pragma once
// The small part of Rich Text Format that a notes box needs: characters (in the file's code page
// and Unicode), paragraphs, line breaks, tabs, bold, italic, underline, strike-out, font face,
// size, colour and paragraph alignment; table cells are read side by side, a tab between two.
// The reader takes any file: unknown groups are skipped, nesting and counts are bounded, and a
// file that is not Rich Text at all is shown as plain text (UTF-8 or Windows-1252).

#include <QByteArray>

class QTextDocument;

namespace wrtf {

// The document as a Rich Text file.
QByteArray schreibe(const QTextDocument& dokument);

// Replaces the document's content by what the bytes hold.
void lies(const QByteArray& daten, QTextDocument& dokument);

}  // namespace wrtf
