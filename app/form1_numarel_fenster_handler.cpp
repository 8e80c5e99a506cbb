// The menu commands that open the secondary windows. Each first asks some of the others to close
// (posted, so they disappear just after the new one has opened), then opens its own; help and
// legend are moved back over the main window when they were open already.
#include "app/form1_numarel.h"

bool Form1_Numarel::bei_klick_menue_hilfe(WObject*, WEventData*) {
    fenster_info->Close();
    fenster_hilfe->erzeuge_aus_ressource(this);
    fenster_hilfe->Center();
    return false;
}

bool Form1_Numarel::bei_klick_menue_legende(WObject*, WEventData*) {
    fenster_optionen->Close();
    fenster_info->Close();
    fenster_legende->erzeuge_aus_ressource(this);
    fenster_legende->Center();
    return false;
}

bool Form1_Numarel::bei_klick_menue_optionen(WObject*, WEventData*) {
    fenster_legende->Close();
    fenster_hilfe->Close();
    fenster_info->Close();
    fenster_optionen->erzeuge_aus_ressource(this);
    return false;
}

bool Form1_Numarel::bei_klick_menue_info(WObject*, WEventData*) {
    fenster_optionen->Close();
    fenster_hilfe->Close();
    fenster_info->erzeuge_aus_ressource(this);
    return false;
}
