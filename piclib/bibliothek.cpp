// The class and lookup of one picture library; built once per library, with NMRL_KLASSE naming its
// class and NMRL_KOPF its header. Everything but the class and the entry is hidden, so the three
// libraries never bind to each other's tables or module handles.
#include NMRL_KOPF

#include "piclib/bibliothek_daten.h"
#include "platform/wdllapplication.h"

extern "C" NUMAREL_BILDBIBLIOTHEK_EXPORT int LibMain(HINSTANCE instanz, unsigned long grund,
                                                     void* reserviert);

namespace {

// The library's own module, recorded once when the library is attached, before any call.
HINSTANCE modul_instanz = nullptr;

class BibliotheksAnwendung : public WDLLApplication {};
BibliotheksAnwendung anwendung;

int bibliothek_eintritt(HINSTANCE instanz, unsigned long grund, void* reserviert) {
    if (grund == 1)
        modul_instanz = instanz;
    LibMain(instanz, grund, reserviert);
    return 1;
}

// Loading the library is the process attach, unloading it the detach.
struct ModulStart {
    ModulStart() { bibliothek_eintritt(&piclib::modul, 1, nullptr); }
    ~ModulStart() { bibliothek_eintritt(&piclib::modul, 0, nullptr); }
} start;

// Whether the text equals a row's key, without making a text of the key: a lookup compares
// every row. An ASCII key is compared character by character; any other is decoded first.
bool gleich(const QString& text, const char* schluessel) {
    qsizetype i = 0;
    for (; schluessel[i] != '\0'; ++i) {
        const auto byte = static_cast<unsigned char>(schluessel[i]);
        if (byte >= 0x80)
            return text == QString::fromUtf8(schluessel);
        if (i >= text.size() || text[i].unicode() != byte)
            return false;
    }
    return i == text.size();
}

}  // namespace

extern "C" int LibMain(HINSTANCE instanz, unsigned long grund, void*) {
    return anwendung.Eintritt(instanz, grund);
}

NMRL_KLASSE::NMRL_KLASSE() = default;

NMRL_KLASSE::~NMRL_KLASSE() = default;

WBitmap NMRL_KLASSE::setze_formel(WString bildschluessel) {
    WBitmap ergebnis;
    // Every row is compared, also after a match: if a key stood twice, the later row would decide.
    for (std::size_t i = 0; i < piclib::schluessel_zeilen; ++i) {
        const piclib::TabellenEintrag& zeile = piclib::schluessel_tabelle[i];
        if (gleich(bildschluessel.qt(), zeile.schluessel)) {
            const WResourceID id(zeile.id);
            const WBitmap geladen(id, modul_instanz);
            ergebnis = geladen;
        }
    }
    return ergebnis;
}
