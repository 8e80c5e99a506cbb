#pragma once
// For the tests of the saves: a wait until a file's writer has done what it was given, and the
// writer's orders in their plain forms (a whole file's bytes, a change of a key=value file, a step
// of the test's own), each made a document of the writer's as the program's files are
// (Speicherkanal), so that the tests can pile up orders of their own.
#include <sys/stat.h>

#include <QByteArray>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/kern/eigene_dateien.h"
#include "platform/kern/ganze_datei.h"
#include "platform/kern/ini_arbeitskopie.h"
#include "platform/kern/speicherschreiber.h"
#include "platform/kern/speichersperre.h"
#include "tests/als_benutzer.h"

// The writer of the folder of `datei` (named from the working directory as the program names it).
inline Speicherschreiber& schreiber_von(const QString& datei) {
    return Speicherschreiber::fuer_absolut(QFileInfo(datei).absoluteFilePath());
}

// Whether a Speichersperre stands on this thread: only while one stands is a look kept for the next
// (merke_blick). The look this takes out of it, the next look makes again.
inline bool haelt_speichersperre() {
    const struct stat keine_datei {};
    merke_blick("\n", keine_datei, {});
    struct stat genommen {};
    return nimm_blick("\n", genommen);
}

// Until the writer of the folder of `datei` has saved or failed everything given to it; at once
// where this thread holds a Speichersperre, which the writer would need. A writer that has not
// answered within its bound ends the test there (EigenerSchrittBinnen).
inline void warte_auf_speicher(const QString& datei) {
    if (haelt_speichersperre())
        return;
    const EigenerSchrittBinnen schranke("the answer of the writer of " + datei.toStdString(),
                                        QFileInfo(datei).absolutePath());
    schreiber_von(datei).warte_auf_alles();
}

namespace schreiberauftraege {

using Meldung = std::function<void(const Speicherergebnis& ergebnis)>;  // on the writer's thread
// At the end, for what the lock held off: the file that holds it now, empty where nothing.
using Beiseite = std::function<QString()>;

// One file's orders of one kind, applied together: of replacements the newest, of changes every
// one on one read of the file.
class Dokument : public Speicherdokument {
  public:
    struct Teil {
        std::optional<QByteArray> inhalt;  // a replacement; else `aenderung`
        std::function<void(IniArbeitskopie&)> aenderung;
        Meldung gemeldet;
        Beiseite beiseite;
    };
    // A failure is only told: nothing is held for the end to try again.
    bool wende_an(std::vector<Speicherauftrag>& auftraege) override {
        const std::vector<Teil> teile = nimm(auftraege);
        const QString& pfad = auftraege.front().pfad;
        Speicherergebnis gespeichert;
        if (teile.back().inhalt) {
            gespeichert = ersetze_datei_mit_ergebnis(pfad, *teile.back().inhalt);
        } else {
            IniArbeitskopie kopie{WString(pfad)};
            for (const Teil& t : teile) t.aenderung(kopie);
            kopie.speichere();
            gespeichert = kopie.speicherergebnis();
        }
        for (const Teil& t : teile)
            if (t.gemeldet)
                t.gemeldet(gespeichert);
        return true;
    }
    std::optional<QString> lege_beiseite(std::vector<Speicherauftrag>& auftraege) override {
        std::vector<Teil> teile = nimm(auftraege);
        // A replacement holds everything the ones before it held.
        if (teile.back().inhalt)
            teile.erase(teile.begin(), teile.end() - 1);
        std::optional<QString> wo;
        for (const Teil& t : teile)
            if (t.beiseite) {
                const QString hier = t.beiseite();
                if (!wo || !hier.isEmpty())
                    wo = hier;
            }
        return wo;
    }

  private:
    static std::vector<Teil> nimm(std::vector<Speicherauftrag>& auftraege) {
        std::vector<Teil> teile;
        for (Speicherauftrag& a : auftraege) teile.push_back(std::any_cast<Teil>(std::move(a.aenderung)));
        return teile;
    }
};

// The document of `datei`'s orders of one kind at writer `s`. Process-wide, as the program's
// documents of its files are; a test's writer that ends leaves its documents empty.
inline void gib(Speicherschreiber& s, const QString& datei, Dokument::Teil teil) {
    static std::mutex schutz;
    static std::map<std::tuple<Speicherschreiber*, QString, bool>, std::shared_ptr<Dokument>> dokumente;
    const QString pfad = QFileInfo(datei).absoluteFilePath();
    std::shared_ptr<Dokument> dokument;
    {
        const std::lock_guard<std::mutex> halt(schutz);
        std::shared_ptr<Dokument>& d = dokumente[{&s, pfad, teil.inhalt.has_value()}];
        if (!d)
            d = std::make_shared<Dokument>();
        dokument = d;
    }
    s.gib(Speicherauftrag{pfad, dokument, std::move(teil)});
}

}  // namespace schreiberauftraege

// The file's new bytes, replacing it whole; a newer replacement given before this one reaches the
// disk supersedes it.
inline void ersetze(Speicherschreiber& s, const QString& datei, QByteArray inhalt,
                    schreiberauftraege::Meldung gemeldet = {}, schreiberauftraege::Beiseite beiseite = {}) {
    schreiberauftraege::gib(s, datei, {std::move(inhalt), {}, std::move(gemeldet), std::move(beiseite)});
}
// A change of a key=value file, made on the file as the lock finds it, after the changes given
// before it, in one save with them.
inline void aendere(Speicherschreiber& s, const QString& datei,
                    std::function<void(IniArbeitskopie&)> aenderung,
                    schreiberauftraege::Meldung gemeldet = {}, schreiberauftraege::Beiseite beiseite = {}) {
    schreiberauftraege::gib(s, datei,
                            {std::nullopt, std::move(aenderung), std::move(gemeldet), std::move(beiseite)});
}

// A step of the test's own under the lock of the folder of `datei`, after the orders given before
// it; it keeps nothing beside.
inline void fuehre_aus(Speicherschreiber& s, const QString& datei, std::function<void()> schritt) {
    class Schritt : public Speicherdokument {
      public:
        explicit Schritt(std::function<void()> schritt) : schritt_(std::move(schritt)) {}
        bool wende_an(std::vector<Speicherauftrag>&) override {
            schritt_();
            return true;
        }
        std::optional<QString> lege_beiseite(std::vector<Speicherauftrag>&) override { return std::nullopt; }

      private:
        std::function<void()> schritt_;
    };
    s.gib(Speicherauftrag{
        QFileInfo(datei).absoluteFilePath(), std::make_shared<Schritt>(std::move(schritt)), {}});
}

// Until the writers' thread has taken every order given so far and ended the try it was in: a step
// of the test's own in a folder of its own, waited for, runs only after both. Orders piled up behind
// a lock another holds then all wait for the next try at it, none for a try already under way that
// might find the lock let go and save them without the later ones.
inline void warte_bis_alles_genommen() {
    const QTemporaryDir ordner;
    const QString datei = ordner.filePath("schritt");
    Speicherschreiber& schreiber = schreiber_von(datei);
    fuehre_aus(schreiber, datei, [] {});
    const EigenerSchrittBinnen schranke("the writers' thread's turn", ordner.path());
    schreiber.warte_auf_alles();
}
