#pragma once
// Makes the QApplication and its X server connection, whose failure Qt would end with an abort. No
// server to reach (DISPLAY unset or empty, no listener on its socket): one stderr line naming the
// display, status 1. One that refused or reset it (under load one does, and takes one a moment later):
// new starts after a pause, for about five seconds, then Qt's message once and 1. A connection broken
// later Qt ends with exit(1) right after its message, in the event loop: no window's end, no aboutToQuit.

#include <QApplication>
#include <functional>
#include <memory>

// `argc` must outlive the application, as QApplication requires. `beenden` runs once on the
// application's thread when Qt says the connection broke, after its message and before its exit.
std::unique_ptr<QApplication> anwendung_an_der_anzeige(int& argc, char** argv, std::function<void()> beenden);
