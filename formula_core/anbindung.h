#pragma once
// What the machinery needs from the layers above it: the decimals and the sound setting of the
// program's settings, read on every calculation, and the change handler of the parameter boxes,
// which runs the formula again through the title lookup and records the history. The main form
// installs its implementation when it is made; until then the fields keep their values and a
// change runs nothing.

class Form1_Numarel;

class Formelanbindung {
  public:
    virtual ~Formelanbindung() = default;
    // nachkomma_parameter and nachkomma_ergebnis, from one read of the settings.
    virtual void lies_kommastellen(Form1_Numarel& f) = 0;
    // sound_effekt.
    virtual void lies_soundeffekt(Form1_Numarel& f) = 0;
    // What a user's edit of box `zeile` sets off.
    virtual void bei_aenderung_parameter(Form1_Numarel& f, int zeile) = 0;
};

// nullptr goes back to the default.
void setze_formelanbindung(Formelanbindung* anbindung);
Formelanbindung& formelanbindung();
