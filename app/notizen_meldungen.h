#pragma once
// What the notes say of their file: a failed save, notes of another window kept beside, the
// window's own notes kept beside where they could not reach the file, and a file of another user's
// that the box leaves alone. While the window is there, each is said in its message line
// (sage_im_fenster), which takes no key, with a retry only where one can help; the end of the
// process says what the window's last save did once the window has gone, in a box with the main
// window's caption (`titel`).

#include <QString>
#include <functional>

#include "app/kern/notizen_sichern.h"
#include "platform/kern/ganze_datei.h"
#include "platform/kern/wstring.h"

class WForm;

// Whether trying the save again can help: not where the file is another user's.
bool nochmal_kann_helfen(const Speicherergebnis& ergebnis);
// The box at the end: true where the user chose to try the save again, which is offered only
// where it can help; the notes are lost unless that try succeeds.
bool frage_nach_fehlgeschlagener_notizsicherung_beim_ende(const WString& titel,
                                                          const Speicherergebnis& ergebnis);
void melde_fremde_notizdatei(WForm& form);
// Names at the start, in the message line, the notes kept beside the notes file since it was last
// saved (beiseite_gelegte_notizen): the end of an earlier process put them there, where no box
// could say so.
void melde_beiseite_gelegte_notizen(WForm& form);
// Says in the window what a save did: notes of another's kept beside, and a failure, said once
// until a save succeeds (`fehler_gesagt`); `nochmal` is the line's retry, offered where it helps.
void sage_notizsicherung_im_fenster(WForm& form, const Notizsicherung& sicherung, bool& fehler_gesagt,
                                    const std::function<void()>& nochmal);
// Says at the end, after the window, what a save did other than failing: notes of another's and
// the window's own kept beside. True where there was something to say.
bool sage_beiseite_beim_ende(const WString& titel, const Notizsicherung& sicherung);
