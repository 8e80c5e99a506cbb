/*
 * Sets a row's status icon, skipping numbers without one, such as 8.
 */
#include "formula_core/formularzugriff.h"

#include "resources/programm_symbole.h"

void zeige_icon(Formelbereich& f, int zeile, int icon) {
    if (WPictureBox* bild = icon_von(f, zeile))
        bild->SetIcon(programm_symbol(icon));
}
