// The class and lookup of one picture library; built once per library, with NMRL_KLASSE naming its
// class and NMRL_KOPF its header. Everything but the class and the entry is hidden, so the three
// libraries never bind to each other's tables or module handles.
#include NMRL_KOPF

#include <QHash>
#include <QString>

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

// Each key's id, made once from the table: a choice looks its picture up among a thousand rows and
// more, and comparing them all cost more than the rest of the lookup. A key standing twice keeps
// its later row, as a pass over the rows that let each match replace the one before would.
const QHash<QString, int>& ids_der_schluessel() {
    static const QHash<QString, int> ids = [] {
        QHash<QString, int> je_schluessel;
        je_schluessel.reserve(static_cast<qsizetype>(piclib::schluessel_zeilen));
        for (std::size_t i = 0; i < piclib::schluessel_zeilen; ++i)
            je_schluessel.insert(QString::fromUtf8(piclib::schluessel_tabelle[i].schluessel),
                                 piclib::schluessel_tabelle[i].id);
        return je_schluessel;
    }();
    return ids;
}

}  // namespace

extern "C" int LibMain(HINSTANCE instanz, unsigned long grund, void*) {
    return anwendung.Eintritt(instanz, grund);
}

NMRL_KLASSE::NMRL_KLASSE() = default;

NMRL_KLASSE::~NMRL_KLASSE() = default;

WBitmap NMRL_KLASSE::setze_formel(WString bildschluessel) {
    const auto zeile = ids_der_schluessel().constFind(bildschluessel.qt());
    if (zeile == ids_der_schluessel().constEnd())
        return {};
    return WBitmap(WResourceID(*zeile), modul_instanz);
}
