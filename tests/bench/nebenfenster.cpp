// How long a menu command takes until its secondary window shows (made from its template,
// filled, coloured, shown) and until it is gone again; and the layout of one printed page on a
// canvas that draws nothing, then the same page written as a PDF file.
#include "tests/bench/mit_hauptfenster.h"

#include <QApplication>
#include <cstdio>

#include "app/drucken.h"
#include "app/form1_numarel.h"
#include "platform/wcanvas.h"

namespace {

void leere_warteschlange() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void oeffne_und_schliesse(benchmark::State& state, WMenuItem* Form1_Numarel::*befehl, Nebenfenster* fenster) {
    for (auto _ : state) {
        (hauptfenster->*befehl)->Click();
        fenster->Close();
        leere_warteschlange();
    }
}

void optionen(benchmark::State& s) {
    oeffne_und_schliesse(s, &Form1_Numarel::menue_optionen, hauptfenster->fenster_optionen);
}
void hilfe(benchmark::State& s) {
    oeffne_und_schliesse(s, &Form1_Numarel::menue_hilfe, hauptfenster->fenster_hilfe);
}
void info(benchmark::State& s) {
    oeffne_und_schliesse(s, &Form1_Numarel::menue_info, hauptfenster->fenster_info);
}
void legende(benchmark::State& s) {  // fills and sorts 77 rows each time
    oeffne_und_schliesse(s, &Form1_Numarel::menue_legende, hauptfenster->fenster_legende);
}
BENCHMARK(optionen)->Unit(benchmark::kMillisecond);
BENCHMARK(hilfe)->Unit(benchmark::kMillisecond);
BENCHMARK(info)->Unit(benchmark::kMillisecond);
BENCHMARK(legende)->Unit(benchmark::kMillisecond);

// A canvas of 4800 x 6800 pixels that draws nothing: the layout alone.
class LeereSeite : public WCanvas {
  public:
    WRect GetSize() const override { return {0, 0, 4800, 6800}; }
};

void seitenlayout(benchmark::State& state) {
    Form1_Numarel& f = *hauptfenster;
    f.zeilenzahl = 7;
    LeereSeite seite;
    WCanvas bildflaeche;
    const WBitmap bild;
    for (auto _ : state) zeichne_berechnung(f, seite, 4800, 6800, bildflaeche, bild);
}
BENCHMARK(seitenlayout)->Unit(benchmark::kMicrosecond);

void pdf_seite(benchmark::State& state) {
    Form1_Numarel& f = *hauptfenster;
    f.zeilenzahl = 7;
    const QString pdf = QDir::current().filePath("seite.pdf");
    WPrintDialog::SetTestHook(
        [&pdf](const WPrintDialog&, const WString&) { return WPrinterCanvas::PdfDatei(pdf); });
    for (auto _ : state) drucke_berechnung(f);
    WPrintDialog::SetTestHook({});
}
BENCHMARK(pdf_seite)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const int ergebnis = laufe_mit_hauptfenster(argc, argv);
    std::printf("goal: none set for these figures (no verdict)\n");
    return ergebnis;
}
