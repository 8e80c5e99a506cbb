// The formula pictures come from the three picture-library objects the main form holds for its life.
#include "app/form1_numarel.h"
#include "formula_core/eingabezeilen.h"
#include "platform/kern/wstring.h"
#include "platform/wbitmap.h"

WBitmap formelbild_aus_bibliothek(Form1_Numarel& f, int bildtyp, const WString& schluessel) {
    switch (bildtyp) {
        case 1:
            return f.bildbibliothek_1.setze_formel(schluessel);
        case 2:
            return f.bildbibliothek_2.setze_formel(schluessel);
        case 3:
            return f.bildbibliothek_3.setze_formel(schluessel);
        default:
            return WBitmap();
    }
}
