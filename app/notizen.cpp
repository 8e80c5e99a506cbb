// The notes box and its file: loaded once at the set-up, saved once when the window goes.
// Failures are silent; a save replaces the file only when the whole new content is written.
#include "app/form1_numarel.h"
#include "app/kern/globale_texte.h"

void Form1_Numarel::lade_notizen() {
    if (rtb_notizen)
        rtb_notizen->Load(WFilePath("notizen.txt"), false);
}

void Form1_Numarel::speichere_notizen() {
    if (rtb_notizen)
        rtb_notizen->Save(WFilePath(globale_texte(text::notizdatei)), false);
}
