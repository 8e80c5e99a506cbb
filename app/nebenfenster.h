#pragma once
// What the four secondary windows (options, help, info, legend) share. Each is a modeless window
// of the main window: the object lives as long as the main window's controls, its window only
// while it is open. Opening creates the window from its dialog template and runs the CreateEvent
// (erzeuge_steuerelemente); the window's own button posts a close; the CloseEvent destroys the
// window, whose DestroyEvent (bei_zerstoeren) deletes the controls. The object stays.
//
// A final window class calls Destroy() in its destructor, while its own handlers still exist.

#include "platform/wbuttons.h"
#include "platform/wform.h"

class Nebenfenster : public WModelessDialog {
  public:
    Nebenfenster();
    ~Nebenfenster() override;

    // Creates the window from its template with `eltern` (the main window) as parent; false,
    // with nothing done, when the window exists already.
    bool erzeuge_aus_ressource(WWindow* eltern);

    // The form's own table, connected as long as the object lives.
    virtual bool erzeuge_steuerelemente(WObject* quelle, WEventData* daten) = 0;
    bool bei_schliessen(WObject* quelle, WEventData* daten);
    virtual bool bei_zerstoeren(WObject* quelle, WEventData* daten) = 0;

    // The window's own button: posts a close request to the window.
    bool bei_klick_abbrechen(WObject* quelle, WEventData* daten);

    int farb_design = 1;

  protected:
    virtual const char* vorlagen_name() const = 0;
    // Connects (true) or disconnects the button's ClickEvent with bei_klick_abbrechen.
    void verbinde_abbrechen(WCommandButton* knopf, bool verbinden);
    // The back colour of a colour design: 0 the colour of the active window border, 1 light
    // yellow; any other design changes nothing (false).
    bool setze_fensterfarbe(int design);
};

// Deletes a control and clears its member.
template <class T>
void loesche_element(T*& element) {
    delete element;
    element = nullptr;
}
