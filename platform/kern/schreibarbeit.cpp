#include "platform/kern/schreibarbeit.h"

#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>

#include "platform/kern/ganze_datei.h"

namespace {

using std::chrono::milliseconds;

// Whether two orders are of one document's file: one application takes them together.
bool gleiches_ziel(const Speicherauftrag& a, const Speicherauftrag& b) {
    return a.dokument == b.dokument && a.pfad == b.pfad;
}

// Each document's orders for each file, in the order of its first: one application takes them all.
// Taken out of `auftraege`, left empty (a deque made or moved anew allocates, per key).
std::vector<std::vector<Speicherauftrag>> je_dokument(std::deque<Speicherauftrag>& auftraege) {
    std::vector<std::vector<Speicherauftrag>> je;
    for (Speicherauftrag& a : auftraege) {
        auto gruppe = std::find_if(je.begin(), je.end(), [&](const std::vector<Speicherauftrag>& g) {
            return gleiches_ziel(g.front(), a);
        });
        if (gruppe == je.end())
            gruppe = je.emplace(je.end());
        gruppe->push_back(std::move(a));
    }
    auftraege.clear();
    return je;
}

// The orders kept beside, or said on stderr as not saved (by `sage`, which says why), where the lock
// was held elsewhere until the end, none can be had, or the end's save failed.
void lege_beiseite(std::deque<Speicherauftrag>& auftraege, const std::function<void(const QString&)>& sage) {
    // Every save ends here with nothing to keep: its lists and their checks for twice said are made
    // for none.
    if (auftraege.empty())
        return;
    // Each once: for each file not saved, what holds it now; then each file that kept nothing.
    QStringList beiseite;
    QStringList verloren;
    for (std::vector<Speicherauftrag>& gruppe : je_dokument(auftraege)) {
        const QString pfad = gruppe.front().pfad;
        const std::optional<QString> wo = gruppe.front().dokument->lege_beiseite(gruppe);
        if (!wo || !wo->isEmpty())
            (wo ? beiseite : verloren).push_back(folge_des_endes(pfad, wo));
    }
    beiseite.removeDuplicates();
    verloren.removeDuplicates();
    for (const QString& folge : beiseite + verloren) sage(folge);
}

}  // namespace

void Schreibarbeit::nimm(Speicherauftrag& auftrag) {
    ++genommen_;
    offen_.push_back(std::move(auftrag));
    // At once, also out of a wait for the lock; those handed over meanwhile join it.
    faellig_ = std::chrono::steady_clock::now();
}

void Schreibarbeit::tue_alles(Zeitpunkt ab, bool am_ende, const std::shared_ptr<QSemaphore>& fertig) {
    if (fertig)
        warten_.push_back(fertig);
    if (am_ende) {
        am_ende_ = true;
        // The end itself keeps beside whatever fails; a try for a window that may stay, its file's only.
        if (fertig)
            nur_beiseite_.clear();
        for (Speicherauftrag& erneut : std::exchange(gescheitert_, {})) offen_.push_back(std::move(erneut));
    }
    if (offen_.empty())
        return erledigt();
    beiseite_ab_ = std::min(beiseite_ab_, ab);
    faellig_ = std::chrono::steady_clock::now();
}

void Schreibarbeit::versuche_zum_ende(const std::shared_ptr<Speicherschreiber::Versuch>& versuch) {
    versuche_.push_back(versuch);
    if (!am_ende_ || !nur_beiseite_.empty())
        nur_beiseite_.push_back(versuch->pfad);
    tue_alles(Zeitpunkt::max(), true, {});
}

void Schreibarbeit::schritt() {
    faellig_.reset();
    // A burst ends where no order came while the last step saved: the lock is let go then, not
    // between its saves, and its orders count as done.
    if (offen_.empty())
        return erledigt();
    // The end keeps what is pending beside and leaves: a take-in begun now would move kept parts
    // about, or leave its receipt half made, while the process goes.
    if (uebergabe_geschlossen())
        return platz_.lass_los();
    std::optional<Speichersperre> sperre(std::in_place, offen_.front().pfad, platz_);
    if (!sperre->gehalten()) {
        const bool keine = sperre->grund() == Speichersperre::Grund::keine_datei;
        const QString sperrdatei = sperre->sperrdatei();
        const auto jetzt = schreiberuhr();
        const milliseconds pause = wartet_.nach_versuch(*sperre, jetzt);
        // Gone before anything is kept beside: the looks it keeps serve only saves under the lock.
        sperre.reset();
        if (wartet_auf_sperre(keine, jetzt, beiseite_ab_)) {
            const milliseconds bis = std::min(pause, std::chrono::ceil<milliseconds>(beiseite_ab_ - jetzt));
            faellig_ = std::chrono::steady_clock::now() + bis;
            for (const auto& v : std::exchange(versuche_, {})) {
                v->wartet_auf_sperre = true;
                v->fertig.release();
            }
            return;
        }
        // The end, and the lock still held elsewhere, or no lock to be had at all: never saved
        // without it.
        lege_beiseite(offen_, [&](const QString& folge) { sage_ohne_sperre(keine, sperrdatei, folge); });
        return erledigt();
    }
    std::deque<Speicherauftrag> beiseite;
    for (std::vector<Speicherauftrag>& gruppe : je_dokument(offen_)) {
        // The document's file as an order with no change, should its changes stay or go beside.
        Speicherauftrag erneut{gruppe.front().pfad, gruppe.front().dokument, {}};
        std::erase_if(gescheitert_, [&](const Speicherauftrag& g) { return gleiches_ziel(g, erneut); });
        if (uebergabe_geschlossen())
            break;
        if (erneut.dokument->wende_an(gruppe))
            continue;
        if (geht_beiseite(am_ende_, nur_beiseite_, erneut.pfad))
            beiseite.push_back(std::move(erneut));
        else
            gescheitert_.push_back(std::move(erneut));
    }
    // The save's looks gone; the lock stays held for orders that came meanwhile.
    sperre.reset();
    // A window that stays goes on: what could be kept nowhere is tried again later, as before.
    std::vector<Speicherauftrag> bleibt;
    if (!versuche_.empty())
        bleibt.assign(beiseite.begin(), beiseite.end());
    // What the end could not save is kept as where no lock was had.
    lege_beiseite(beiseite, [](const QString& folge) {
        std::fprintf(stderr, "numarel: Speichern zum Ende fehlgeschlagen; %s.\n",
                     folge.toLocal8Bit().constData());
    });
    for (Speicherauftrag& erneut : bleibt)
        if (erneut.dokument->haelt_aenderungen())
            gescheitert_.push_back(std::move(erneut));
    // Where nobody waits for these saves, nor for the end, the lock stays held for orders that came
    // meanwhile, and a step at once lets it go where none did; a wait after those starts afresh. A
    // Ctrl+Q try is an end too (versuche_zum_ende), so its waiting window is one of the end's.
    if (am_ende_ || !warten_.empty())
        return erledigt();
    wartet_ = Sperrwarten();
    faellig_ = std::chrono::steady_clock::now();
}

void Schreibarbeit::erledigt() {
    // Let go before the orders count as done: a reader that waited for its saves and then
    // takes the lock itself finds it free.
    platz_.lass_los();
    wartet_ = Sperrwarten();
    beiseite_ab_ = Zeitpunkt::max();
    am_ende_ = false;
    nur_beiseite_.clear();
    // Counted before a wait for it ends, so that the count is right by then; without a post, which
    // would wake the window's thread a second time for every save.
    unerledigt_ -= std::exchange(genommen_, 0);
    for (const std::shared_ptr<QSemaphore>& f : std::exchange(warten_, {})) f->release();
    for (const auto& v : std::exchange(versuche_, {})) v->fertig.release();
}
