#include "app/kern/einstellungen.h"

#include <QDir>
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
#include "platform/kern/ini_arbeitskopie.h"
#include "platform/kern/speicherkanal.h"

namespace {

const Einstellung* const bekannte_einstellungen[] = {&einstellungen::parameter, &einstellungen::ergebnis,
                                                     &einstellungen::effekt, &einstellungen::color,
                                                     &einstellungen::deutsch};

void schreibe_zeilen(IniArbeitskopie& datei, const Einstellungszeilen& zeilen, std::size_t ab = 0) {
    for (std::size_t i = ab; i < zeilen.size(); ++i)
        datei.schreibe_wert(zeilen[i].first->sektion, zeilen[i].second);
}

QString absolut(const QString& datei) {
    return QFileInfo(datei).absoluteFilePath();
}

QString beiseite_von(const QString& datei) {
    return absolut(QFileInfo(datei).dir().filePath(QStringLiteral("nmrl_beiseite.ini")));
}

// The values of a file kept beside, in the order they were kept. A part of no value the options
// window writes (damaged, cut short by a full disk, garbage before the first) is skipped to the
// next section's line, and its bytes go to `unlesbar`.
Einstellungszeilen lies_einstellungen_beiseite(const QByteArray& text, QByteArray& unlesbar) {
    std::vector<QByteArray> anfaenge;
    for (const Einstellung* e : bekannte_einstellungen)
        if (const QByteArray a = QByteArray(e->sektion) + "\r\n";
            std::count(anfaenge.begin(), anfaenge.end(), a) == 0)
            anfaenge.push_back(a);
    const std::vector<QByteArray> teile = schneide_vor(text, anfaenge);
    unlesbar += teile.front();
    Einstellungszeilen zeilen;
    for (std::size_t k = 1; k < teile.size(); ++k) {
        const QByteArray& teil = teile[k];
        const qsizetype schnitt = teil.indexOf("\r\n");
        const QByteArray sektion = teil.left(schnitt);
        const QByteArray zeile = teil.mid(schnitt + 2).chopped(teil.endsWith("\r\n") ? 2 : 0);
        const auto e = std::find_if(
            std::begin(bekannte_einstellungen), std::end(bekannte_einstellungen),
            [&](const Einstellung* e) { return sektion == e->sektion && zeile.startsWith(e->schluessel); });
        if (e != std::end(bekannte_einstellungen) && teil.endsWith("\r\n") && !zeile.contains('\n') &&
            !zeile.contains('\r'))
            zeilen.emplace_back(*e, WString(QString::fromUtf8(zeile)));
        else
            unlesbar += teil;
    }
    return zeilen;
}

// One change of the settings: its lines, the first `getragen` of them values of failed saves that
// it carries along; or a take-in of what is kept beside at `aufnehmen`, as the lock finds it then,
// removed once its lines are saved.
struct Einstellungsaenderung {
    Einstellungszeilen zeilen;
    std::size_t getragen = 0;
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
            schreibe_zeilen(kopie, a.zeilen);
            if (!a.aufnehmen.isEmpty())
                for (const QByteArray& text : aufnahmen.emplace_back(a.aufnehmen).texte())
                    schreibe_zeilen(kopie, lies_einstellungen_beiseite(text, unlesbar));
        }
        kopie.speichere();
        Antwort antwort;
        antwort.ergebnis = kopie.speicherergebnis();
        if (antwort.ergebnis.gespeichert)
            for (BeiseiteAufnahme& aufnahme : aufnahmen)
                if (QString wo = aufnahme.erledigt(std::exchange(unlesbar, {})); !wo.isEmpty())
                    antwort.unlesbar = wo;
        return antwort;
    }
    // A take-in takes nothing at the end: what is kept beside stays there for the next start. Each
    // value is kept as its section's line and its own, after what was kept there before.
    std::optional<Antwort> lege_beiseite(const QString& pfad, std::vector<Aenderung>& aenderungen) {
        QByteArray text;
        for (const Aenderung& a : aenderungen)
            for (const auto& [e, zeile] : a.zeilen)
                text += QByteArray(e->sektion) + "\r\n" + zeile.qt().toUtf8() + "\r\n";
        Antwort antwort;
        const QString beiseite = beiseite_von(pfad);
        if (!text.isEmpty() && !haenge_beiseite_an(beiseite, text, &antwort.beiseite).gespeichert) {
            antwort.beiseite.clear();
            std::fprintf(stderr, "Numarel: %s konnte nicht beiseite gelegt werden.\n",
                         qUtf8Printable(beiseite));
        }
        return antwort;
    }
};

// The values set and not yet saved, on the windows' thread. Process-wide by design: the options
// window sets them, every main window reads them.
struct Gesetzt {
    struct Fehlgeschlagen {
        Einstellungszeilen zeilen;
        long long getragen_von = 0;  // the save on its way that carries it along; 0 none
    };
    std::shared_ptr<Speicherkanal<Einstellungsart>> kanal =
        std::make_shared<Speicherkanal<Einstellungsart>>();
    std::deque<Fehlgeschlagen> fehlgeschlagen;
    using Meldung = std::function<void(const Einstellungsart::Antwort& antwort)>;
    std::map<long long, Meldung> meldungen;
    // Counts every change of what is in force and not saved: what a reader made of it stays while
    // it stays.
    long long stand = 0;

    Gesetzt() {
        kanal->bei_antwort([this](const Einstellungsart::Antwort& antwort) { nimm(antwort); });
    }
    void nimm(const Einstellungsart::Antwort& antwort) {
        const Speicherergebnis& ergebnis = antwort.ergebnis;
        for (const auto& offen : kanal->beantwortet()) {
            // A failed value goes once its carrier saved, else waits for the next carrier.
            std::erase_if(fehlgeschlagen, [&](const Fehlgeschlagen& f) {
                return f.getragen_von == offen.nummer && ergebnis.gespeichert;
            });
            for (Fehlgeschlagen& f : fehlgeschlagen)
                if (f.getragen_von == offen.nummer)
                    f.getragen_von = 0;
            const Einstellungszeilen& neu = offen.aenderung.zeilen;
            if (!ergebnis.gespeichert && neu.size() > offen.aenderung.getragen)
                fehlgeschlagen.push_back(
                    {{neu.begin() + static_cast<std::ptrdiff_t>(offen.aenderung.getragen), neu.end()}});
            if (auto meldung = meldungen.extract(offen.nummer); !meldung.empty() && meldung.mapped())
                meldung.mapped()(antwort);
        }
        ++stand;
    }

    // Writing a line again that the file holds already changes nothing: a reader that finds a
    // save on disk before its answer comes reads the same. Those that failed are older than those
    // on their way.
    bool schreibe_offene_in(IniArbeitskopie& datei) const {
        for (const Fehlgeschlagen& f : fehlgeschlagen) schreibe_zeilen(datei, f.zeilen);
        for (const auto& offen : kanal->offen())
            schreibe_zeilen(datei, offen.aenderung.zeilen, offen.aenderung.getragen);
        return !fehlgeschlagen.empty() || !kanal->offen().empty();
    }

    // The change for the writer, carrying the failed values that no save on its way carries.
    void gib(Einstellungsaenderung aenderung, Meldung gemeldet) {
        const long long nummer = kanal->gegeben() + 1;
        Einstellungszeilen zeilen;
        for (Fehlgeschlagen& f : fehlgeschlagen)
            if (f.getragen_von == 0) {
                zeilen.insert(zeilen.end(), f.zeilen.begin(), f.zeilen.end());
                f.getragen_von = nummer;
            }
        aenderung.getragen = zeilen.size();
        zeilen.insert(zeilen.end(), aenderung.zeilen.begin(), aenderung.zeilen.end());
        aenderung.zeilen = std::move(zeilen);
        kanal->gib(absolut(globale_texte(text::einstellungsdatei).qt()), std::move(aenderung));
        if (gemeldet)
            meldungen[nummer] = std::move(gemeldet);
        ++stand;
    }
};
Gesetzt& gesetzt() {
    static Gesetzt g;
    return g;
}

}  // namespace

void speichere_einstellungen(Einstellungszeilen zeilen, Einstellungsmeldung gemeldet) {
    Gesetzt::Meldung meldung;
    if (gemeldet)
        meldung = [gemeldet = std::move(gemeldet)](const Einstellungsart::Antwort& a) {
            gemeldet(a.ergebnis);
        };
    gesetzt().gib({std::move(zeilen), 0, {}}, std::move(meldung));
}

bool einstellungen_fehlgeschlagen() {
    return !gesetzt().fehlgeschlagen.empty();
}

std::unique_ptr<IniArbeitskopie> einstellungen_wie_gesetzt() {
    auto datei = std::make_unique<IniArbeitskopie>(globale_texte(text::einstellungsdatei));
    gesetzt().schreibe_offene_in(*datei);
    return datei;
}

int lies_einstellung(const Einstellung& e) {
    return lies_einstellung(*einstellungen_wie_gesetzt(), e);
}

int lies_einstellung(const IniArbeitskopie& datei, const Einstellung& e) {
    const WString wert = datei.wert(e.sektion, e.schluessel);
    return wert.IsEmpty() ? e.vorgabe : atoi_gesaettigt(wert);
}

GehalteneEinstellungen::GehalteneEinstellungen(std::function<void(const QString& unlesbar)> unlesbar)
    : datei_(globale_texte(text::einstellungsdatei).qt()) {
    // A main window's start takes in, under the lock and before the values this process sets,
    // what an earlier process kept beside the file.
    if (const QString beiseite = beiseite_von(datei_.pfad()); liegt_beiseite(beiseite))
        gesetzt().gib({{}, 0, beiseite}, [lebt = std::weak_ptr<char>(lebt_),
                                          unlesbar = std::move(unlesbar)](const Einstellungsart::Antwort& a) {
            if (unlesbar && !a.unlesbar.isEmpty() && !lebt.expired())
                unlesbar(a.unlesbar);
        });
}
GehalteneEinstellungen::~GehalteneEinstellungen() = default;

const IniArbeitskopie& GehalteneEinstellungen::datei() {
    datei_.sieh_nach();
    const long long stand = gesetzt().stand;
    if (stand != gesetzt_aus_.second || (gesetzt_ && gesetzt_aus_.first != datei_.fassung())) {
        gesetzt_aus_ = {datei_.fassung(), stand};
        gesetzt_ = std::make_unique<IniArbeitskopie>(
            WString(datei_.pfad()), GeleseneDatei{GeleseneDatei::Stand::gelesen, datei_.kopie().als_datei()});
        if (!gesetzt().schreibe_offene_in(*gesetzt_))
            gesetzt_.reset();
    }
    return gesetzt_ ? *gesetzt_ : datei_.kopie();
}

const GehalteneEinstellungen::Rechenwerte& GehalteneEinstellungen::rechenwerte() {
    const IniArbeitskopie& jetzt = datei();
    const std::pair<int, long long> aus{datei_.fassung(), gesetzt_ ? gesetzt_aus_.second : 0};
    if (!werte_ || werte_aus_ != aus) {
        werte_ = Rechenwerte{lies_einstellung(jetzt, einstellungen::parameter),
                             lies_einstellung(jetzt, einstellungen::ergebnis),
                             lies_einstellung(jetzt, einstellungen::effekt)};
        werte_aus_ = aus;
    }
    return *werte_;
}

WColor farbe_des_designs(int farb_design) {
    return farb_design == 1 ? WColor(255, 255, 204) : WColor(WColor::AktiverRahmen);
}
