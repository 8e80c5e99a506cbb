#pragma once
// The history's steps (catalogue/kern/verlaufsdatei.h) each on the file itself, as the tests set a
// history up and read it back: each reads the file and saves it once, under the folder's
// Speichersperre, waiting for it as long as another instance holds it; where its lock file is not
// fit to lock they neither read nor save (the entry's number 0).
#include "catalogue/kern/verlaufsdatei.h"
#include "platform/kern/ini_arbeitskopie.h"
#include "platform/kern/speichersperre.h"
#include "tests/gewartete_sperre.h"
#include "tests/verlauf_auf_der_platte.h"

inline int zaehle_verlaufseintraege(const WString& datei) {
    return zaehle_verlaufseintraege(IniArbeitskopie(datei));
}

inline Verlaufseintrag lies_verlaufseintrag(const WString& datei, int n) {
    return lies_verlaufseintrag(IniArbeitskopie(datei), n);
}

inline Verlaufskennung verlaufskennung(const WString& datei, int nummer) {
    return verlaufskennung(IniArbeitskopie(datei), nummer);
}

inline GeoeffneterVerlaufseintrag oeffne_verlaufseintrag(const WString& datei, int fachgebiet,
                                                         const WString& titel, int option) {
    const GewarteteSperre sperre(datei.qt());
    if (!sperre.gehalten())
        return {0, 0};
    IniArbeitskopie verlauf(datei);
    const GeoeffneterVerlaufseintrag neu = oeffne_verlaufseintrag(verlauf, fachgebiet, titel, option);
    verlauf.speichere();
    return neu;
}

// An update of the calculation's own entry, wherever the file holds it now: its number, or 0 and
// nothing changed where it holds none.
inline int schreibe_verlaufsstand(IniArbeitskopie& verlauf, const Verlaufskennung& eintrag, int option,
                                  const Verlaufsboxen& boxen) {
    bereinige_verlauf(verlauf);
    const int nummer = finde_eigenen_eintrag(verlauf, eintrag);
    if (nummer != 0)
        schreibe_verlaufsstand_in(verlauf, nummer, option, boxen);
    return nummer;
}

// The same on the file, saved; on success `eintrag` is the history as the update left it.
inline int schreibe_verlaufsstand(const WString& datei, Verlaufskennung& eintrag, int option,
                                  const Verlaufsboxen& boxen) {
    const GewarteteSperre sperre(datei.qt());
    if (!sperre.gehalten())
        return 0;
    IniArbeitskopie verlauf(datei);
    const int nummer = schreibe_verlaufsstand(verlauf, eintrag, option, boxen);
    if (nummer == 0 || !verlauf.speichere())
        return 0;
    eintrag = verlaufskennung(verlauf, nummer);
    return nummer;
}
