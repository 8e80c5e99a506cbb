// The notes box and its file: loaded once at the set-up, saved once when the window goes.
// Failures are silent; a save replaces the file only when the whole new content is written, and
// only when the box holds something else than it loaded, so a file another editor wrote keeps
// what the box cannot show (pictures, tables, its code page) until the user edits the notes.
#include <QCryptographicHash>
#include <QFileInfo>

#include "app/form1_numarel.h"
#include "app/kern/globale_texte.h"
#include "platform/kern/ganze_datei.h"
#include "platform/kern/speichersperre.h"

namespace {
QByteArray fingerabdruck(const WRichTextBox& box) {
    return QCryptographicHash::hash(box.GetContent(false), QCryptographicHash::Sha256);
}
}  // namespace

void Form1_Numarel::lade_notizen() {
    if (!rtb_notizen)
        return;
    const WFilePath datei("notizen.txt");
    // A missing file is the first start; any other failure means notes the box does not hold,
    // which the save at the end must not replace. Notes that no save could replace (the file or
    // its folder read-only) are shown as they are. The box then takes no typing, and looks so,
    // since nothing typed there could be kept.
    const bool geladen = rtb_notizen->Load(datei, false);
    notizen_nur_lesen = (!geladen && QFileInfo::exists(datei.qt())) || !ist_ersetzbar(datei.qt());
    if (notizen_nur_lesen) {
        rtb_notizen->SetReadOnly(true);
        rtb_notizen->SetBackColor(WColor(10));
        return;
    }
    notizen_beim_laden = fingerabdruck(*rtb_notizen);
}

void Form1_Numarel::speichere_notizen() {
    if (!rtb_notizen || notizen_nur_lesen)
        return;
    const WFilePath datei(globale_texte(text::notizdatei));
    // Another window's save of the notes never falls between this one's look at the file and its
    // rename.
    const Speichersperre sperre(datei.qt());
    const bool unveraendert =
        !rtb_notizen->GetModified() || fingerabdruck(*rtb_notizen) == notizen_beim_laden;
    if (unveraendert && QFileInfo::exists(datei.qt()))
        return;
    // Through the program's own store rather than the box's Save: the layer links a private copy
    // of it, so this way every save of the program's files goes through one ersetze_datei, the one
    // that a test can make fail at any step.
    ersetze_datei(datei.qt(), rtb_notizen->GetContent(false));
}
