#pragma once
// Pasting into a one-line box. QLineEdit pastes and drops the clipboard's text as it is, line
// breaks and control characters included; a one-line box of ours takes its first line
// (einzeiliger_text) instead, so that a copied spreadsheet cell pastes as its number and no box
// text ever carries a line break into a file.

class QEvent;
class QLineEdit;

namespace weinzeilig {

// Handles an event of the box that pastes (a paste key, the context menu's "Paste", the middle
// button's paste of the selection) or drops text of more than a line. True when it was handled
// here; the line then goes in through QLineEdit::insert, which checks it as typed text is checked
// and raises textEdited. With `ruecknahme` false, the context menu's "Undo" and "Redo" are greyed
// out, for a box whose undo history the program ended.
bool fuege_ein(QLineEdit& feld, QEvent* ereignis, bool ruecknahme = true);

// For a box with no handling of its own: an event filter with fuege_ein, and a validator that
// refuses any text holding a control character.
void richte_ein(QLineEdit& feld);

}  // namespace weinzeilig
