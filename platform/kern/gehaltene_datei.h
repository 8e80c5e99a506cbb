#pragma once
// A key=value file held in memory and read again only when someone else changed it: each look costs
// one stat, a read where the state shows a change, a byte comparison where it cannot (unsicher). The
// state is taken before any read, so a change during the read shows at the next look.

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

#include "platform/kern/ganze_datei.h"
#include "platform/kern/ini_arbeitskopie.h"
#include "platform/kern/plattenstand.h"

class GehalteneDatei {
  public:
    explicit GehalteneDatei(const QString& pfad);

    // Whether the held copy is still the file's (false where none was held); one no longer is let go
    // of, or replaced by the bytes the look read.
    bool sieh_nach();
    // The held copy; read from the file first when none is held.
    IniArbeitskopie& kopie();
    // Saves the held copy and holds it on with the state the save left; the bytes saved, none where it
    // failed. It is let go of after a failed save, or where the state is already another's (another size).
    // `ersetzen`: as IniArbeitskopie::speichere.
    std::optional<QByteArray> speichere(bool ersetzen = false);
    const Speicherergebnis& speicherergebnis() const { return ergebnis_; }  // of the last speichere
    const QString& pfad() const { return pfad_; }
    // The file's state when the held copy was read or saved; none while none is held.
    const std::optional<Plattenstand>& stand() const { return stand_; }
    // Holds `bytes` as a read at `stand` would have: a copy another holder (the writer) read or saved.
    // A held copy that would save these very bytes stays, as read at `stand`, and so does its fassung.
    void uebernimm(const QByteArray& bytes, const std::optional<Plattenstand>& stand);
    void vergiss();  // the next use reads the file
    // Counts up whenever the copy is let go of or replaced: what was derived from it holds meanwhile.
    int fassung() const { return fassung_; }

  private:
    void halte(GeleseneDatei gelesen);  // a copy of these bytes, one fassung on
    QString pfad_;
    QByteArray pfad_kodiert_;  // as the system spells it, for the stat of every look
    std::unique_ptr<IniArbeitskopie> kopie_;
    std::optional<Plattenstand> stand_;  // of the file when kopie_ was read or saved
    int fassung_ = 0;
    Speicherergebnis ergebnis_{true, false, 0};
};
