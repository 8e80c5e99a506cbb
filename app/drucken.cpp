/*
 * Prints the shown calculation on a single page. The button handler calls drucke_berechnung, which
 * prompts, gets the printer canvas, puts the formula bitmap on a second canvas and opens document
 * and page around zeichne_berechnung. That function reads the form's texts and draws from top to
 * bottom, with Seitenmass turning percentages into device pixels. Font and pen are state of the
 * canvas, so each drawing step relies on what was set last.
 */
#include "app/drucken.h"

#include "app/form1_numarel.h"
#include "formula_core/formularzugriff.h"
#include "platform/wcanvas.h"

namespace {

// The line under the footer's place: this program's name; the page names no address.
const char* const fusszeile = "Erstellt mit Numarel 1.0 - die berechenbare Formelsammlung";

// Positions are shares in percent of the printable width or height, truncated toward zero.
class Seitenmass {
  public:
    Seitenmass(double breite, double hoehe) : b_(breite), h_(hoehe) {}
    // At a width of 4801, x(9.4) is 451.29 and becomes 451.
    int x(double prozent) const { return static_cast<int>(prozent * b_ / 100); }
    int y(double prozent) const { return static_cast<int>(prozent * h_ / 100); }
    WPoint punkt(double px, double py) const { return {x(px), y(py)}; }
    // Left, top, width and height, each truncated by itself.
    WRect rechteck(double links, double oben, double breite, double hoehe) const {
        // Width and height are converted before they are added, so the right edge can lie a pixel
        // short of the same share taken directly: at width 1030, left 15 and width 2.5 give 154 +
        // 25 = 179, while x(17.5) is 180.
        const int l = x(links), o = y(oben);
        return {l, o, l + x(breite), o + y(hoehe)};
    }
    // The size is a share of the page height, not the width: 2.5 on a height of 7000 gives 175.
    WFont schrift(const char* face, double prozent, int gewicht, bool symbol = false) const {
        return WFont(face, y(prozent), gewicht, false, false, false,
                     symbol ? WFont::symbol_zeichensatz : WFont::standard_zeichensatz);
    }
    double breite() const { return b_; }
    double hoehe() const { return h_; }

  private:
    double b_, h_;
};

struct Schriften {
    WFont titel, text, ueberschrift, symbol, fuss;
};

// One row: label at x 15, value at x 65, the Greek symbol over the label's two leading blanks.
void zeichne_zeile(WCanvas& seite, const Seitenmass& m, const Schriften& s, double y, double symbol_oben,
                   const WString& label, const WString& wert, const WString& symbol) {
    // Set anew for each row, because a row with a symbol leaves the symbol font selected.
    seite.SetFont(s.text);
    seite.DrawTextA(m.punkt(15, y), label, -1, nullptr, 0);
    seite.DrawTextA(m.punkt(65, y), wert, -1, nullptr, 0);
    if (!symbol.IsEmpty()) {
        seite.SetFont(s.symbol);
        // WDTNoPrefix keeps an ampersand as a character instead of an underline mark.
        seite.DrawTextA(m.rechteck(15, symbol_oben, 2.5, 2.8), symbol, -1, WDTNoPrefix, nullptr);
    }
}

// The picture centred across the page, one bitmap pixel 0.19 % of the width.
void zeichne_bild(WCanvas& seite, const Seitenmass& m, const WCanvas& bildflaeche, const WBitmap& bild) {
    // The scale comes from the width alone and serves both directions, which keeps the picture's
    // proportions. At width 5000 it is 9.5, so a 200 x 100 bitmap becomes 1900 x 950 and starts at
    // 2500 - 950 = 1550.
    const double s = 0.19 * m.breite() / 100;
    const int bw = bild.GetWidth(), bh = bild.GetHeight();
    if (bw == 0 || bh == 0)
        return;  // no picture: nothing in its place
    const int links = static_cast<int>(m.breite() / 2 - bw * s / 2);
    const int oben = m.y(20);
    const WRect ziel{links, oben, links + static_cast<int>(bw * s), oben + static_cast<int>(bh * s)};
    seite.DrawFromCanvas(ziel, WRect{0, 0, bw, bh}, bildflaeche, WSRCCopy, true);
}

}  // namespace

// Only draws: the caller must have started the document and page, and ends them afterwards.
void zeichne_berechnung(const Form1_Numarel& f, WCanvas& seite, double breite, double hoehe,
                        const WCanvas& bildflaeche, const WBitmap& bild) {
    const Seitenmass m(breite, hoehe);
    // The order must match the members of Schriften: titel, text, ueberschrift, symbol, fuss.
    const Schriften s{m.schrift("Verdana", 2.5, 400), m.schrift("Verdana", 1, 400),
                      m.schrift("Verdana", 1.2, 700), m.schrift("Symbol", 1.2, 400, true),
                      m.schrift("Verdana", 0.58, 400)};
    const auto linie = [&](double von, double bis, double y) {
        seite.DrawLine(m.punkt(von, y), m.punkt(bis, y));
    };

    seite.SetFont(s.titel);
    seite.DrawTextA(m.punkt(33, 2), "Numarel", -1, nullptr, 0);
    seite.SetFont(s.text);
    seite.DrawTextA(m.punkt(20, 8), "Die berechenbare Formelsammlung für Schule, Studium und Beruf", -1,
                    nullptr, 0);
    // This pen stays selected for the frame and all lines further down.
    seite.SetPen(WPen(WColor(6), 0, WPSSolid));
    linie(9.4, 96, 10.5);
    seite.DrawRectangle(m.rechteck(11, 16, 80, 20), false);
    seite.DrawTextA(m.punkt(11, 14), f.label_formelname->GetText(), -1, nullptr, 0);
    zeichne_bild(seite, m, bildflaeche, bild);

    seite.SetFont(s.ueberschrift);
    seite.DrawTextA(m.punkt(15, 39.5), "Parameter", -1, nullptr, 0);
    seite.SetFont(s.text);
    // Rows are 3 % apart, so row 1 lies at 43 and row 7 at 61, above the line at 67. With any
    // other count the heading stands without rows. The symbol starts 0.45 higher than its row's
    // text.
    if (f.zeilenzahl >= 1 && f.zeilenzahl <= 7) {
        for (int j = 1; j <= f.zeilenzahl; ++j)
            zeichne_zeile(seite, m, s, 43 + 3 * (j - 1), 42.55 + 3 * (j - 1), label_von(f, j)->GetText(),
                          box_von(f, j)->GetText(), overlay_von(f, j)->GetText());
    }
    linie(11, 91, 67);

    seite.SetFont(s.ueberschrift);
    seite.DrawTextA(m.punkt(15, 69.5), "Ergebnis", -1, nullptr, 0);
    // The result uses the row layout too, so its label and value line up with the parameters
    // above.
    zeichne_zeile(seite, m, s, 73, 72.55, f.label_ergebnis_2->GetText(), f.textb_ergebnis->GetText(),
                  f.label_symbol_ergebnis->GetText());
    linie(11, 91, 76);
    linie(11, 91, 76.4);

    seite.SetFont(s.ueberschrift);
    seite.DrawTextA(m.punkt(15, 79.4), "eigene Notizen", -1, nullptr, 0);
    linie(9.4, 96, 94.8);
    seite.SetFont(s.fuss);
    seite.DrawTextA(m.punkt(42.7, 98.02), fusszeile, -1, nullptr, 0);
}

void drucke_berechnung(Form1_Numarel& f) {
    WPrintDialog& dialog = *f.druckdialog;
    // The dialog belongs to the form and outlives one print, so the count is set back to 1 each
    // time.
    dialog.SetCopies(1);
    if (!dialog.Prompt(dialog.GetOwner(), "Berechnung drucken"))
        return;
    const WBitmap bild = f.pictb_1->GetBitmap();
    std::unique_ptr<WPrinterCanvas> drucker = dialog.GetPrinterCanvas();
    if (!drucker)
        return;
    // Declared after drucker and therefore destroyed before it, as it was created from that
    // canvas.
    WCanvas bildflaeche;
    bildflaeche.Create(*drucker, true);
    bildflaeche.SetBitmap(bild);
    // Width and height of this rectangle are the 100 % that all positions on the page refer to.
    const WRect groesse = drucker->GetSize();
    // A job or page that fails to start is not reported; the canvas then draws nothing.
    drucker->StartDocument("Berechnung", nullptr);
    drucker->StartPage(true);
    zeichne_berechnung(f, *drucker, groesse.GetWidth(), groesse.GetHeight(), bildflaeche, bild);
    drucker->EndPage();
    drucker->EndDocument();
    drucker->Clear();
}

bool Form1_Numarel::bei_klick_drucken(WObject*, WEventData*) {
    drucke_berechnung(*this);
    return false;
}
