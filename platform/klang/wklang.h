#pragma once
// The sound module's entry: the only part of the layer that links Qt Multimedia, loaded with
// dlopen on the first sound. Qt Multimedia brings some twenty libraries (PulseAudio, codecs,
// Kerberos through Qt Network) that the first screen never uses; linked into the layer, every
// start would load and relocate them.

class QString;

struct WKlangSchnittstelle {
    void* (*erzeuge)();
    void (*setze_quelle)(void* klang, const QString& pfad);
    void (*spiele)(void* klang);
    void (*halte)(void* klang);
    void (*loesche)(void* klang);
};

// The module's one exported symbol; the layer looks it up by this name.
#define WKLANG_EINTRITT "wklang_schnittstelle"
extern "C" const WKlangSchnittstelle* wklang_schnittstelle();
