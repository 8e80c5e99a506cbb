#pragma once
// The history's actions that the end could not save under the lock (a holder stopped for good),
// kept beside the history in "nmrl_log_beiseite.log" and taken in, in their order, by the next save
// there before its own. Each window's come with the history as last saved for it and its entry in
// it, so an update goes only into that entry, found again as any update finds it, and into none
// where the file holds it no more. Values are percent-encoded, one a line: none ends a line early.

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
// Appends `gelegt` beside `verlauf`, synced, as the user's own (haenge_beiseite_an), so what other
// windows set aside stays; `genommen` names the file that holds it; false where none could.
bool lege_verlauf_beiseite(const QString& verlauf, const BeiseiteGelegterVerlauf& gelegt,
                           QString* genommen = nullptr);
// The parts of `text`, a file kept beside, in their order. One that does not read as written
// (damaged, cut short by a full disk, garbage before the first) goes to `unlesbar`, whole.
std::vector<BeiseiteGelegterVerlauf> lies_verlauf_beiseite(const QByteArray& text, QByteArray& unlesbar);
