#pragma once
// The sound module's entry: the only part of the layer that links Qt Multimedia, loaded with
// QLibrary on the first sound. Qt Multimedia brings some twenty libraries (PulseAudio, codecs,
// Kerberos through Qt Network) that the first screen never uses; linked into the layer, every
// start would load and relocate them.

#include "platform/wmodul.h"

class QString;

struct WKlangSchnittstelle {
    static constexpr WModuldatei MODUL{"libwklang.so", "wklang_schnittstelle"};

    void* (*erzeuge)();
    void (*setze_quelle)(void* klang, const QString& pfad);
    void (*spiele)(void* klang);
    void (*halte)(void* klang);
    void (*loesche)(void* klang);
};

// The module's one exported function, looked up by the name MODUL.eintritt.
extern "C" const WKlangSchnittstelle* wklang_schnittstelle();
