#pragma once
// Reading the system's font configuration takes a few milliseconds, about as long as connecting
// to the display; the first text the main window measures would wait for it. So it is read on a
// thread of its own while the application connects.

#include <thread>

class SchriftkonfigurationVorladen {
  public:
    SchriftkonfigurationVorladen();
    ~SchriftkonfigurationVorladen();
    SchriftkonfigurationVorladen(const SchriftkonfigurationVorladen&) = delete;
    SchriftkonfigurationVorladen& operator=(const SchriftkonfigurationVorladen&) = delete;

    // Waits until the configuration is read; call before the first font is used. Reading it
    // twice at once would only cost the time twice.
    void abwarten();

  private:
    std::thread faden_;
};
