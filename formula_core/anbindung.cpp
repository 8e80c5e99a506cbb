#include "formula_core/anbindung.h"

#include "formula_core/schritte.h"

namespace {
class ohne_anbindung final : public Formelanbindung {
  public:
    void lies_kommastellen(Form1_Numarel&) override {}
    void lies_soundeffekt(Form1_Numarel&) override {}
    void bei_aenderung_parameter(Form1_Numarel&, int) override {}
};

ohne_anbindung vorgabe;
Formelanbindung* aktuelle_anbindung = &vorgabe;
}  // namespace

void setze_formelanbindung(Formelanbindung* anbindung) {
    aktuelle_anbindung = anbindung != nullptr ? anbindung : &vorgabe;
}

Formelanbindung& formelanbindung() {
    return *aktuelle_anbindung;
}

void bei_aenderung_parameter(Form1_Numarel& f, int zeile) {
    formelanbindung().bei_aenderung_parameter(f, zeile);
}
