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
#include <optional>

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

namespace {

// Keeps `zeilen` beside the settings file, after what was kept there before, as the user's own.
void lege_einstellungen_beiseite(const QString& datei, const Einstellungszeilen& zeilen) {
    QByteArray text;
    for (const auto& [e, zeile] : zeilen)
        text += QByteArray(e->sektion) + "\r\n" + zeile.qt().toUtf8() + "\r\n";
    const QString beiseite = QFileInfo(datei).dir().filePath(QString(einstellungen_beiseite_name));
    if (!haenge_beiseite_an(beiseite, text).gespeichert)
        std::fprintf(stderr, "Numarel: %s konnte nicht beiseite gelegt werden.\n", qUtf8Printable(beiseite));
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

// The values of `zeilen` for the writer, read as set until it has them; `gespeichert` once saved.
void gib_einstellungen(Einstellungszeilen zeilen, std::function<void()> gespeichert) {
    Unterwegs& u = unterwegs();
    const long long nummer = ++u.zuletzt;
    u.gegeben.push_back({nummer, zeilen});
    // Named as readers wait for it (warte_auf); kept beside where the window worked when it gave it.
    const QString datei = globale_texte(text::einstellungsdatei).qt();
    const QString pfad = QFileInfo(datei).absoluteFilePath();
    Speicherschreiber::fuer(datei).aendere(
        datei,
        [zeilen](IniArbeitskopie& kopie) {
            for (const auto& [e, zeile] : zeilen) kopie.schreibe_wert(e->sektion, zeile);
        },
        [nummer, gespeichert = std::move(gespeichert)](bool gut) {
            // Saves are made in the order given: each one done says those before it are too.
            unterwegs().erledigt.store(nummer);
            if (gut && gespeichert)
                gespeichert();
        },
        [pfad, zeilen] { lege_einstellungen_beiseite(pfad, zeilen); });
}

}  // namespace

void speichere_einstellungen(Einstellungszeilen zeilen) {
    gib_einstellungen(std::move(zeilen), {});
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
        [aufnahme](bool gut) {
            if (gut && aufnahme->genommen)
                aufnahme->genommen->erledigt(aufnahme->unlesbar);
        },
        // Nothing was taken: what is kept beside stays there for the next start.
        [] {});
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

GehalteneEinstellungen::GehalteneEinstellungen() : datei_(globale_texte(text::einstellungsdatei).qt()) {
    // A main window's start takes in what an earlier process kept beside the file.
    if (liegt_beiseite(QFileInfo(QString(einstellungen_beiseite_name)).absoluteFilePath()))
        nimm_beiseite_gelegte_einstellungen();
}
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
