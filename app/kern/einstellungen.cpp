#include "app/kern/einstellungen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "app/kern/globale_texte.h"
#include "platform/kern/atoi_gesaettigt.h"
#include "platform/kern/beiseite_datei.h"
#include "platform/kern/ganze_datei.h"
#include "platform/kern/ini_arbeitskopie.h"
#include "platform/kern/speicherschreiber.h"

namespace {

int wert_von(const IniArbeitskopie& datei, const Einstellung& e) {
    const WString wert = datei.wert(e.sektion, e.schluessel);
    return wert.IsEmpty() ? e.vorgabe : atoi_gesaettigt(wert);
}

// The values handed to the writer and not yet saved, given on the thread of the windows; the
// writer says which are saved. Values whose save failed stay in force here, and go with the next
// save (a retry, the next OK) until one succeeds.
struct Unterwegs {
    struct Gegeben {
        long long nummer;
        Einstellungszeilen zeilen;
        bool fehlgeschlagen = false;  // its save failed: the next one takes it along
    };
    std::mutex schutz;  // the writer's thread says what became of them
    std::deque<Gegeben> gegeben;
    long long zuletzt = 0;
    // Counts every change of `gegeben`: what a reader made of the values stays while it stays.
    std::atomic<long long> stand{0};

    // A copy of those still to be saved, in their order.
    std::deque<Gegeben> offen() {
        const std::lock_guard<std::mutex> halt(schutz);
        return gegeben;
    }
    // The save of `nummern` ended: a reader finds them on disk, or they stay in force.
    void erledige(const std::vector<long long>& nummern, bool gut) {
        const std::lock_guard<std::mutex> halt(schutz);
        for (auto it = gegeben.begin(); it != gegeben.end();) {
            if (std::find(nummern.begin(), nummern.end(), it->nummer) == nummern.end()) {
                ++it;
            } else if (gut) {
                it = gegeben.erase(it);
            } else {
                it->fehlgeschlagen = true;
                ++it;
            }
        }
        ++stand;
    }
};

Unterwegs& unterwegs() {
    static Unterwegs u;
    return u;
}

// Writing a line again that the file holds already changes nothing: a reader that finds a save
// on disk before it is said done reads the same.
void schreibe_offene_in(IniArbeitskopie& datei) {
    for (const Unterwegs::Gegeben& g : unterwegs().offen())
        for (const auto& [e, zeile] : g.zeilen) datei.schreibe_wert(e->sektion, zeile);
}

}  // namespace

namespace {

// Keeps `zeilen` beside the settings file, after what was kept there before, as the user's own:
// the file that holds them, or empty where they could not be kept (said).
QString lege_einstellungen_beiseite(const QString& datei, const Einstellungszeilen& zeilen) {
    QByteArray text;
    for (const auto& [e, zeile] : zeilen)
        text += QByteArray(e->sektion) + "\r\n" + zeile.qt().toUtf8() + "\r\n";
    const QString beiseite = QFileInfo(datei).dir().filePath(QString(einstellungen_beiseite_name));
    QString genommen;
    if (haenge_beiseite_an(beiseite, text, &genommen).gespeichert)
        return genommen;
    std::fprintf(stderr, "Numarel: %s konnte nicht beiseite gelegt werden.\n", qUtf8Printable(beiseite));
    return {};
}

const Einstellung* const bekannte_einstellungen[] = {&einstellungen::parameter, &einstellungen::ergebnis,
                                                     &einstellungen::effekt, &einstellungen::color,
                                                     &einstellungen::deutsch};

// The lines of `text`, a file kept beside, in the order they were kept: each part is a section's
// line and one value's, as lege_einstellungen_beiseite writes them. A part of no value the options
// window writes (damaged, cut short by a full disk, garbage before the first) is skipped to the
// next section's line, and its bytes go to `unlesbar`.
Einstellungszeilen lies_einstellungen_beiseite(const QByteArray& text, QByteArray& unlesbar) {
    std::vector<QByteArray> anfaenge;
    for (const Einstellung* e : bekannte_einstellungen) {
        const QByteArray anfang = QByteArray(e->sektion) + "\r\n";
        if (std::find(anfaenge.begin(), anfaenge.end(), anfang) == anfaenge.end())
            anfaenge.push_back(anfang);
    }
    const std::vector<QByteArray> teile = schneide_vor(text, anfaenge);
    unlesbar += teile.front();
    Einstellungszeilen zeilen;
    for (std::size_t k = 1; k < teile.size(); ++k) {
        const QByteArray& teil = teile[k];
        const qsizetype schnitt = teil.indexOf("\r\n");
        const QByteArray sektion = teil.left(schnitt);
        const QByteArray zeile = teil.mid(schnitt + 2).chopped(teil.endsWith("\r\n") ? 2 : 0);
        const Einstellung* gefunden = nullptr;
        for (const Einstellung* e : bekannte_einstellungen)
            if (sektion == e->sektion && zeile.startsWith(e->schluessel))
                gefunden = e;
        if (gefunden && teil.endsWith("\r\n") && !zeile.contains('\n') && !zeile.contains('\r'))
            zeilen.emplace_back(gefunden, WString(QString::fromUtf8(zeile)));
        else
            unlesbar += teil;
    }
    return zeilen;
}

// The values of `zeilen` for the writer, after those whose save failed, read as set until they are
// saved; `gespeichert` once saved, `gemeldet` with how the save ended.
void gib_einstellungen(Einstellungszeilen eigene, std::function<void()> gespeichert,
                       Einstellungsmeldung gemeldet = {}) {
    Unterwegs& u = unterwegs();
    Einstellungszeilen zeilen;
    std::vector<long long> nummern;
    {
        const std::lock_guard<std::mutex> halt(u.schutz);
        for (const Unterwegs::Gegeben& g : u.gegeben) {
            if (!g.fehlgeschlagen)
                continue;
            zeilen.insert(zeilen.end(), g.zeilen.begin(), g.zeilen.end());
            nummern.push_back(g.nummer);
        }
        const long long nummer = ++u.zuletzt;
        nummern.push_back(nummer);
        u.gegeben.push_back({nummer, eigene});
        ++u.stand;
    }
    zeilen.insert(zeilen.end(), eigene.begin(), eigene.end());
    // Named as readers wait for it (warte_auf); kept beside where the window worked when it gave it.
    const QString datei = globale_texte(text::einstellungsdatei).qt();
    const QString pfad = QFileInfo(datei).absoluteFilePath();
    Speicherschreiber::fuer(datei).aendere(
        datei,
        [zeilen](IniArbeitskopie& kopie) {
            for (const auto& [e, zeile] : zeilen) kopie.schreibe_wert(e->sektion, zeile);
        },
        [nummern, gespeichert = std::move(gespeichert),
         gemeldet = std::move(gemeldet)](const Speicherergebnis& ergebnis) {
            unterwegs().erledige(nummern, ergebnis.gespeichert);
            if (ergebnis.gespeichert && gespeichert)
                gespeichert();
            if (gemeldet)
                gemeldet(ergebnis);
        },
        // What this save carries, the values whose save failed before among it.
        [pfad, zeilen] { return lege_einstellungen_beiseite(pfad, zeilen); });
}

}  // namespace

void speichere_einstellungen(Einstellungszeilen zeilen, Einstellungsmeldung gemeldet) {
    gib_einstellungen(std::move(zeilen), {}, std::move(gemeldet));
}

bool einstellungen_fehlgeschlagen() {
    Unterwegs& u = unterwegs();
    const std::lock_guard<std::mutex> halt(u.schutz);
    return std::any_of(u.gegeben.begin(), u.gegeben.end(),
                       [](const Unterwegs::Gegeben& g) { return g.fehlgeschlagen; });
}

void nimm_beiseite_gelegte_einstellungen() {
    const QString datei = globale_texte(text::einstellungsdatei).qt();
    const QString beiseite =
        QFileInfo(QFileInfo(datei).absoluteDir().filePath(QString(einstellungen_beiseite_name)))
            .absoluteFilePath();
    // Taken in under the lock, as the file is found then, before the values this process sets.
    struct Aufnahme {
        std::optional<BeiseiteAufnahme> genommen;
        QByteArray unlesbar;
    };
    const auto aufnahme = std::make_shared<Aufnahme>();
    Speicherschreiber::fuer(datei).aendere(
        datei,
        [aufnahme, beiseite](IniArbeitskopie& kopie) {
            aufnahme->genommen.emplace(beiseite);
            for (const QByteArray& text : aufnahme->genommen->texte())
                for (const auto& [e, zeile] : lies_einstellungen_beiseite(text, aufnahme->unlesbar))
                    kopie.schreibe_wert(e->sektion, zeile);
        },
        [aufnahme](const Speicherergebnis& ergebnis) {
            if (ergebnis.gespeichert && aufnahme->genommen)
                aufnahme->genommen->erledigt(aufnahme->unlesbar);
        },
        // Nothing was taken: what is kept beside stays there for the next start.
        [] { return QString(); });
}

std::unique_ptr<IniArbeitskopie> einstellungen_wie_gesetzt() {
    auto datei = std::make_unique<IniArbeitskopie>(globale_texte(text::einstellungsdatei));
    schreibe_offene_in(*datei);
    return datei;
}

int lies_einstellung(const Einstellung& e) {
    return wert_von(*einstellungen_wie_gesetzt(), e);
}

int lies_einstellung(const IniArbeitskopie& datei, const Einstellung& e) {
    return wert_von(datei, e);
}

GehalteneEinstellungen::GehalteneEinstellungen() : datei_(globale_texte(text::einstellungsdatei).qt()) {
    // A main window's start takes in what an earlier process kept beside the file.
    if (liegt_beiseite(QFileInfo(QString(einstellungen_beiseite_name)).absoluteFilePath()))
        nimm_beiseite_gelegte_einstellungen();
}
GehalteneEinstellungen::~GehalteneEinstellungen() = default;

const IniArbeitskopie& GehalteneEinstellungen::datei() {
    datei_.sieh_nach();
    const long long stand = unterwegs().stand.load();
    // Nothing was ever given, or what was given is made already: one look at the atomic count.
    if (stand == 0 || (stand == gesetzt_bis_ && !gesetzt_)) {
        gesetzt_.reset();
        return datei_.kopie();
    }
    if (!gesetzt_ || gesetzt_aus_ != datei_.fassung() || gesetzt_bis_ != stand) {
        gesetzt_bis_ = stand;
        gesetzt_aus_ = datei_.fassung();
        const std::deque<Unterwegs::Gegeben> offen = unterwegs().offen();
        if (offen.empty()) {
            gesetzt_.reset();
            return datei_.kopie();
        }
        gesetzt_ = std::make_unique<IniArbeitskopie>(
            WString(datei_.pfad()), GeleseneDatei{GeleseneDatei::Stand::gelesen, datei_.kopie().als_datei()});
        for (const Unterwegs::Gegeben& g : offen)
            for (const auto& [e, zeile] : g.zeilen) gesetzt_->schreibe_wert(e->sektion, zeile);
    }
    return *gesetzt_;
}

const GehalteneEinstellungen::Rechenwerte& GehalteneEinstellungen::rechenwerte() {
    const IniArbeitskopie& jetzt = datei();
    const std::pair<int, long long> aus{datei_.fassung(), gesetzt_ ? gesetzt_bis_ : 0};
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
