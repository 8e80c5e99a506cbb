// The formula pictures come from the three picture libraries.
#include "formula_core/eingabezeilen.h"
#include "piclib/dll_nm.h"
#include "piclib/dll_nm_b.h"
#include "piclib/dll_nm_e.h"
#include "platform/kern/wstring.h"
#include "platform/wbitmap.h"

WBitmap formelbild_aus_bibliothek(Form1_Numarel&, int bildtyp, const WString& schluessel) {
    // One object of each library for the program's life; the form holds no library members.
    static dll_nm bibliothek_1;
    static dll_nm_e bibliothek_2;
    static dll_nm_b bibliothek_3;
    switch (bildtyp) {
        case 1:
            return bibliothek_1.setze_formel(schluessel);
        case 2:
            return bibliothek_2.setze_formel(schluessel);
        case 3:
            return bibliothek_3.setze_formel(schluessel);
        default:
            return WBitmap();
    }
}
