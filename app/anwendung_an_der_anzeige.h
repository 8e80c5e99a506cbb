#pragma once
// Makes the QApplication and with it the connection to the X server, whose failure Qt ends with an
// abort; here it ends the program as a user can read it. No X server to reach (DISPLAY unset or
// empty, no one listening on its socket): one line on stderr naming the display, and status 1. A
// server that refused or reset the connection (one under load now and then does, and takes one a
// moment later): a new start after a pause, for about five seconds, then Qt's message once and 1.
// A connection that breaks later (a logout, the server's crash) Qt ends with exit(1) right after its
// message, from within the event loop: neither the window's end nor aboutToQuit comes.

#include <QApplication>
#include <functional>
#include <memory>

// `argc` must outlive the application, as QApplication requires (main's own does).
std::unique_ptr<QApplication> anwendung_an_der_anzeige(int& argc, char** argv);
// `beenden` runs once on the application's thread when Qt says that the connection broke, after
// its message and before its exit. Call once, with the application made.
void bei_verlorener_anzeige(std::function<void()> beenden);
