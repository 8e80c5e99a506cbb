// Handlers of the secondary windows and of printing, bound in the main window's menu and event
// tables. PLACEHOLDERS: the secondary windows replace these bodies; they do nothing until then.
#include "app/form1_numarel.h"

bool Form1_Numarel::bei_klick_menue_hilfe(WObject*, WEventData*) {
    return false;
}
bool Form1_Numarel::bei_klick_menue_legende(WObject*, WEventData*) {
    return false;
}
bool Form1_Numarel::bei_klick_menue_optionen(WObject*, WEventData*) {
    return false;
}
bool Form1_Numarel::bei_klick_menue_info(WObject*, WEventData*) {
    return false;
}
bool Form1_Numarel::bei_klick_drucken(WObject*, WEventData*) {
    return false;
}
