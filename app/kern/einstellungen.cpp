#include "app/kern/einstellungen.h"

#include <QFileInfo>
#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <tuple>

#include "app/kern/globale_texte.h"
#include "platform/kern/atoi_gesaettigt.h"
#include "platform/kern/beiseite_datei.h"
#include "platform/kern/speicherkanal.h"

namespace {

const Einstellung* const bekannte_einstellungen[] = {&einstellungen::parameter, &einstellungen::ergebnis,
                                                     &einstellungen::effekt, &einstellungen::color,
                                                     &einstellungen::deutsch};

void schreibe_zeilen(IniArbeitskopie& datei, const Einstellungszeilen& zeilen) {
    for (const auto& [e, zeile] : zeilen) datei.schreibe_wert(e->sektion, zeile);
}

// Each part the end keeps begins so, with its number (folge_schluessel): the order of the parts of
// several files. Earlier programs wrote the time it was kept there ("zeit="), or no such line.
constexpr const char* beiseite_kopf = "[BEISEITE]\r\n";
// After a value's line, what the file held for its key when the window gave the value: the key's line
// as the file read then ("parameter=" where it had none). Parts of earlier programs carry none.
constexpr const char* gesehen_kopf = "[GESEHEN]\r\n";

// One value kept beside: its line, and the line its window saw in the file (none: take it in as found).
struct BeiseiteWert {
    const Einstellung* e;
    WString zeile;
    std::optional<WString> gesehen;
    std::size_t teil = 0;  // the part it was kept in, counted in the order kept
};
struct Einstellungsteil {
    long long folge = 0;  // 0 for a part of an earlier program: before any that has one
    long long zeit = 0;   // of a part of an earlier program, which ordered by it
    std::vector<BeiseiteWert> werte;
};

// The key's line as `datei` holds it, or its key alone where it holds none.
WString gesehene_zeile(const IniArbeitskopie& datei, const Einstellung& e) {
    return WString(QString::fromLatin1(e.schluessel) + datei.wert(e.sektion, e.schluessel).qt());
}

// The values of the files kept beside, in the order kept. Each section's line takes the value line that
// follows it where that is whole and of its section, a [GESEHEN] line the line of its key after it; any
// other line (damaged, cut short, garbage) is skipped to the next section's line, its bytes to
// `unlesbar`, so a damaged line costs no whole one.
std::vector<BeiseiteWert> lies_einstellungen_beiseite(const std::vector<BeiseiteText>& texte,
                                                      QByteArray& unlesbar) {
    std::vector<QByteArray> anfaenge{beiseite_kopf, gesehen_kopf};
    for (const Einstellung* e : bekannte_einstellungen) anfaenge.push_back(QByteArray(e->sektion) + "\r\n");
    const auto lies = [&](const QByteArray& teil, std::vector<Einstellungsteil>& teile) {
        // Its second line, whole where ended by CR LF.
        const qsizetype anfang = teil.indexOf("\r\n") + 2;
        const qsizetype ende = anfang >= 2 ? teil.indexOf("\r\n", anfang) : -1;
        const QByteArray zeile = teil.mid(anfang, ende - anfang);
        const bool ganz = ende >= 0 && !zeile.contains('\r') && !zeile.contains('\n');
        bool gelesen = false;
        if (teil.startsWith(beiseite_kopf) && ganz) {
            bool zahl = false;
            const bool mit_folge = zeile.startsWith(folge_schluessel);
            const long long n = zeile.mid(qstrlen(mit_folge ? folge_schluessel : "zeit=")).toLongLong(&zahl);
            if (zahl && n > 0 && (mit_folge || zeile.startsWith("zeit="))) {
                teile.push_back(mit_folge ? Einstellungsteil{n, 0, {}} : Einstellungsteil{0, n, {}});
                gelesen = true;
            }
        }
        std::vector<BeiseiteWert>& werte = teile.back().werte;
        if (teil.startsWith(gesehen_kopf) && ganz && !werte.empty() && !werte.back().gesehen &&
            zeile.startsWith(werte.back().e->schluessel)) {
            werte.back().gesehen = WString(QString::fromUtf8(zeile));
            gelesen = true;
        }
        for (const Einstellung* e : bekannte_einstellungen)
            if (!gelesen && ganz && teil.startsWith(QByteArray(e->sektion) + "\r\n") &&
                zeile.startsWith(e->schluessel)) {
                werte.push_back({e, WString(QString::fromUtf8(zeile)), std::nullopt});
                gelesen = true;
            }
        unlesbar += gelesen ? teil.mid(ende + 2) : teil;
    };
    std::vector<BeiseiteWert> werte;
    // What comes before a file's first number or time is an earlier program's: a part of neither.
    std::size_t nummer = 0;
    for (Einstellungsteil& teil :
         lies_beiseite<Einstellungsteil>(texte, anfaenge, {Einstellungsteil{}}, lies)) {
        for (BeiseiteWert& w : teil.werte) w.teil = nummer;
        werte.insert(werte.end(), teil.werte.begin(), teil.werte.end());
        ++nummer;
    }
    return werte;
}

// One value kept beside as a part holds it, after its section's line.
QByteArray als_teil(const Einstellung& e, const WString& zeile, const WString& gesehen) {
    return QByteArray(e.sektion) + "\r\n" + zeile.qt().toUtf8() + "\r\n" + gesehen_kopf +
           gesehen.qt().toUtf8() + "\r\n";
}

// What this process's own take-in put into the file for each key, in place of the line it found there.
using EigeneAufnahme = std::map<const Einstellung*, std::pair<WString, WString>>;

// The line its window saw of the key, where that was before this process's own take-in: the line the
// take-in put in place of it. The window gave the value after it asked for that take-in, so the value
// is the later.
WString wie_nach_eigener_aufnahme(const EigeneAufnahme& eigene_aufnahme, const Einstellung& e,
                                  const WString& gesehen) {
    const auto eigene = eigene_aufnahme.find(&e);
    return eigene != eigene_aufnahme.end() && eigene->second.first == gesehen ? eigene->second.second
                                                                              : gesehen;
}

// Whether a value goes in at a save: where the file as found still holds the line its window saw (a
// value with none, of an earlier program, as found), or where its window saw its own earlier value of
// the key, of the same part and going in at this save; a value pending in this window also where the
// file still holds what this process's own take-in put in place of what it saw. Asked in the order the
// values were given, each with the values given after it; what does not go in is kept as overtaken.
class GesehenesUrteil {
  public:
    GesehenesUrteil(const IniArbeitskopie& gefunden, const EigeneAufnahme& eigene_aufnahme)
        : gefunden_(gefunden), eigene_aufnahme_(eigene_aufnahme) {}
    bool geht_hinein(const BeiseiteWert& w, std::span<const BeiseiteWert> danach) {
        const auto davor = davor_.find(w.e);
        const bool sah_davor = w.gesehen && davor != davor_.end() && *w.gesehen == davor->second.zeile;
        const WString jetzt = gesehene_zeile(gefunden_, *w.e);
        const bool vor_eigener_aufnahme =
            w.gesehen && w.teil == offener_teil &&
            wie_nach_eigener_aufnahme(eigene_aufnahme_, *w.e, *w.gesehen) == jetzt;
        // A file that holds the value already, or a value its window gave after it, had it from the save
        // the value was kept for, whose rename the end could not wait for: nothing overtook it.
        const bool steht_schon =
            w.zeile == jetzt || std::ranges::any_of(danach, [&](const BeiseiteWert& spaeter) {
                return spaeter.teil == w.teil && spaeter.e == w.e && spaeter.zeile == jetzt;
            });
        if (w.gesehen && *w.gesehen != jetzt && !(sah_davor && davor->second.teil == w.teil) &&
            !vor_eigener_aufnahme && !steht_schon) {
            ueberholt_ += als_teil(*w.e, w.zeile, *w.gesehen);
            return false;
        }
        // A value of another window's part that goes in before this one, which this one's window did
        // not see: both saw the file as found, and the later stands over it, which is kept as overtaken.
        if (davor != davor_.end() && davor->second.teil != w.teil && davor->second.gesehen && !sah_davor)
            ueberholt_ += als_teil(*w.e, davor->second.zeile, *davor->second.gesehen);
        davor_.insert_or_assign(w.e, w);
        return true;
    }
    const QByteArray& ueberholt() const { return ueberholt_; }
    // The part the values pending in this window are judged as: after every part kept beside.
    static constexpr std::size_t offener_teil = std::numeric_limits<std::size_t>::max();

  private:
    const IniArbeitskopie& gefunden_;
    const EigeneAufnahme& eigene_aufnahme_;
    std::map<const Einstellung*, BeiseiteWert> davor_;  // the last value of each key that goes in
    QByteArray ueberholt_;
};

struct Einstellungsart {
    // One change: its lines, each with the line of its key the file held when it was given; or a take-in
    // of what is kept beside, removed once its lines are saved.
    struct Aenderung {
        Einstellungszeilen zeilen;
        bool aufnehmen = false;
        std::vector<WString> gesehen;
    };
    struct Zustand {};
    using Antwort = Speicherantwort<Zustand>;

    // A change pending in this window, as the values of one more part after every part kept beside.
    static std::vector<BeiseiteWert> als_offener_teil(const Aenderung& a) {
        std::vector<BeiseiteWert> werte;
        for (std::size_t k = 0; k < a.zeilen.size(); ++k)
            werte.push_back(
                {a.zeilen[k].first, a.zeilen[k].second, a.gesehen[k], GesehenesUrteil::offener_teil});
        return werte;
    }

    Antwort wende_an(const QString& pfad, const std::vector<Aenderung>& aenderungen) {
        datei_.halte(pfad);
        // One per save, at the first change that asks: a second would read the first's copies again, not
        // yet gone.
        const auto erste = std::ranges::find_if(aenderungen, &Aenderung::aufnehmen);
        EigeneAufnahme nach_der_aufnahme;
        const auto nimm_auf = [&](const std::vector<BeiseiteText>& texte) {
            IniArbeitskopie& kopie = datei_.datei().kopie();
            AufnehmendeDatei::Rest rest;
            // Kept values and this window's pending ones alike go in only where the file, as found now,
            // still holds what their window saw: else another window saved the key after they were given,
            // and that later save stands; the value is kept beside as overtaken. The pending ones are
            // judged as one more part, after the kept ones: their window gave them after it read what
            // those overtook.
            std::vector<BeiseiteWert> werte = lies_einstellungen_beiseite(texte, rest.unlesbar);
            const std::size_t beiseite_gelegt = werte.size();
            std::vector<std::size_t> aus_aenderung;  // of each pending value, the change that gave it
            for (std::size_t i = 0; i < aenderungen.size(); ++i)
                for (const BeiseiteWert& w : als_offener_teil(aenderungen[i])) {
                    werte.push_back(w);
                    aus_aenderung.push_back(i);
                }
            Einstellungszeilen aufgenommen;
            std::vector<Einstellungszeilen> angewandt(aenderungen.size());
            GesehenesUrteil urteil(kopie, eigene_aufnahme_);
            for (std::size_t k = 0; k < werte.size(); ++k)
                if (urteil.geht_hinein(werte[k], std::span(werte).subspan(k + 1)))
                    (k < beiseite_gelegt ? aufgenommen : angewandt[aus_aenderung[k - beiseite_gelegt]])
                        .emplace_back(werte[k].e, werte[k].zeile);
            // The lines the take-in finds, for the values this window gave before its answer came.
            std::map<const Einstellung*, WString> vor_der_aufnahme;
            for (const auto& [e, zeile] : aufgenommen)
                vor_der_aufnahme.try_emplace(e, gesehene_zeile(kopie, *e));
            for (std::size_t i = 0; i < aenderungen.size(); ++i) {
                schreibe_zeilen(kopie, angewandt[i]);
                if (aenderungen.begin() + static_cast<std::ptrdiff_t>(i) == erste)
                    schreibe_zeilen(kopie, aufgenommen);
            }
            // The lines the save leaves for the values taken in, read before it, which may let go of kopie.
            for (const auto& [e, vorher] : vor_der_aufnahme)
                nach_der_aufnahme.try_emplace(e, vorher, gesehene_zeile(kopie, *e));
            rest.ueberholt = urteil.ueberholt();
            return rest;
        };
        Antwort antwort;
        if (datei_.speichere(erste != aenderungen.end(), nimm_auf, antwort))
            for (auto& [e, zeilen] : nach_der_aufnahme)
                eigene_aufnahme_.insert_or_assign(e, std::move(zeilen));
        return antwort;
    }
    // A take-in takes nothing at the end: what is kept beside stays. Each value follows its section's line.
    std::optional<Antwort> lege_beiseite(const QString& pfad, const std::vector<Aenderung>& aenderungen) {
        QByteArray werte;
        for (const Aenderung& a : aenderungen)
            for (std::size_t k = 0; k < a.zeilen.size(); ++k) {
                const Einstellung& e = *a.zeilen[k].first;
                werte += als_teil(e, a.zeilen[k].second,
                                  wie_nach_eigener_aufnahme(eigene_aufnahme_, e, a.gesehen[k]));
            }
        Antwort antwort;
        const QString beiseite = beiseite_von(pfad);
        if (!werte.isEmpty())
            antwort.beiseite = lege_zum_ende_beiseite(beiseite, [&] {
                return beiseite_kopf + (folge_schluessel + QByteArray::number(naechste_folge(beiseite))) +
                       "\r\n" + werte;
            });
        // Kept nowhere: the end says the file stays without them.
        if (!werte.isEmpty() && antwort.beiseite.isEmpty())
            return std::nullopt;
        return antwort;
    }

  private:
    EigeneAufnahme eigene_aufnahme_;
    AufnehmendeDatei datei_;
};
using Kanal = Speicherkanal<Einstellungsart>;

// The settings' channel, on the windows' thread; process-wide, as the options window sets the values
// for every main window. Its values pending, failed ones too, stay in force until a save holds them.
struct Gesetzt {
    std::shared_ptr<Kanal> kanal = std::make_shared<Kanal>();
    Einstellungsmeldung gemeldet;  // of the options window's last OK
    // Of the take-in's damaged parts: its answer may come after the window that asked is gone.
    std::weak_ptr<const GehalteneEinstellungen::Unlesbar> unlesbar;

    Gesetzt() {
        kanal->bei_antwort([this](const Kanal::Antwort& antwort) {
            if (const auto sage = unlesbar.lock();
                sage &&
                !(antwort.unlesbar.isEmpty() && antwort.ueberholt.isEmpty() && !antwort.ueberholt_verloren))
                (*sage)(antwort.unlesbar, antwort.ueberholt, antwort.ueberholt_verloren);
            if (gemeldet)
                gemeldet(antwort.ergebnis);
        });
    }

    // A line the file holds already changes nothing: a reader that finds a save on disk before its
    // answer reads the same.
    void schreibe_offene_in(IniArbeitskopie& datei) const {
        for (const auto& offen : kanal->offen()) schreibe_zeilen(datei, offen.aenderung.zeilen);
    }

    void gib(Kanal::Aenderung aenderung) {
        kanal->gib(QFileInfo(globale_texte(text::einstellungsdatei).qt()).absoluteFilePath(),
                   std::move(aenderung));
    }
};
Gesetzt& gesetzt() {
    static Gesetzt g;
    return g;
}

}  // namespace

void speichere_einstellungen(Einstellungszeilen zeilen, Einstellungsmeldung gemeldet) {
    if (gemeldet)
        gesetzt().gemeldet = std::move(gemeldet);
    // What this window saw of each key, for a take-in of the value should the end keep it beside: the
    // file with the window's own values still pending, which its saves put in before this one.
    std::vector<WString> gesehen;
    if (!zeilen.empty()) {
        const std::unique_ptr<IniArbeitskopie> datei = einstellungen_wie_gesetzt();
        for (const auto& [e, zeile] : zeilen) gesehen.push_back(gesehene_zeile(*datei, *e));
    }
    gesetzt().gib({std::move(zeilen), false, std::move(gesehen)});
}

std::unique_ptr<IniArbeitskopie> einstellungen_wie_gesetzt() {
    auto datei = std::make_unique<IniArbeitskopie>(globale_texte(text::einstellungsdatei));
    gesetzt().schreibe_offene_in(*datei);
    return datei;
}

int lies_einstellung(const IniArbeitskopie& datei, const Einstellung& e) {
    const WString wert = datei.wert(e.sektion, e.schluessel);
    return wert.IsEmpty() ? e.vorgabe : atoi_gesaettigt(wert);
}

QStringList einstellungen_neben_fremder_datei() {
    const QString datei = QFileInfo(globale_texte(text::einstellungsdatei).qt()).absoluteFilePath();
    return beiseite_neben_fremder_datei(beiseite_von(datei), datei);
}

GehalteneEinstellungen::GehalteneEinstellungen(Unlesbar unlesbar)
    : datei_(globale_texte(text::einstellungsdatei).qt()) {
    // Also a value of this window's that another window's later save overtook is said in its line.
    if (unlesbar) {
        unlesbar_ = std::make_shared<const Unlesbar>(std::move(unlesbar));
        gesetzt().unlesbar = unlesbar_;
    }
    // Before any value this process sets: what an earlier one kept beside.
    if (liegt_beiseite(beiseite_von(datei_.pfad())))
        gesetzt().gib({{}, true, {}});
}

const GehalteneEinstellungen::Rechenwerte& GehalteneEinstellungen::rechenwerte(bool nachsehen) {
    const Gesetzt& g = gesetzt();
    // Values given or saved since the last look: the file may hold them now, the held copy not.
    if (nachsehen || std::tuple{std::get<1>(aus_), std::get<2>(aus_)} !=
                         std::tuple{g.kanal->gegeben(), g.kanal->offen().size()})
        datei_.sieh_nach();
    if (const std::tuple aus{datei_.fassung(), g.kanal->gegeben(), g.kanal->offen().size()}; aus != aus_) {
        aus_ = aus;
        IniArbeitskopie jetzt(WString(datei_.pfad()), als_gelesen(datei_.kopie().als_datei()));
        g.schreibe_offene_in(jetzt);
        werte_ = {lies_einstellung(jetzt, einstellungen::parameter),
                  lies_einstellung(jetzt, einstellungen::ergebnis),
                  lies_einstellung(jetzt, einstellungen::effekt)};
    }
    return werte_;
}

WColor farbe_des_designs(int farb_design) {
    return farb_design == 1 ? WColor(255, 255, 204) : WColor(WColor::AktiverRahmen);
}
