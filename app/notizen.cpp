// The notes box and its file: loaded once at the set-up, saved once when the window goes.
// Failures are silent; a save replaces the file only when the whole new content is written.
#include <QFileInfo>

#include "app/form1_numarel.h"
#include "app/kern/globale_texte.h"

void Form1_Numarel::lade_notizen() {
    if (!rtb_notizen)
        return;
    const WFilePath datei("notizen.txt");
    // A missing file is the first start; any other failure means notes the box does not hold,
    // which the save at the end must not replace with the empty box.
    notizen_unlesbar = !rtb_notizen->Load(datei, false) && QFileInfo::exists(datei.qt());
}

void Form1_Numarel::speichere_notizen() {
    if (rtb_notizen && !notizen_unlesbar)
        rtb_notizen->Save(WFilePath(globale_texte(text::notizdatei)), false);
}
