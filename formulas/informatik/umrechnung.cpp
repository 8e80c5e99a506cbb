// Informatik: the six conversions of one whole number between decimal, hexadecimal and binary
// notation. They are no formula groups: each title runs one routine that sets up its single row and
// converts, with no option row, and its result is a text that no number formatting touches. The key
// filter of the box is chosen by the title lookup; two conversions set a shorter text limit.
#include "formulas/informatik/umrechnung.h"
#include "formula_core/gruppe.h"

namespace {

struct Umrechnungsart {
    const char* bildschluessel;
    const char* label_eingabe;
    const char* label_ergebnis;
    int textlaenge;  // 0: the limit the title lookup set stays
    Umgerechnet (*wandle)(std::string_view text);
};

// One run of a conversion. The conversion runs on an empty box too; the row check then leaves the
// result box alone.
void rechne_um(Formelbereich& f, const Umrechnungsart& u) {
    zeige_formelbild(f, 1, u.bildschluessel);
    if (zeilen_neu_von(f))
        richte_eingabezeilen_ein(f, 1);
    if (u.textlaenge != 0)
        setze_textlaenge(f, u.textlaenge);
    verberge_optionen(f);
    // The Greek letters of the previous group's option captions would stand beside a hidden row.
    setze_optionssymbole_zurueck(f);
    zeige_formelbereich(f);
    setze_label(f, 1, u.label_eingabe);
    setze_label(f, ergebniszeile, u.label_ergebnis);

    const Umgerechnet r = u.wandle(text_von(f, 1));
    if (r.ersatztext)
        setze_text(f, 1, *r.ersatztext);
    schliesse_umrechnung_ab(f, r.ergebnis);
}

constexpr const char* DEZIMAL_16 = "dezimal (0 bis 65535)";
constexpr const char* DEZIMAL_32 = "dezimal (-2147483648 bis 2147483647)";
constexpr const char* HEXADEZIMAL_16 = "hexadezimal (16 bit)";
constexpr const char* HEXADEZIMAL_32 = "hexadezimal (32 bit)";
constexpr const char* BINAER_16 = "binär (16 bit)";

}  // namespace

void formel_i_1_1(Formelbereich& f) {
    rechne_um(f, {"i_1_1", DEZIMAL_16, BINAER_16, 0, dezimal_zu_binaer});
}

void formel_i_1_2(Formelbereich& f) {
    rechne_um(f, {"i_1_2", HEXADEZIMAL_16, BINAER_16, 4, hexadezimal_zu_binaer});
}

void formel_i_1_3(Formelbereich& f) {
    rechne_um(f, {"i_1_3", DEZIMAL_32, HEXADEZIMAL_32, 0, dezimal_zu_hexadezimal});
}

void formel_i_1_4(Formelbereich& f) {
    rechne_um(f, {"i_1_4", HEXADEZIMAL_32, DEZIMAL_32, 8, hexadezimal_zu_dezimal});
}

void formel_i_1_5(Formelbereich& f) {
    rechne_um(f, {"i_1_5", BINAER_16, "dezimal", 0, binaer_zu_dezimal});
}

void formel_i_1_6(Formelbereich& f) {
    rechne_um(f, {"i_1_6", BINAER_16, HEXADEZIMAL_16, 0, binaer_zu_hexadezimal});
}

NUMAREL_GRUPPE(formel_i_1_1);
NUMAREL_GRUPPE(formel_i_1_2);
NUMAREL_GRUPPE(formel_i_1_3);
NUMAREL_GRUPPE(formel_i_1_4);
NUMAREL_GRUPPE(formel_i_1_5);
NUMAREL_GRUPPE(formel_i_1_6);
