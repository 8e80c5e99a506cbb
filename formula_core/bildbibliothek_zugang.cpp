// The formula pictures come from the three picture libraries of the form.
#include "formula_core/eingabezeilen.h"
#include "platform/kern/wstring.h"
#include "platform/wbitmap.h"

// The form holds no picture library objects yet: every key shows the empty picture.
WBitmap formelbild_aus_bibliothek(Form1_Numarel&, int, const WString&) {
    return WBitmap();
}
