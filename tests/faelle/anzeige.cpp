/*
 * Answers one display check by reading the form's widgets and returning what they show as text,
 * which the caller compares with the expected text. angezeigt picks the branch by the check's key;
 * picture checks go on to gezeigtes_bild, which looks the requested key up in the table from
 * alle_schluessel. A state that contradicts the check comes back as a bracketed note rather than
 * an error, so it shows up in the comparison.
 */
#include "tests/faelle/anzeige.h"

#include <QFile>
#include <QTextStream>
#include <vector>

#include "app/bedienung/anzeige_lesen.h"
#include "app/form1_numarel.h"
#include "formula_core/anbindung.h"
#include "formula_core/formularzugriff.h"
#include "formula_core/schritte.h"
#include "resources/programm_symbole.h"

namespace {

std::string ja_nein(bool wert) {
    return wert ? "ja" : "nein";
}

}  // namespace

const std::vector<Schluesselzeile>& alle_schluessel() {
    // Filled on the first call and kept for the rest of the run. If the file cannot be opened the
    // empty list is kept too, and every requested picture key then counts as unknown.
    static const std::vector<Schluesselzeile> zeilen = [] {
        std::vector<Schluesselzeile> gelesen;
        QFile datei(NUMAREL_SCHLUESSELTABELLE);
        if (!datei.open(QIODevice::ReadOnly))
            return gelesen;
        QTextStream strom(&datei);
        while (!strom.atEnd()) {
            const QStringList spalten = strom.readLine().split('\t');
            if (spalten.size() < 3 || spalten[0].startsWith('#'))
                continue;
            // The library number is the last character of the first column; anything but a digit
            // converts to 0 and the range check below drops the line.
            const int bibliothek = spalten[0].right(1).toInt();
            if (bibliothek >= 1 && bibliothek <= 3)
                gelesen.push_back({bibliothek, spalten[2]});
        }
        return gelesen;
    }();
    return zeilen;
}

namespace {

// The key the routine last asked for, when the bitmap shown is that key's: several keys can share a
// bitmap, so the bitmap alone does not name its key.
std::string gezeigtes_bild(Form1_Numarel& f, const QString verlangt) {
    const QImage gezeigt = f.pictb_1->GetBitmap().qt();
    if (!f.pictb_1->GetVisible() || gezeigt.isNull())
        return "[no picture]";
    if (verlangt.isEmpty())
        return "[a picture no routine asked for]";
    // The first table line with the key decides: its picture is fetched and compared by content
    // with the one shown, and later lines with the same key are not tried.
    for (const Schluesselzeile& z : alle_schluessel())
        if (z.schluessel == verlangt)
            return formelbild_aus_bibliothek(f, z.bibliothek, z.schluessel).qt() == gezeigt
                       ? verlangt.toStdString()
                       : "[not the picture of " + verlangt.toStdString() + "]";
    return "[a picture of the unknown key " + verlangt.toStdString() + "]";
}

// A null `zustand` means the row is as the check expects, and the text is returned bare.
std::string mit_zustand(const QString& text, const char* zustand) {
    return text.toStdString() + (zustand ? std::string(" [") + zustand + "]" : "");
}

}  // namespace

std::string angezeigt(Form1_Numarel& f, const Pruefung& p, const QString& verlangtes_bild) {
    const int n = p.zeile;
    if (p.was == "bild")
        return gezeigtes_bild(f, verlangtes_bild);
    if (p.was == "zeile" || p.was == "ergebnis" || p.was == "hinweis") {
        // The key "ergebnis" carries no row number, so p.zeile is 0 there and the result row has
        // to be put in its place.
        const int zeile = p.was == "ergebnis" ? ergebniszeile : n;
        if (!label_von(f, zeile)->GetVisible())
            return "[hidden]";
        // The box decides the note: a hint must have none, the other two kinds must have one. A
        // label "x" checked as a row but lacking its box reads "x [no box]".
        const bool mit_box = box_von(f, zeile)->GetVisible();
        const char* zustand = nullptr;
        if (p.was == "hinweis" && mit_box)
            zustand = "with a box";
        if (p.was != "hinweis" && !mit_box)
            zustand = "no box";
        return mit_zustand(zeilenlabel(f, zeile), zustand);
    }
    if (p.was == "fest") {
        WTextBox* box = box_von(f, n);
        if (!box->GetVisible())
            return "[hidden]";
        return mit_zustand(box->GetText().qt(), box->GetReadOnly() ? nullptr : "not read-only");
    }
    if (p.was == "gesperrt")
        return ja_nein(box_von(f, n)->GetReadOnly());
    if (p.was == "option") {
        if (!optionsknopf_von(f, n)->GetVisible())
            return "[hidden]";
        return optionstext(f, n).toStdString();
    }
    if (p.was == "optionen" || p.was == "zeilen") {
        const bool optionen = p.was == "optionen";
        // Counts visible widgets, not the highest number in use, so a gap in the rows lowers the
        // count. For rows the box is asked, hence a hint row with only a label does not count.
        int gezeigt = 0;
        for (int i = 1; i <= (optionen ? anzahl_optionen : anzahl_parameterzeilen); ++i)
            gezeigt +=
                (optionen ? optionsknopf_von(f, i)->GetVisible() : box_von(f, i)->GetVisible()) ? 1 : 0;
        return std::to_string(gezeigt);
    }
    if (p.was == "icon") {
        if (!icon_von(f, n)->GetVisible())
            return "[hidden]";
        const QImage gezeigt = icon_von(f, n)->GetIcon().qt();
        // The icon carries no number of its own here, so its image is compared with each known
        // symbol and the first equal one gives the number.
        for (int nummer : {icon_gegeben, icon_fehlt, icon_leer})
            if (gezeigt == programm_symbol(nummer).qt())
                return std::to_string(nummer);
        return "[another picture]";
    }
    if (p.was == "vorzeichen")
        return ja_nein(f.optb_vorzeichen_plus->GetVisible());
    // Every key that lies_pruefung accepts has a branch above; this text answers a Pruefung filled
    // in some other way.
    return "[unknown check]";
}
