#include "app/kern/einstellungen.h"

#include <atomic>
#include <deque>

#include "app/kern/globale_texte.h"
#include "platform/kern/atoi_gesaettigt.h"
#include "platform/kern/ini_arbeitskopie.h"
#include "platform/kern/speicherschreiber.h"

namespace {

int wert_von(const IniArbeitskopie& datei, const Einstellung& e) {
    const WString wert = datei.wert(e.sektion, e.schluessel);
    return wert.IsEmpty() ? e.vorgabe : atoi_gesaettigt(wert);
}

// The values handed to the writer, on the thread of the windows; the writer says which are done.
struct Unterwegs {
    struct Gegeben {
        long long nummer;
        Einstellungszeilen zeilen;
    };
    std::deque<Gegeben> gegeben;
    long long zuletzt = 0;
    // The last one the writer has saved or failed: a reader then finds it on disk, or it is lost.
    std::atomic<long long> erledigt{0};

    // Those still on their way; the ones done are let go of first.
    const std::deque<Gegeben>& offen() {
        const long long fertig = erledigt.load();
        while (!gegeben.empty() && gegeben.front().nummer <= fertig) gegeben.pop_front();
        return gegeben;
    }
    long long letzte_offene() { return offen().empty() ? 0 : gegeben.back().nummer; }
};

Unterwegs& unterwegs() {
    static Unterwegs u;
    return u;
}

// Writing a line again that the file holds already changes nothing: a reader that finds a save
// on disk before it is said done reads the same.
void schreibe_offene_in(IniArbeitskopie& datei, long long ab) {
    for (const Unterwegs::Gegeben& g : unterwegs().offen()) {
        if (g.nummer <= ab)
            continue;
        for (const auto& [e, zeile] : g.zeilen) datei.schreibe_wert(e->sektion, zeile);
    }
}

}  // namespace

void speichere_einstellungen(Einstellungszeilen zeilen) {
    Unterwegs& u = unterwegs();
    const long long nummer = ++u.zuletzt;
    u.gegeben.push_back({nummer, zeilen});
    const QString datei = globale_texte(text::einstellungsdatei).qt();
    Speicherschreiber::fuer(datei).aendere(
        datei,
        [zeilen = std::move(zeilen)](IniArbeitskopie& kopie) {
            for (const auto& [e, zeile] : zeilen) kopie.schreibe_wert(e->sektion, zeile);
        },
        [nummer](bool) {
            // Saves are made in the order given: each one done says those before it are too.
            unterwegs().erledigt.store(nummer);
        });
}

std::unique_ptr<IniArbeitskopie> einstellungen_wie_gesetzt() {
    auto datei = std::make_unique<IniArbeitskopie>(globale_texte(text::einstellungsdatei));
    schreibe_offene_in(*datei, 0);
    return datei;
}

int lies_einstellung(const Einstellung& e) {
    return wert_von(*einstellungen_wie_gesetzt(), e);
}

int lies_einstellung(const IniArbeitskopie& datei, const Einstellung& e) {
    return wert_von(datei, e);
}

GehalteneEinstellungen::GehalteneEinstellungen() : datei_(globale_texte(text::einstellungsdatei).qt()) {}
GehalteneEinstellungen::~GehalteneEinstellungen() = default;

const IniArbeitskopie& GehalteneEinstellungen::datei() {
    datei_.sieh_nach();
    const long long letzte = unterwegs().letzte_offene();
    if (letzte == 0) {
        gesetzt_.reset();
        return datei_.kopie();
    }
    const IniArbeitskopie& gelesen = datei_.kopie();
    if (!gesetzt_ || gesetzt_aus_ != datei_.fassung()) {
        gesetzt_ = std::make_unique<IniArbeitskopie>(
            WString(datei_.pfad()), GeleseneDatei{GeleseneDatei::Stand::gelesen, gelesen.als_datei()});
        gesetzt_aus_ = datei_.fassung();
        gesetzt_bis_ = 0;
    }
    if (gesetzt_bis_ != letzte) {
        schreibe_offene_in(*gesetzt_, gesetzt_bis_);
        gesetzt_bis_ = letzte;
    }
    return *gesetzt_;
}

const GehalteneEinstellungen::Rechenwerte& GehalteneEinstellungen::rechenwerte() {
    const IniArbeitskopie& jetzt = datei();
    const std::pair<int, long long> aus{datei_.fassung(), unterwegs().letzte_offene()};
    if (!werte_ || werte_aus_ != aus) {
        werte_ =
            Rechenwerte{wert_von(jetzt, einstellungen::parameter), wert_von(jetzt, einstellungen::ergebnis),
                        wert_von(jetzt, einstellungen::effekt)};
        werte_aus_ = aus;
    }
    return *werte_;
}

WColor farbe_des_designs(int farb_design) {
    return farb_design == 1 ? farbdesign_gelb : WColor(WColor::AktiverRahmen);
}
