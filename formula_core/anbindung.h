#pragma once
// What the machinery needs from the layers above it. It sees the main form only as Form1_Numarel;
// through this it reaches the form's formula area, the pictures of the libraries the form holds,
// the decimals and the sound setting of the program's settings, read on every calculation, and the
// change handler of the parameter boxes, which runs the formula again through the title lookup and
// records the history. The main form installs its implementation when it is made.

class Form1_Numarel;
class WBitmap;
class WString;
struct Formelbereich;

class Formelanbindung {
  public:
    virtual ~Formelanbindung() = default;
    virtual Formelbereich& bereich(Form1_Numarel& f) = 0;
    // The picture `schluessel` of library `bildtyp` (1..3); the empty bitmap for a key it lacks.
    virtual WBitmap formelbild(Form1_Numarel& f, int bildtyp, const WString& schluessel) = 0;
    // nachkomma_parameter and nachkomma_ergebnis, from one read of the settings.
    virtual void lies_kommastellen(Form1_Numarel& f) = 0;
    // sound_effekt.
    virtual void lies_soundeffekt(Form1_Numarel& f) = 0;
    // What a user's edit of box `zeile` sets off.
    virtual void bei_aenderung_parameter(Form1_Numarel& f, int zeile) = 0;
};

void setze_formelanbindung(Formelanbindung* anbindung);
// The installed implementation; the program stops with a message when there is none, since no
// step can run without the form.
Formelanbindung& formelanbindung();

inline Formelbereich& formelbereich_von(Form1_Numarel& f) {
    return formelanbindung().bereich(f);
}
inline const Formelbereich& formelbereich_von(const Form1_Numarel& f) {
    return formelanbindung().bereich(const_cast<Form1_Numarel&>(f));
}
