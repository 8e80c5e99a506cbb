#pragma once
// Makes the QApplication and with it the connection to the X server, whose failure Qt ends with an
// abort; here the program ends as a user can read it. No X server to reach (DISPLAY unset or empty, no
// listener on its socket): one stderr line naming the display, and status 1. A server that refused or
// reset the connection (one under load does, and takes one a moment later): a new start after a
// pause, for about five seconds, then Qt's message once and 1. A connection that breaks later Qt ends
// with exit(1) right after its message, from within the event loop: no window's end, no aboutToQuit.

#include <QApplication>
#include <functional>
#include <memory>

// `argc` must outlive the application, as QApplication requires.
std::unique_ptr<QApplication> anwendung_an_der_anzeige(int& argc, char** argv);
// `beenden` runs once on the application's thread when Qt says the connection broke, after its
// message and before its exit. Call once, with the application made.
void bei_verlorener_anzeige(std::function<void()> beenden);
