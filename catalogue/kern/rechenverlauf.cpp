#include "catalogue/kern/rechenverlauf.h"

#include <QDir>
#include <utility>

#include "catalogue/kern/verlauf_beiseite.h"
#include "platform/kern/beiseite_datei.h"

// The file in the folder the window started in, named whole once for the writer, which saves on a
// thread of its own: the program keeps its folder, and asking for it on every key cost a call.
Rechenverlauf::Rechenverlauf()
    : datei_(QDir::current().absoluteFilePath(QLatin1String(verlaufsdatei_name))),
      kanal_(std::make_shared<Speicherkanal<Verlaufsspeicher>>()) {
    kanal_->bei_antwort([this](const Verlaufsspeicher::Antwort& antwort) { nimm(antwort); });
    // What an earlier process kept beside is taken in at the start, not at the first action.
    if (liegt_beiseite(verlauf_beiseite_von(datei_.pfad())))
        wiederhole();
}
// The window gone, the end still saves its actions on their way, or keeps them beside.
Rechenverlauf::~Rechenverlauf() {
    kanal_->ueberlebe_den_besitzer();
}

void Rechenverlauf::beende_vorgang() {
    if (--offen_ > 0)
        return;
    angesehen_ = false;
    if (aktion_.empty())
        return;
    // The steps stay made on the model: the action only moves to those on their way.
    kanal_->gib(datei_.pfad(), std::exchange(aktion_, {}));
}

void Rechenverlauf::wiederhole() {
    kanal_->frage_an(datei_.pfad());
}

QStringList Rechenverlauf::beiseite_neben_fremder_datei() const {
    return ::beiseite_neben_fremder_datei(verlauf_beiseite_von(datei_.pfad()), datei_.pfad());
}

void Rechenverlauf::nimm(const Verlaufsspeicher::Antwort& antwort) {
    // Kept beside at the end; or a take-in, with only what it could not read to tell.
    if (antwort.zustand.beiseite || (antwort.bis == 0 && antwort.unlesbar.isEmpty()))
        return;
    if (gespeichert_)
        gespeichert_(antwort);
    // A failed save leaves the file as it was and its actions on their way, as the model has them.
    if (antwort.bis == 0 || !antwort.ergebnis.gespeichert)
        return;
    datei_.uebernimm(antwort.bytes, antwort.stand);
    eigen_ = {antwort.zustand.zuletzt.eigene_nummer, datei_.fassung(), antwort.bytes};
    baue_neu();
    // A later action still on its way tells what it left.
    if (nehmen_ && antwort.bis == kanal_->gegeben())
        nehmen_(antwort.zustand.zuletzt);
}

void Rechenverlauf::baue_neu() {
    im_modell_ = eigen_;
    noch_.clear();
    for (const auto& offen : kanal_->offen())
        noch_.insert(noch_.end(), offen.aenderung.begin(), offen.aenderung.end());
    noch_.insert(noch_.end(), aktion_.begin(), aktion_.end());
}

const IniArbeitskopie& Rechenverlauf::kopie() {
    // Nothing on its way: the file as it is now, once per action.
    if (!angesehen_ && kanal_->offen().empty() && !datei_.sieh_nach())
        baue_neu();
    angesehen_ = true;
    // Made one after another, the steps leave what their actions leave made together.
    for (const Schritt& s : std::exchange(noch_, {})) mache_verlaufsaktionen(datei_, im_modell_, {{s}});
    return datei_.kopie();
}

GeoeffneterVerlaufseintrag Rechenverlauf::oeffne(int fachgebiet, const WString& titel, int option) {
    kopie();
    aktion_.emplace_back(Eintragsoeffnung{fachgebiet, titel, option});
    letzter_.reset();
    // An action opens one entry at most: a list choice or an option click.
    const Verlaufsbericht diese = mache_verlaufsaktionen(datei_, im_modell_, {{aktion_.back()}})[0];
    return {*diese.vorher_geoeffnet, diese.eigene_nummer};
}

void Rechenverlauf::aktualisiere(int index, int option, const Verlaufsboxen& boxen) {
    // A key may update twice with the same texts (its release runs again what its change left).
    if (steht(index, option, boxen))
        return;
    letzter_ = Eintragsstand{index, option, boxen};
    aktion_.emplace_back(*letzter_);
    noch_.push_back(*letzter_);
}
