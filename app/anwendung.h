#pragma once
// The program's application object: Start makes the main window, Run runs the message loop,
// End deletes the main window again.

#include "platform/wapplication.h"

class ApplicationClass : public WExeApplication {
  public:
    ApplicationClass();

    bool anwendung_start(WObject* quelle, WEventData* daten);
    bool anwendung_lauf(WObject* quelle, WEventData* daten);
    bool anwendung_ende(WObject* quelle, WEventData* daten);
};

// The one application object, made on first use.
ApplicationClass& anwendung();

// The program's window entry; returns the exit code.
int WinMain(const void* modul, const void* vorher, const char* kommandozeile, int anzeige);
