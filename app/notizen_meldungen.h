#pragma once
// What the notes box says of its file: a failed save (with the choice to try again), notes of
// another window kept beside, and a file of another user's that it leaves alone. Each box has the
// main window's caption (`titel`), as the notes' other box has; the end of the process says what
// the window's last save did once the window has gone.

#include <QString>

#include "app/kern/notizen_sichern.h"
#include "platform/kern/ganze_datei.h"
#include "platform/kern/wstring.h"

class WForm;

// True where the user chose to try the save again. `beim_ende`: the window goes, and the notes
// are lost unless the next try succeeds.
bool frage_nach_fehlgeschlagener_notizsicherung(const WString& titel, const Speicherergebnis& ergebnis,
                                                bool beim_ende);
void melde_andere_notizen_beiseite(const WString& titel, const QString& beiseite);
void melde_fremde_notizdatei(const WForm& form);
// Says what a save did: notes of another's kept beside, and a failure, which while the program
// runs is said once until a save succeeds (`fehler_gesagt`) and at the end always. True where the
// save failed and the user chose to try again.
bool sage_notizsicherung(const WString& titel, const Notizsicherung& sicherung, bool beim_ende,
                         bool& fehler_gesagt);
