#include "app/kern/einstellungen.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <optional>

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

QString beiseite_von(const QString& datei) {
    return QFileInfo(datei).absoluteDir().filePath(QStringLiteral("nmrl_beiseite.ini"));
}

// Each part the end keeps begins so, with the time it was kept: the order of the parts of several files.
constexpr const char* beiseite_kopf = "[BEISEITE]\r\nzeit=";

struct Einstellungsteil {
    long long zeit = 0;  // 0 for a part of today's program, which carries none: before any that does
    Einstellungszeilen zeilen;
};

// The values of the files kept beside, in the order kept. Each section's line takes the value line that
// follows it where that is whole and of its section; any other line (damaged, cut short, garbage) is
// skipped to the next section's line, its bytes to `unlesbar`, so a damaged line costs no whole one.
Einstellungszeilen lies_einstellungen_beiseite(const std::vector<BeiseiteText>& texte, QByteArray& unlesbar) {
    std::vector<QByteArray> anfaenge{beiseite_kopf};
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
            const long long zeit = zeile.mid(qstrlen("zeit=")).toLongLong(&zahl);
            if (zahl && zeit > 0) {
                teile.push_back({zeit, {}});
                gelesen = true;
            }
        }
        for (const Einstellung* e : bekannte_einstellungen)
            if (!gelesen && ganz && teil.startsWith(QByteArray(e->sektion) + "\r\n") &&
                zeile.startsWith(e->schluessel)) {
                teile.back().zeilen.emplace_back(e, WString(QString::fromUtf8(zeile)));
                gelesen = true;
            }
        unlesbar += gelesen ? teil.mid(ende + 2) : teil;
    };
    Einstellungszeilen zeilen;
    // What comes before a file's first time is today's program's: a part of no time.
    for (Einstellungsteil& teil :
         lies_beiseite<Einstellungsteil>(texte, anfaenge, {Einstellungsteil{}}, lies))
        zeilen.insert(zeilen.end(), teil.zeilen.begin(), teil.zeilen.end());
    return zeilen;
}

struct Einstellungsart {
    // One change: its lines; or a take-in of what is kept beside, removed once its lines are saved.
    struct Aenderung {
        Einstellungszeilen zeilen;
        bool aufnehmen = false;
    };
    struct Zustand {};
    using Antwort = Speicherantwort<Zustand>;

    Antwort wende_an(const QString& pfad, const std::vector<Aenderung>& aenderungen) {
        IniArbeitskopie kopie{WString(pfad)};
        // One per save, at the first change that asks: a second would read the first's copies again, not
        // yet gone.
        const auto erste = std::ranges::find_if(aenderungen, &Aenderung::aufnehmen);
        BeiseiteAufnahme aufnahme(beiseite_von(pfad), pfad, erste != aenderungen.end());
        QByteArray unlesbar;
        for (auto a = aenderungen.begin(); a != aenderungen.end(); ++a) {
            schreibe_zeilen(kopie, a->zeilen);
            if (a == erste)
                schreibe_zeilen(kopie, lies_einstellungen_beiseite(aufnahme.texte(), unlesbar));
        }
        aufnahme.vor_dem_speichern([&kopie] { return kopie.zu_speichern(); });
        kopie.speichere();
        Antwort antwort;
        antwort.ergebnis = kopie.speicherergebnis();
        if (antwort.ergebnis.gespeichert)
            antwort.unlesbar = aufnahme.erledigt(unlesbar);
        return antwort;
    }
    // A take-in takes nothing at the end: what is kept beside stays. Each value follows its section's line.
    std::optional<Antwort> lege_beiseite(const QString& pfad, const std::vector<Aenderung>& aenderungen) {
        QByteArray text = beiseite_kopf + QByteArray::number(beiseite_zeit()) + "\r\n";
        const qsizetype kopf = text.size();
        for (const Aenderung& a : aenderungen)
            for (const auto& [e, zeile] : a.zeilen)
                text += QByteArray(e->sektion) + "\r\n" + zeile.qt().toUtf8() + "\r\n";
        Antwort antwort;
        antwort.beiseite = text.size() == kopf ? QString() : lege_zum_ende_beiseite(beiseite_von(pfad), text);
        return antwort;
    }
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
            if (const auto sage = unlesbar.lock(); sage && !antwort.unlesbar.isEmpty())
                (*sage)(antwort.unlesbar);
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
    gesetzt().gib({std::move(zeilen)});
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

GehalteneEinstellungen::GehalteneEinstellungen(Unlesbar unlesbar)
    : datei_(globale_texte(text::einstellungsdatei).qt()) {
    // Before any value this process sets: what an earlier one kept beside.
    if (!liegt_beiseite(beiseite_von(datei_.pfad())))
        return;
    if (unlesbar) {
        unlesbar_ = std::make_shared<const Unlesbar>(std::move(unlesbar));
        gesetzt().unlesbar = unlesbar_;
    }
    gesetzt().gib({{}, true});
}

const GehalteneEinstellungen::Rechenwerte& GehalteneEinstellungen::rechenwerte(bool nachsehen) {
    const Gesetzt& g = gesetzt();
    // Values given or saved since the last look: the file may hold them now, the held copy not.
    if (nachsehen || std::tuple{std::get<1>(aus_), std::get<2>(aus_)} !=
                         std::tuple{g.kanal->gegeben(), g.kanal->offen().size()})
        datei_.sieh_nach();
    if (const std::tuple aus{datei_.fassung(), g.kanal->gegeben(), g.kanal->offen().size()}; aus != aus_) {
        aus_ = aus;
        IniArbeitskopie jetzt(WString(datei_.pfad()),
                              GeleseneDatei{GeleseneDatei::Stand::gelesen, datei_.kopie().als_datei()});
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
