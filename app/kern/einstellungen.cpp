#include "app/kern/einstellungen.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

#include "app/kern/globale_texte.h"
#include "platform/kern/atoi_gesaettigt.h"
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

// Keeps `zeilen` beside the settings file, after what was kept there before.
void lege_einstellungen_beiseite(const QString& datei, const Einstellungszeilen& zeilen) {
    QByteArray text;
    for (const auto& [e, zeile] : zeilen)
        text += QByteArray(e->sektion) + "\r\n" + zeile.qt().toUtf8() + "\r\n";
    const QString beiseite = QFileInfo(datei).dir().filePath(QString(einstellungen_beiseite_name));
    const int fd = ::open(QFile::encodeName(beiseite).constData(),
                          O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0644);
    bool gut = fd >= 0 && ::write(fd, text.constData(), static_cast<size_t>(text.size())) == text.size();
    gut = fd >= 0 && ::fsync(fd) == 0 && gut;
    if (fd < 0 || ::close(fd) != 0 || !gut)
        std::fprintf(stderr, "Numarel: %s konnte nicht beiseite gelegt werden.\n", qUtf8Printable(beiseite));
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
        [pfad, eigene] { lege_einstellungen_beiseite(pfad, eigene); });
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
    const QString beiseite = QFileInfo(QString(einstellungen_beiseite_name)).absoluteFilePath();
    const GeleseneDatei gelesen = lies_datei(beiseite);
    if (gelesen.zustand != GeleseneDatei::Stand::gelesen)
        return;
    // Only the values the options window writes, in the order they were kept; a line of no such
    // value is left out.
    Einstellungszeilen zeilen;
    const Einstellung* const bekannte[] = {&einstellungen::parameter, &einstellungen::ergebnis,
                                           &einstellungen::effekt, &einstellungen::color,
                                           &einstellungen::deutsch};
    QByteArray sektion;
    for (const QByteArray& zeile : gelesen.bytes.split('\n')) {
        const QByteArray text = zeile.endsWith('\r') ? zeile.chopped(1) : zeile;
        if (text.startsWith('[')) {
            sektion = text;
            continue;
        }
        for (const Einstellung* e : bekannte)
            if (sektion == e->sektion && text.startsWith(e->schluessel))
                zeilen.emplace_back(e, WString(QString::fromUtf8(text)));
    }
    if (zeilen.empty()) {
        QFile::remove(beiseite);
        return;
    }
    gib_einstellungen(std::move(zeilen), [beiseite] { QFile::remove(beiseite); });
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
    if (QFileInfo::exists(QString(einstellungen_beiseite_name)))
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
