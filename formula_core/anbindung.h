#pragma once
// What the machinery needs from the layers above it, for one formula area: the pictures of the
// libraries the form holds, and the settings a calculation uses. The form that owns the area sets
// its implementation on it (Formelbereich::anbindung) when it is made. Nothing here calls back into
// the catalogue: a re-run that a group asks for is run by whoever ran the group
// (verlangte_neuberechnung), and the user's actions run through the catalogue's one driver.

class WBitmap;
class WString;
struct Formelbereich;

// The settings a calculation uses: the decimals of the boxes and of the result, and whether the
// picture change plays its sound. Without a settings file they are these.
struct Rechenvorgaben {
    int nachkomma_parameter = 2;
    int nachkomma_ergebnis = 2;
    int sound_effekt = 1;
};

// How a calculation takes the settings: with a look at whether the settings file changed, or with
// the values the last look found (and those this process set since), where one looked a moment ago
// for the same key.
enum class Vorgabenblick { nachsehen, wie_zuletzt_gesehen };

class Formelanbindung {
  public:
    virtual ~Formelanbindung() = default;
    // The picture `schluessel` of library `bildtyp` (1..3); the empty bitmap for a key it lacks.
    virtual WBitmap formelbild(int bildtyp, const WString& schluessel) = 0;
    // The settings as the program's settings file holds them now, or at the last look.
    virtual Rechenvorgaben vorgaben(Vorgabenblick blick) = 0;
};

// The area's supply; an area that no form connected gets one that supplies no pictures.
Formelanbindung& anbindung_von(Formelbereich& f);
// The picture `schluessel` of library `bildtyp` from the area's supply.
WBitmap formelbild_aus_bibliothek(Formelbereich& f, int bildtyp, const WString& schluessel);
// Takes the settings from the area's supply into nachkomma_parameter, nachkomma_ergebnis and
// sound_effekt: once per user action, before its calculation. An area that no form connected keeps
// the settings it holds.
void lies_vorgaben(Formelbereich& f, Vorgabenblick blick = Vorgabenblick::nachsehen);
