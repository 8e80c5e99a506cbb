#pragma once
// Makes the QApplication, and with it the connection to the X server. Qt ends the program with an
// abort when that connection fails; here the failure ends it as a user can read it:
// - with no X server to reach (DISPLAY unset or empty, or no one listening on the socket of the
//   display it names), one line on stderr that names the display, and status 1 at once;
// - where a server listens but refused or reset the connection (one under load now and then
//   refuses a connection that it takes a moment later), the program starts afresh after a pause,
//   for about five seconds from its first start, and then ends with Qt's message, once, and
//   status 1.
// Once the application is made, Qt's messages are handled as they were before.

#include <QApplication>
#include <memory>

// `argc` must outlive the application, as QApplication requires (main's own does).
std::unique_ptr<QApplication> anwendung_an_der_anzeige(int& argc, char** argv);
