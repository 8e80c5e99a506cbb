/*
 * Gives the secondary windows their common life cycle by routing events to member functions. The
 * create and destroy handlers are virtual, so the base's table reaches the derived window's
 * versions. The cancel button goes through Close(), so that bei_schliessen stays the place where
 * the window is destroyed.
 */
#include "app/nebenfenster.h"

#include "app/kern/einstellungen.h"

namespace {

const WEventMap<Nebenfenster> eigene_tabelle[] = {
    {WCreateEvent, &Nebenfenster::erzeuge_steuerelemente},
    {WCloseEvent, &Nebenfenster::bei_schliessen},
    {WDestroyEvent, &Nebenfenster::bei_zerstoeren},
    {WNullEvent, nullptr},
};

const WEventMap<Nebenfenster> abbrechen_tabelle[] = {
    {WClickEvent, &Nebenfenster::bei_klick_abbrechen},
    {WNullEvent, nullptr},
};

}  // namespace

Nebenfenster::Nebenfenster() {
    SetEventHandlerList(eigene_tabelle, this);
}

Nebenfenster::~Nebenfenster() {
    RemoveEventHandlerList(eigene_tabelle, this);
}

bool Nebenfenster::erzeuge_aus_ressource(WWindow* eltern) {
    // Refusing a second window keeps the create handler from running over controls that still
    // exist.
    if (HasWindow())
        return false;
    return CreateFromTemplate(eltern, vorlagen_name());
}

bool Nebenfenster::bei_schliessen(WObject*, WEventData*) {
    // Only the main window's close ends the program; a secondary window just goes.
    Destroy();
    return true;
}

bool Nebenfenster::bei_klick_abbrechen(WObject*, WEventData*) {
    Close();
    return false;
}

void Nebenfenster::verbinde_abbrechen(WCommandButton* knopf, bool verbinden) {
    if (!knopf)
        return;
    // Disconnecting must name the same table and object as connecting did.
    if (verbinden)
        knopf->SetEventHandlerList(abbrechen_tabelle, this);
    else
        knopf->RemoveEventHandlerList(abbrechen_tabelle, this);
}

bool Nebenfenster::setze_fensterfarbe(int design) {
    // Checked first, so that an unknown design leaves the back colour alone.
    if (design != 0 && design != 1)
        return false;
    SetBackColor(farbe_des_designs(design));
    return true;
}
