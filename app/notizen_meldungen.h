#pragma once
// What the notes box says of its file: a failed save (with the choice to try again), notes of
// another window kept beside, and a file of another user's that it leaves alone. Each box has the
// main window's caption, as the notes' other box has.

#include <QString>

#include "platform/kern/ganze_datei.h"

class WForm;

// True where the user chose to try the save again. `beim_ende`: the window goes, and the notes
// are lost unless the next try succeeds.
bool frage_nach_fehlgeschlagener_notizsicherung(const WForm& form, const Speicherergebnis& ergebnis,
                                                bool beim_ende);
void melde_andere_notizen_beiseite(const WForm& form, const QString& beiseite);
void melde_fremde_notizdatei(const WForm& form);
