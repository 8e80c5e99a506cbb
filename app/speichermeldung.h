#pragma once
// What a save in the background must tell the user stands in a line of its own at the foot of its
// window, whole where the screen has room for it, else its first line with the rest a click away,
// taking neither the focus nor a key: a box that came by itself would take the keys
// typed meanwhile, and a Ctrl+Q with them. At the process's end stderr says it: at a logout none may answer.

#include <QString>
#include <functional>

#include "app/kern/notizablage.h"
#include "platform/kern/ganze_datei.h"

class WForm;

// A further button of a message, before its "OK"; none without what it does.
struct Meldungsknopf {
    QString text;
    std::function<void()> danach;
};

// `text` in the line of `fenster`, in the place of the message of `wovon` (a file's name) or of the
// same text, so failures of one file never stack up; with `knopf`, that button beside "OK".
void sage_im_fenster(WForm& fenster, const QString& text, const QString& wovon = {},
                     Meldungsknopf knopf = {});

enum class Gespeichertes { verlauf, einstellungen, notizen };
// A failed save said with its reason, what becomes of the changes and, where a retry can help (not
// another's file nor a folder the user may not write), `nochmal` behind "Wiederholen"; a save not yet
// durable said too; the file's message goes once a save of it succeeds. Silent for a file the user
// made read-only.
void sage_speicherung(WForm& fenster, Gespeichertes datei, const Speicherergebnis& ergebnis,
                      std::function<void()> nochmal = {});
// Names the file `unlesbar` that keeps the damaged parts a take-in skipped, and `ueberholt`, the one that
// keeps the values it left as another window saved after them, where there are; where none could keep
// these (`ueberholt_verloren`), says so and that `datei` holds the other window's.
void sage_unlesbares(WForm& fenster, Gespeichertes datei, const QString& unlesbar,
                     const QString& ueberholt = {}, bool ueberholt_verloren = false);

// At the start: why the notes box takes no typing (`nicht_ersetzbar`, as ersetzbarkeit says; silent
// where it does, or the user made the file read-only); the notes kept beside it that are not in the box
// (`daneben`, with their folder).
void melde_notizdatei_beim_start(WForm& form, const Speicherergebnis& nicht_ersetzbar,
                                 const QStringList& daneben);
// At the start: the files of the user's own that keep what was not saved in `datei` (`daneben`, with
// their folder), where no take-in brings it there: notes the box does not hold, the history's or the
// settings' parts kept beside a file of another's (beiseite_neben_fremder_datei).
void melde_daneben_beim_start(WForm& form, Gespeichertes datei, const QStringList& daneben);
// That another window saved the notes meanwhile, its notes now at `beiseite`, and, where the save held,
// that these stand in `datei`: for the window's line (`in_der_zeile`), else for stderr after "numarel: ".
QString anderes_fenster_hat_notizen_gespeichert(const Notizdatei::Antwort& antwort, const QString& datei,
                                                const QString& beiseite, bool in_der_zeile);
// What a save of the notes did: another's notes kept beside, and how the save ended.
void sage_notizsicherung_im_fenster(WForm& form, const Notizdatei::Antwort& antwort,
                                    std::function<void()> nochmal);
