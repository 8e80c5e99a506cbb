#pragma once
// The history's actions that the end of the process could not save under the lock (a holder
// stopped for good), kept beside the history in "nmrl_log_beiseite.log", and taken in by the next
// save of the history in that folder, before its own actions, in the order they were made.
//
// Each window's actions come with the history as the writer last saved it for the window and the
// window's entry in it, so that updates of an entry opened before are written into that entry
// only, found again as any update finds it (EigenerVerlaufseintrag), and into none where the file
// no longer holds it. Values are percent-encoded, one per line, so no text ends a line early.

#include <QByteArray>
#include <QString>
#include <vector>

#include "catalogue/kern/verlaufsdatei.h"

inline constexpr const char* verlauf_beiseite_name = "nmrl_log_beiseite.log";

// One window's actions set aside.
struct BeiseiteGelegterVerlauf {
    int eigene_nummer = 0;   // the window's own entry in `gespeichert`; 0 none
    QByteArray gespeichert;  // the history as the writer last saved it for the window
    std::vector<Verlaufsaktion> aktionen;
};

// The file beside the history `verlauf` (a path).
QString verlauf_beiseite_von(const QString& verlauf);
// Appends `gelegt` to the file beside `verlauf`, synced, as the user's own (haenge_beiseite_an),
// naming in `genommen` the file that holds it; false where it could not be written.
bool lege_verlauf_beiseite(const QString& verlauf, const BeiseiteGelegterVerlauf& gelegt,
                           QString* genommen = nullptr);
// The parts of `text`, a file kept beside, in the order they were set aside. A part that does not
// read as written (damaged, cut short by a full disk, garbage before the first) is skipped to the
// next part's beginning, and its bytes go to `unlesbar`.
std::vector<BeiseiteGelegterVerlauf> lies_verlauf_beiseite(const QByteArray& text, QByteArray& unlesbar);
