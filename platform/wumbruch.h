#pragma once
// How a rich text box lays out its lines. Normally it wraps at word boundaries, and anywhere
// inside a word longer than the line, as a rich edit control does. Qt lays out a run without a
// break opportunity in time quadratic in its length (a megabyte takes minutes), so a text holding
// a run without a blank longer than a few thousand characters wraps anywhere instead.
// Qt lays out a changed paragraph whole, and by default drops its shaped glyphs afterwards, so that
// the caret and the painting shape the whole paragraph twice more on every key; a long paragraph
// keeps them.

class QTextEdit;

namespace wumbruch {

// Chooses the wrapping for the box's whole text.
void passe_an(QTextEdit& feld);

// From now on each change of the text is checked too (the paragraphs it touches); a long run
// typed or pasted makes the box wrap anywhere until the next passe_an.
void beobachte(QTextEdit& feld);

}  // namespace wumbruch
