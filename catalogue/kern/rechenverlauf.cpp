#include "catalogue/kern/rechenverlauf.h"

#include <QFileInfo>
#include <utility>

#include "catalogue/kern/verlauf_beiseite.h"
#include "platform/kern/beiseite_datei.h"

namespace {
// The file where the window works now, whatever the process's directory is by the save.
QString verlaufspfad() {
    return QFileInfo(QString(verlaufsdatei_name)).absoluteFilePath();
}
}  // namespace

Rechenverlauf::Rechenverlauf()
    : datei_(QString(verlaufsdatei_name)), kanal_(std::make_shared<Speicherkanal<Verlaufsspeicher>>()) {
    kanal_->bei_antwort([this](const Verlaufsspeicher::Antwort& antwort) { nimm(antwort); });
    // What an earlier process kept beside is taken in at the start, not at the first action.
    const QString pfad = verlaufspfad();
    if (liegt_beiseite(verlauf_beiseite_von(pfad)))
        kanal_->frage_an(pfad);
}
void Rechenverlauf::beende_vorgang() {
    if (--offen_ > 0)
        return;
    angesehen_ = false;
    const bool geoeffnet = std::exchange(vorher_, std::nullopt).has_value();
    if (aktion_.empty())
        return;
    const long long nummer = kanal_->gegeben() + 1;
    if (geoeffnet)
        letzte_oeffnung_ = nummer;
    // The steps stay made on the model: the action only moves to those on their way.
    kanal_->gib(verlaufspfad(),
                Verlaufsspeicher::Aenderung{nummer, std::exchange(aktion_, Verlaufsaktion{})});
}

void Rechenverlauf::nimm(const Verlaufsspeicher::Antwort& antwort) {
    // Kept beside at the end; or a take-in, with only what it could not read to tell.
    if (antwort.zustand.beiseite || (antwort.bis == 0 && antwort.unlesbar.isEmpty()))
        return;
    if (gespeichert_)
        gespeichert_(antwort);
    if (antwort.bis == 0)
        return;
    const Verlaufsbericht* sagen = nullptr;
    if (!antwort.ergebnis.gespeichert) {
        // The file holds what it held before, the update not among it.
        letzter_.reset();
        if (kanal_->offen().empty())
            datei_.vergiss();
        else
            datei_.uebernimm(datei_.kopie().auf_der_platte(), datei_.stand());
        // An entry opened later is the window's own now, whatever became of this one.
        if (antwort.zustand.oeffnung != 0 && antwort.zustand.oeffnung == letzte_oeffnung_) {
            eigen_.nummer = 0;
            sagen = &antwort.zustand.oeffnung_bericht;
        }
    } else {
        datei_.uebernimm(antwort.bytes, antwort.stand);
        eigen_.merke(antwort.zustand.zuletzt.eigene_nummer, datei_.fassung(), antwort.bytes);
        // A later action is still on its way: its answer tells what it left.
        if (antwort.bis == kanal_->gegeben())
            sagen = &antwort.zustand.zuletzt;
    }
    baue_neu();
    if (nehmen_ && sagen)
        nehmen_(*sagen);
}

void Rechenverlauf::baue_neu() {
    im_modell_ = eigen_;
    noch_.clear();
    for (const auto& offen : kanal_->offen())
        noch_.insert(noch_.end(), offen.aenderung.aktion.begin(), offen.aenderung.aktion.end());
    noch_.insert(noch_.end(), aktion_.begin(), aktion_.end());
}

const IniArbeitskopie& Rechenverlauf::kopie() {
    // Nothing on its way: the file as it is now, once per action.
    if (!angesehen_ && kanal_->offen().empty() && !datei_.sieh_nach())
        baue_neu();
    angesehen_ = true;
    // Made one after another, the steps leave what their actions leave made together.
    for (const Schritt& s : std::exchange(noch_, {})) mache(s);
    return datei_.kopie();
}

Verlaufsbericht Rechenverlauf::mache(const Schritt& schritt) {
    return std::move(
        mache_verlaufsaktionen(datei_.kopie(), datei_.fassung(), im_modell_, {{schritt}}).back());
}

GeoeffneterVerlaufseintrag Rechenverlauf::oeffne(int fachgebiet, const WString& titel, int option) {
    kopie();
    aktion_.emplace_back(Eintragsoeffnung{fachgebiet, titel, option});
    letzter_.reset();
    const Verlaufsbericht diese = mache(aktion_.back());
    if (!vorher_)
        vorher_ = diese.vorher_geoeffnet.value_or(0);
    return {*vorher_, diese.eigene_nummer};
}

void Rechenverlauf::aktualisiere(int index, int option, const Verlaufsboxen& boxen) {
    // A key may update twice with the same texts (its release runs again what its change left).
    if (steht(index, option, boxen))
        return;
    letzter_ = Eintragsstand{index, option, boxen};
    aktion_.emplace_back(*letzter_);
    noch_.push_back(*letzter_);
}
