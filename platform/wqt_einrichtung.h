#pragma once
// What the layer asks of Qt for the whole application, once, before the first window.
//
// - The form's menu bar is always the window's own: no desktop-wide (global) menu bar is looked
//   for, which takes a call on the session bus when each menu bar is made.
// - The style is the desktop's own, with three changes. A standard icon is decoded when something
//   first draws it: the menu bar asks for the icon of its overflow button when it is made, a button
//   that shows only when the menus do not fit, and reading that one icon makes Qt load every image
//   format plugin it has. Under Fusion a line edit fills its own background and is opaque to Qt,
//   so a key repaints the box alone; and the frames of line edits and group boxes are drawn once
//   and kept (platform/wstilvorrat.h).

class QStyle;
class QWidget;

// Call after the QApplication is made, before the first widget. Calling it again changes nothing.
void w_richte_qt_ein();

// True when `stil` is the application style set up there.
bool w_ist_anwendungsstil(const QStyle* stil);

// Whether the frame the style draws around `widget` (a view's) looks other with the focus.
bool w_rahmen_zeigt_fokus(const QWidget* widget);
