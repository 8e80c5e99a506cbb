#pragma once
// Qt ends the program with an abort when its connection to the X server fails, and an X server
// under load now and then refuses or resets a connection that it takes a moment later (one that
// arrives while it closes another). So while the application is made, that failure starts the
// program afresh after a pause, for about five seconds; after that Qt's message and end stand.
// Every message goes on to the handler there was before, and once the application is made the
// program's messages are handled as ever.

class AnzeigeAbwarten {
  public:
    // Before the QApplication is made, with main's arguments.
    AnzeigeAbwarten(int argc, char** argv);
    // Once it is made.
    void fertig();
    AnzeigeAbwarten(const AnzeigeAbwarten&) = delete;
    AnzeigeAbwarten& operator=(const AnzeigeAbwarten&) = delete;
};
