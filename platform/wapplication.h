#pragma once
// The application object and its life: Start, Run and End events, the message loop, Quit
// and the exit code.
//
// The program derives its one application object from WExeApplication and binds handlers to
// its StartEvent, RunEvent and EndEvent (WApplicationEventData). EntryPoint runs the phases:
//   1. StartEvent. A handler that sets `abort` skips the run phase.
//   2. RunEvent, unless aborted. A handler runs the message loop (WCurrentThread::
//      ProcessMessages) and returns true; when no handler handles it, the loop runs as the
//      default. The code given to WApplication::Quit becomes the exit code.
//   3. EndEvent, always. EntryPoint returns the event data's exit code.
// A QApplication must exist before EntryPoint. Constructing an application object creates no
// Qt object, so it may have static storage.

#include <functional>
#include <optional>

#include "platform/kern/wrect.h"
#include "platform/kern/wstring.h"
#include "platform/weventgenerator.h"

class QWidget;

class WApplication : public WEventGenerator {
  public:
    WApplication() = default;

    // The program's application object (the WExeApplication made first), null before.
    static WApplication* GetApplicationObject();

    // Ends the message loop with the exit code. A Quit before the loop runs makes the loop
    // end as soon as it starts.
    void Quit(int exitCode = 0);

    // The work area of the primary screen (the screen without panels), in screen pixels, with
    // exclusive right and bottom edges. All zero without a screen.
    WRect GetWorkArea() const;
    // The work area of the screen that shows `fenster`, the primary screen's while it shows on none.
    WRect GetWorkArea(const QWidget* fenster) const;

    // Opens a document with the desktop's program for it, or starts a program (wexecute.cpp).
    // A relative document path is taken from the working directory and handed to the desktop's
    // opener by its absolute path; a program is looked up on PATH only and started without a
    // shell. False when the document is missing or no program is found. Neither the opener nor the
    // program is waited for: when it cannot be started, or the opener exits with its status for
    // "no program for the document", `nach_fehlschlag` runs later from the event loop; a program's
    // own end (also the failure of the one an opener started), and any end by a signal, are no
    // failure to start. `parameters` may be the null text;
    // `showMode` and `owner` change nothing on this platform.
    bool Execute(const WString& file, const WString& parameters, const WString& directory, int showMode,
                 const WObject* owner, const std::function<void()>& nach_fehlschlag = {});

    // Test switch: a work area to report instead of the screen's (std::nullopt: the screen's).
    // The offscreen test platform has a small screen; tests set the size they need.
    static void SetWorkAreaForTests(std::optional<WRect> flaeche);
};

class WExeApplication : public WApplication {
  public:
    WExeApplication();
    ~WExeApplication() override;

    // Runs Start, Run and End and returns the exit code. The module handles, the command line
    // and the show mode are accepted as the program's entry passes them; none changes anything.
    int EntryPoint(const void* module, const void* previous, const char* commandLine, int showMode);
};

class WCurrentThread {
  public:
    // Runs the message loop until WApplication::Quit; returns its exit code.
    static int ProcessMessages();
};

// The library's registry of global objects: there is none on this platform.
class WOptimaCreateGlobal {
  public:
    static void CreateGlobals() {}
    static void DestroyGlobals() {}
};
