#pragma once
// The small part of Rich Text Format that a notes box needs: characters (Windows-1252 and
// Unicode), paragraphs, line breaks, tabs, bold, italic, underline, strike-out, font face, size,
// colour and paragraph alignment. The reader takes any file: unknown groups are skipped, nesting
// and counts are bounded, and a file that is not Rich Text at all is shown as plain text.

#include <QByteArray>

class QTextDocument;

namespace wrtf {

// The document as a Rich Text file.
QByteArray schreibe(const QTextDocument& dokument);

// Replaces the document's content by what the bytes hold.
void lies(const QByteArray& daten, QTextDocument& dokument);

}  // namespace wrtf
