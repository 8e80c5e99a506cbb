#pragma once
// What a save made in the background has to tell the user (a failed save of the history, the
// settings or the notes, notes of another window kept beside, a file of another user's) is said in
// the window it concerns, in a line at the foot of the window that takes neither the focus nor a
// key: a box that came by itself would take the keys typed meanwhile and a Ctrl+Q with them. The
// user goes on working and closes a message, or chooses its retry, when they choose. The line takes
// room of its own below the controls (the window grows by it), each message shown whole, a later
// one below those still shown.

#include <QString>
#include <functional>

#include "platform/kern/ganze_datei.h"
#include "platform/kern/wstring.h"

class WForm;

// Shows `text` in the message line of `fenster`. A message of `wovon` (a file's name) takes the
// place of the one of `wovon` shown already, so that failures of one file never stack up; a
// message of no file is not shown twice. With `nochmal` the message offers "Wiederholen", which
// closes it and runs `nochmal`: for a caller that knows a retry can help; else it offers only
// "OK". On the window's thread (a save's outcome comes there through im_faden_von); nothing is
// shown where the window has gone.
void sage_im_fenster(WForm& fenster, const WString& text, std::function<void()> nochmal = {},
                     const QString& wovon = {});
// The message of `wovon` goes, where one is shown: its file has saved since.
void nimm_meldung_zurueck(WForm& fenster, const QString& wovon);

// Why a save of `datei` failed, in the user's terms: from its errno, or the file another user's.
QString speichergrund(const Speicherergebnis& ergebnis, const QString& datei);

// How a save of the history (nmrl_log.log) or of the settings (nmrl.ini) ended, said in the
// window: a failure with its reason, in the place of the one said before, and its message gone
// once a save of that file succeeds. The settings' retry saves the values that stay in force.
void sage_verlaufsspeicherung(WForm& fenster, const Speicherergebnis& ergebnis);
void sage_einstellungsspeicherung(WForm& fenster, const Speicherergebnis& ergebnis,
                                  std::function<void()> nochmal);
