/*
 * Takes the place of an area's anbindung pointer, notes key and bitmap of each formelbild call,
 * and puts the old pointer back at the end.
 */
#include "app/bedienung/bildmitschrift.h"

#include "formula_core/formelbereich.h"
#include "platform/wbitmap.h"

// weiter_ must be looked up before the body replaces f.anbindung.
Bildmitschrift::Bildmitschrift(Formelbereich& f) : f_(f), vorher_(f.anbindung), weiter_(anbindung_von(f)) {
    f_.anbindung = this;
}

Bildmitschrift::~Bildmitschrift() {
    f_.anbindung = vorher_;
}

WBitmap Bildmitschrift::formelbild(int bildtyp, const WString& schluessel) {
    letzter_schluessel_ = schluessel.qt();
    letztes_bild_ = weiter_.formelbild(bildtyp, schluessel);
    return letztes_bild_;
}

Rechenvorgaben Bildmitschrift::vorgaben(Vorgabenblick blick) {
    return weiter_.vorgaben(blick);
}
