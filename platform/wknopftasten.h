#pragma once
// Enter and Escape in a window made from a dialog template, as the dialog manager takes them: a
// key that no control used presses the template's default button (Enter) or its cancel button
// (Escape), and Enter on a focused push button presses that one. A window whose template names no
// default button (the main window) leaves Enter to its controls, and one with no cancel button
// leaves Escape.

#include <QKeyEvent>
#include <QWidget>

namespace wknopftasten {

// Handles a key that reached the top-level `fenster` unused; true when it was Enter or Escape for
// one of its buttons (the key is then used up, also when the button is locked).
bool druecke(QWidget& fenster, const QKeyEvent& taste);

}  // namespace wknopftasten
