#pragma once
// What the notes say of their file: a failed save, notes of another window kept beside, the
// window's own notes kept beside where they could not reach the file, and a file of another user's
// that the box leaves alone. While the window is there, each is said in its message line
// (sage_im_fenster), which takes no key, with a retry only where one can help; the end of the
// process says what the window's last save did once the window has gone on stderr, never in a box:
// no one may be there to answer it (a logout, a shutdown), and the process must end.

#include <QString>
#include <functional>

#include "app/kern/notizen_sichern.h"
#include "platform/kern/ganze_datei.h"
#include "platform/kern/wstring.h"

class WForm;

// Whether trying the save again can help: not where the file is another user's.
bool nochmal_kann_helfen(const Speicherergebnis& ergebnis);
void melde_fremde_notizdatei(WForm& form);
// Names at the start, in the message line, the notes kept beside the notes file since it was last
// saved (beiseite_gelegte_notizen): the end of an earlier process put them there, where no box
// could say so.
void melde_beiseite_gelegte_notizen(WForm& form);
// Says in the window what a save did: notes of another's kept beside, and each failure, in the
// place of the one said before, until a save succeeds and takes it away; `nochmal` is the line's
// retry, offered where it helps.
void sage_notizsicherung_im_fenster(WForm& form, const Notizsicherung& sicherung,
                                    const std::function<void()>& nochmal);
// Says at the end, after the window, that a save kept the notes of another's beside `datei`, where
// it did; the window's own notes kept beside for the lock the writer says itself.
void sage_andere_beiseite_beim_ende(const QString& datei, const Notizsicherung& sicherung);
// Says at the end that the last save failed for `warum`, and where the notes are kept instead
// (`beiseite`, lege_beiseite's outcome), or why not even there.
void sage_fehlschlag_beim_ende(const Speicherergebnis& warum, const Notizsicherung& beiseite);
