#pragma once
// The application object of a shared library. The library's entry hands its start (reason 1, the
// library attached to a process) and its end (reason 0) to it; the platform creates the library's
// registered global objects at the start and destroys them at the end.

#include "platform/wresource.h"

class WDLLApplication {
  public:
    virtual ~WDLLApplication() = default;

    // Non-zero on success, as a library entry reports it.
    int Eintritt(HINSTANCE instanz, unsigned long grund) {
        instanz_ = instanz;
        if (grund == 1)
            return Start() ? 1 : 0;
        if (grund == 0)
            Ende();
        return 1;
    }

    HINSTANCE GetInstance() const { return instanz_; }

  protected:
    virtual bool Start() { return true; }
    virtual void Ende() {}

  private:
    HINSTANCE instanz_ = nullptr;
};
