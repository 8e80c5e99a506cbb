#include "app/kern/einstellungen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <deque>
#include <map>
#include <utility>
#include <vector>

#include "app/kern/globale_texte.h"
#include "platform/kern/atoi_gesaettigt.h"
#include "platform/kern/beiseite_datei.h"
#include "platform/kern/ganze_datei.h"
#include "platform/kern/ini_arbeitskopie.h"
#include "platform/kern/speicherkanal.h"

namespace {

int wert_von(const IniArbeitskopie& datei, const Einstellung& e) {
    const WString wert = datei.wert(e.sektion, e.schluessel);
    return wert.IsEmpty() ? e.vorgabe : atoi_gesaettigt(wert);
}

// Writes each value's line into its section.
void schreibe_zeilen(IniArbeitskopie& datei, const Einstellungszeilen& zeilen) {
    for (const auto& [e, zeile] : zeilen) datei.schreibe_wert(e->sektion, zeile);
}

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

// The settings file as a document of the writer's: each change its values' lines, after those
// whose save failed that it carries along, written in their order on one read of the file as the
// lock finds it.
struct Einstellungsaenderung {
    Einstellungszeilen zeilen;
    Einstellungszeilen getragen;  // the values of failed saves, older than `zeilen`
    // Else: what is kept beside at this name, taken in under the lock (BeiseiteAufnahme) as the
    // file is found then, and removed once its lines are saved.
    QString aufnehmen;
};
struct Einstellungsart {
    using Aenderung = Einstellungsaenderung;
    struct Zustand {};
    using Antwort = Speicherantwort<Zustand>;

    Antwort wende_an(const QString& pfad, std::vector<Aenderung>& aenderungen) {
        IniArbeitskopie kopie{WString(pfad)};
        std::vector<BeiseiteAufnahme> aufnahmen;
        QByteArray unlesbar;
        for (const Aenderung& a : aenderungen) {
            schreibe_zeilen(kopie, a.getragen);
            schreibe_zeilen(kopie, a.zeilen);
            if (a.aufnehmen.isEmpty())
                continue;
            aufnahmen.emplace_back(a.aufnehmen);
            for (const QByteArray& text : aufnahmen.back().texte())
                schreibe_zeilen(kopie, lies_einstellungen_beiseite(text, unlesbar));
        }
        kopie.speichere();
        Antwort antwort;
        antwort.ergebnis = kopie.speicherergebnis();
        if (antwort.ergebnis.gespeichert)
            for (BeiseiteAufnahme& aufnahme : aufnahmen) aufnahme.erledigt(std::exchange(unlesbar, {}));
        return antwort;
    }
    // A take-in took nothing: what is kept beside stays there for the next start.
    std::optional<Antwort> lege_beiseite(const QString& pfad, std::vector<Aenderung>& aenderungen) {
        Antwort antwort;
        for (const Aenderung& a : aenderungen) {
            Einstellungszeilen zeilen = a.getragen;
            zeilen.insert(zeilen.end(), a.zeilen.begin(), a.zeilen.end());
            if (!zeilen.empty())
                if (const QString wo = lege_einstellungen_beiseite(pfad, zeilen); !wo.isEmpty())
                    antwort.beiseite = wo;
        }
        return antwort;
    }
};

// The values set and not yet saved, on the thread of the windows. Process-wide by design: the
// options window sets them, every main window reads them. Values whose save failed stay in force
// here and go with the next save (a retry, the next OK) until one succeeds.
struct Gesetzt {
    struct Fehlgeschlagen {
        long long nummer;
        Einstellungszeilen zeilen;
        long long getragen_von = 0;  // the save on its way that carries it along; 0 none
    };
    std::shared_ptr<Speicherkanal<Einstellungsart>> kanal =
        std::make_shared<Speicherkanal<Einstellungsart>>();
    std::deque<Fehlgeschlagen> fehlgeschlagen;
    std::map<long long, Einstellungsmeldung> meldungen;
    // Counts every change of what is in force and not saved: what a reader made of it stays while
    // it stays.
    long long stand = 0;

    Gesetzt() {
        kanal->bei_antwort([this](const Einstellungsart::Antwort& antwort) { nimm(antwort); });
    }
    void nimm(const Einstellungsart::Antwort& antwort) {
        for (const auto& offen : kanal->beantwortet()) {
            for (auto it = fehlgeschlagen.begin(); it != fehlgeschlagen.end();) {
                if (it->getragen_von != offen.nummer) {
                    ++it;
                } else if (antwort.ergebnis.gespeichert) {
                    it = fehlgeschlagen.erase(it);
                } else {
                    it->getragen_von = 0;
                    ++it;
                }
            }
            if (!antwort.ergebnis.gespeichert && !offen.aenderung.zeilen.empty())
                fehlgeschlagen.push_back({offen.nummer, offen.aenderung.zeilen});
            if (auto meldung = meldungen.extract(offen.nummer); !meldung.empty() && meldung.mapped())
                meldung.mapped()(antwort.ergebnis);
        }
        ++stand;
    }
};
Gesetzt& gesetzt() {
    static Gesetzt g;
    return g;
}

// Writing a line again that the file holds already changes nothing: a reader that finds a save
// on disk before its answer comes reads the same. Those that failed are older than those on
// their way.
bool schreibe_offene_in(IniArbeitskopie& datei) {
    Gesetzt& g = gesetzt();
    for (const Gesetzt::Fehlgeschlagen& f : g.fehlgeschlagen) schreibe_zeilen(datei, f.zeilen);
    for (const auto& offen : g.kanal->offen()) schreibe_zeilen(datei, offen.aenderung.zeilen);
    return !g.fehlgeschlagen.empty() || !g.kanal->offen().empty();
}

// The values of `zeilen` for the writer, with those whose save failed and that no save on its way
// carries, read as set until they are saved; `gemeldet` on the window's thread once it ended.
void gib_einstellungen(Einstellungsaenderung aenderung, Einstellungsmeldung gemeldet = {}) {
    Gesetzt& g = gesetzt();
    const long long nummer = g.kanal->gegeben() + 1;
    for (Gesetzt::Fehlgeschlagen& f : g.fehlgeschlagen)
        if (f.getragen_von == 0) {
            aenderung.getragen.insert(aenderung.getragen.end(), f.zeilen.begin(), f.zeilen.end());
            f.getragen_von = nummer;
        }
    const QString pfad = QFileInfo(globale_texte(text::einstellungsdatei).qt()).absoluteFilePath();
    g.kanal->gib(pfad, std::move(aenderung));
    if (gemeldet)
        g.meldungen[nummer] = std::move(gemeldet);
    ++g.stand;
}

}  // namespace

void speichere_einstellungen(Einstellungszeilen zeilen, Einstellungsmeldung gemeldet) {
    gib_einstellungen({std::move(zeilen), {}, {}}, std::move(gemeldet));
}

bool einstellungen_fehlgeschlagen() {
    return !gesetzt().fehlgeschlagen.empty();
}

void nimm_beiseite_gelegte_einstellungen() {
    const QString datei = globale_texte(text::einstellungsdatei).qt();
    // Taken in under the lock, as the file is found then, before the values this process sets.
    gib_einstellungen(
        {{},
         {},
         QFileInfo(QFileInfo(datei).absoluteDir().filePath(QString(einstellungen_beiseite_name)))
             .absoluteFilePath()});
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
    const long long stand = gesetzt().stand;
    // Nothing was ever given, or what was given is made already: one look at the count.
    if (stand == 0 || (stand == gesetzt_bis_ && !gesetzt_)) {
        gesetzt_.reset();
        return datei_.kopie();
    }
    if (!gesetzt_ || gesetzt_aus_ != datei_.fassung() || gesetzt_bis_ != stand) {
        gesetzt_bis_ = stand;
        gesetzt_aus_ = datei_.fassung();
        gesetzt_ = std::make_unique<IniArbeitskopie>(
            WString(datei_.pfad()), GeleseneDatei{GeleseneDatei::Stand::gelesen, datei_.kopie().als_datei()});
        if (!schreibe_offene_in(*gesetzt_)) {
            gesetzt_.reset();
            return datei_.kopie();
        }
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
