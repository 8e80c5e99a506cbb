#pragma once
// What the machinery needs from the layers above it, for one formula area: the pictures of the
// libraries the form holds, the decimals and the sound setting of the program's settings, read on
// every calculation, and the change handler of the parameter boxes, which runs the formula again
// through the title lookup and records the history. The form that owns the area sets its
// implementation on it (Formelbereich::anbindung) when it is made.

class WBitmap;
class WString;
struct Formelbereich;

class Formelanbindung {
  public:
    virtual ~Formelanbindung() = default;
    // The picture `schluessel` of library `bildtyp` (1..3); the empty bitmap for a key it lacks.
    virtual WBitmap formelbild(int bildtyp, const WString& schluessel) = 0;
    // nachkomma_parameter and nachkomma_ergebnis of the area, from one read of the settings.
    virtual void lies_kommastellen() = 0;
    // The area's sound_effekt.
    virtual void lies_soundeffekt() = 0;
    // What a user's edit of box `zeile` sets off.
    virtual void bei_aenderung_parameter(int zeile) = 0;
};

// The area's supply; an area that no form connected gets one that supplies nothing (no pictures,
// its settings as they stand, no change handler), so the steps run on it all the same.
Formelanbindung& anbindung_von(Formelbereich& f);
