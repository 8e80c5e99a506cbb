#pragma once
// What the layer asks of Qt for the whole application, once, before the first window.
//
// - The form's menu bar is always the window's own: no desktop-wide (global) menu bar is looked
//   for, which takes a call on the session bus when each menu bar is made.
// - The style is the desktop's own, except that a standard icon is decoded when something first
//   draws it. The menu bar asks for the icon of its overflow button when it is made, a button that
//   shows only when the menus do not fit; reading that one icon makes Qt load every image format
//   plugin it has.

class QStyle;

// Call after the QApplication is made, before the first widget. Calling it again changes nothing.
void w_richte_qt_ein();

// True when `stil` is the application style set up there.
bool w_ist_anwendungsstil(const QStyle* stil);
