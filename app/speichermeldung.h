#pragma once
// What a save made in the background has to tell the user (a failed save of the history, the
// settings or the notes, notes of another window kept beside, a file of another user's, parts of
// a file kept beside that could not be read) is said in the window it concerns, in a line at the
// foot of the window that takes neither the focus nor a key: a box that came by itself would take
// the keys typed meanwhile and a Ctrl+Q with them. The user goes on working and closes a message,
// or chooses its retry, when they choose. The line takes room of its own below the controls (the
// window grows by it), each message shown whole, a later one below those still shown. The end of
// the process says what it must on stderr instead: no one may be there to answer (a logout).

#include <QString>
#include <functional>

#include "app/kern/notizen_sichern.h"
#include "platform/kern/ganze_datei.h"
#include "platform/kern/wstring.h"

class WForm;

// Shows `text` in the message line of `fenster`, in the place of the one of `wovon` (a file's
// name) or of the same text, so that failures of one file never stack up. With `nochmal` it offers
// "Wiederholen" beside "OK". On the window's thread; nothing where the window has gone.
void sage_im_fenster(WForm& fenster, const WString& text, std::function<void()> nochmal = {},
                     const QString& wovon = {});

// The three saved files, as their messages name them.
enum class Gespeichertes { verlauf, einstellungen, notizen };
// Why a save of `datei` failed, in the user's terms: from its errno, or the file another user's.
QString speichergrund(const Speicherergebnis& ergebnis, const QString& datei);
// How a save of `datei` ended: a failure with its reason, in the place of the one said before, and
// `nochmal` offered where a retry can help (not for another user's file); its message gone once a
// save of that file succeeds.
void sage_speicherung(WForm& fenster, Gespeichertes datei, const Speicherergebnis& ergebnis,
                      std::function<void()> nochmal = {});
// A take-in of what was kept beside `datei` skipped damaged parts and keeps them in `unlesbar`
// (an answer's field of that name): that file named, as the notes kept beside are. None where empty.
void sage_unlesbares(WForm& fenster, Gespeichertes datei, const QString& unlesbar);

// At the start: the notes file another user's; the notes kept beside it since it was last saved
// (beiseite_gelegte_notizen), which the end of an earlier process put there, where no box could.
void melde_fremde_notizdatei(WForm& form);
void melde_beiseite_gelegte_notizen(WForm& form);
// What a save of the notes did: notes of another's kept beside, and how the save ended.
void sage_notizsicherung_im_fenster(WForm& form, const Notizsicherung& sicherung,
                                    std::function<void()> nochmal);
