#pragma once
// Makes the QApplication, and with it the connection to the X server. Qt ends the program with an
// abort when that connection fails; here the failure ends it as a user can read it:
// - with no X server to reach (DISPLAY unset or empty, or no one listening on the socket of the
//   display it names), one line on stderr that names the display, and status 1 at once;
// - where a server listens but refused or reset the connection (one under load now and then
//   refuses a connection that it takes a moment later), the program starts afresh after a pause,
//   for about five seconds from its first start, and then ends with Qt's message, once, and
//   status 1.
// Once the application is made, Qt's messages go where they went before.
//
// A connection that breaks later (the X server ends: a logout, a crash) Qt ends with exit(1) right
// after its message that says so, from within the event loop: neither the window's end nor
// aboutToQuit comes. bei_verlorener_anzeige hands the window's end over to that moment.

#include <QApplication>
#include <functional>
#include <memory>

// `argc` must outlive the application, as QApplication requires (main's own does).
std::unique_ptr<QApplication> anwendung_an_der_anzeige(int& argc, char** argv);
// `beenden` runs once on the application's thread when Qt says that the connection to the X server
// broke, after its message and before its exit. Call once, with the application made.
void bei_verlorener_anzeige(std::function<void()> beenden);
