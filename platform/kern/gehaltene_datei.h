#pragma once
// A key=value file held in memory from one use to the next and read again only when someone else
// has changed it: each look costs one stat (Plattenstand), and a read only where the state shows a
// change. Where the state was taken so soon after a write that a second one need not show in it
// (Plattenstand::unsicher), the look compares the file's bytes with the copy's once more. The
// settings and the history hold their files so.
//
// The state is taken before any read, so it can only make the copy look older than it is: a
// change during the read shows at the next look.

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

#include "platform/kern/ganze_datei.h"
#include "platform/kern/plattenstand.h"

class IniArbeitskopie;

class GehalteneDatei {
  public:
    explicit GehalteneDatei(const QString& pfad);
    ~GehalteneDatei();
    GehalteneDatei(const GehalteneDatei&) = delete;
    GehalteneDatei& operator=(const GehalteneDatei&) = delete;

    // One look at the file: whether the held copy is still what the file holds (false also when
    // none was held). A copy the file no longer holds is let go of, or replaced by the bytes the
    // look read.
    bool sieh_nach();
    // The same look by the state alone, for a holder whose copy need only mirror the file (a window
    // whose writer looks again under the lock before it saves): where the held state is unsure,
    // the bytes are not compared and the state is kept as it was, unsure, so that the next
    // sieh_nach still compares them.
    bool sieh_nach_ohne_bytes();
    // The held copy; read from the file first when none is held.
    IniArbeitskopie& kopie();
    // Saves the held copy (IniArbeitskopie::speichere) and holds it on with the state the save left.
    // After a failed save the copy holds what the file does not, and a state of another size
    // than the saved bytes is already another's save: then the copy is let go of. After a good save
    // `gespeichert` (where given) holds the bytes the file holds.
    bool speichere(QByteArray* gespeichert = nullptr);
    // How the last speichere ended: after a false one, why.
    const Speicherergebnis& speicherergebnis() const { return ergebnis_; }
    const QString& pfad() const { return pfad_; }
    // The state of the file when the held copy was read or saved; none while no copy is held.
    const std::optional<Plattenstand>& stand() const { return stand_; }
    // Holds `bytes` as the file's, as a read at state `stand` would have given them: for a copy
    // that another holder of the same file (the writer) read or saved.
    void uebernimm(const QByteArray& bytes, const std::optional<Plattenstand>& stand);
    // Lets go of the held copy: the next use reads the file.
    void vergiss();
    // Counts up whenever the held copy is let go of or replaced: what was derived from one copy
    // holds for the file while the count stays.
    int fassung() const { return fassung_; }

  private:
    bool schaue(bool bytes_vergleichen);

    QString pfad_;
    QByteArray pfad_kodiert_;  // as the system spells it, for the stat of every look
    std::unique_ptr<IniArbeitskopie> kopie_;
    std::optional<Plattenstand> stand_;  // of the file when kopie_ was read or saved
    int fassung_ = 0;
    Speicherergebnis ergebnis_{true, false, 0};
};
