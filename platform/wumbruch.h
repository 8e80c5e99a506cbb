#pragma once
// How a rich text box wraps its lines. Normally at word boundaries, and anywhere inside a word
// longer than the line, as a rich edit control does. Qt lays out a run without a break
// opportunity in time quadratic in its length (a megabyte takes minutes), so a text holding a
// run without a blank longer than a few thousand characters wraps anywhere instead.

class QTextEdit;

namespace wumbruch {

// Chooses the wrapping for the box's whole text.
void passe_an(QTextEdit& feld);

// From now on each change of the text is checked too (the paragraphs it touches); a long run
// typed or pasted makes the box wrap anywhere until the next passe_an.
void beobachte(QTextEdit& feld);

}  // namespace wumbruch
