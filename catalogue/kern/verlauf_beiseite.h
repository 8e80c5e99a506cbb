#pragma once
// The history's actions the end could not save under the lock (a holder stopped for good), kept in
// "nmrl_log_beiseite.log" and taken in, in order, by the next save there before its own. Each window's
// come with the history as last saved for it and its entry, so an update goes only into that entry,
// found again as any update finds it. Values are percent-encoded, one a line: none ends a line early.

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "catalogue/kern/verlaufsdatei.h"
#include "platform/kern/beiseite_datei.h"

// The first actions of a part, held by a save whose rename was not through when the end kept them: what
// its window would have seen of the file had it landed, so that a take-in that finds it landed after all
// takes them in no second time.
struct LaufenderVerlauf {
    std::size_t aktionen = 0;
    int eigene_nummer = 0;      // the window's own entry in `umbenannt_wird`
    QByteArray umbenannt_wird;  // the history that save renames over the file
};

struct BeiseiteGelegterVerlauf {  // one window's actions set aside
    int eigene_nummer = 0;        // the window's own entry in `gespeichert`; 0 none
    QByteArray gespeichert;       // the history as the writer last saved it for the window
    std::vector<Verlaufsaktion> aktionen;
    long long folge = 0;  // its place among the parts kept (naechste_folge); 0 for an earlier program's
    long long zeit = 0;   // the time an earlier program kept it at, which ordered its parts
    std::optional<LaufenderVerlauf> laufend = std::nullopt;
};

// The own entry a part's actions go on from in `verlauf` as found now, and the first action not yet
// there: after the running save's where it landed, so that its entry is found as that save left it.
std::size_t schon_im_verlauf(const IniArbeitskopie& verlauf, const BeiseiteGelegterVerlauf& gelegt,
                             int& eigene_nummer, QByteArray& gespeichert);

QString verlauf_beiseite_von(const QString& verlauf);  // the file beside the history at `verlauf`
// Appends `gelegt` there (lege_zum_ende_beiseite), numbered after every part kept, so what other windows
// set aside stays and comes before it.
QString lege_verlauf_beiseite(const QString& verlauf, BeiseiteGelegterVerlauf gelegt);
// The parts of `texte`, files kept beside, in the order they were made. What does not read as written
// (a damaged line, a part cut short by a full disk, garbage before the first) goes to `unlesbar`, from its
// start to the next part: the whole actions before it are taken in. A text an earlier save took in gives
// only that.
std::vector<BeiseiteGelegterVerlauf> lies_verlauf_beiseite(const std::vector<BeiseiteText>& texte,
                                                           QByteArray& unlesbar);
