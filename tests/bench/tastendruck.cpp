// The time of one keystroke in a parameter box, from the key event to the shown result: the key
// filter, the change handler (twice: change and key-up), the formula with its settings read, and
// the history write; and the history's share of keys and choices. Pauses off, as in the widget
// tests.
#include "tests/bench/mit_hauptfenster.h"
#include "tests/bench/wie_ein_nutzer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "app/form1_numarel.h"
#include "catalogue/rechenverlauf.h"
#include "catalogue/waehle_formel.h"
#include "formula_core/formularzugriff.h"
#include "platform/kern/ganze_datei.h"
#include "platform/wpause.h"

namespace {

// One key as the keyboard delivers it: press, then release.
void taste(QWidget* ziel, int key, const QString& zeichen) {
    QKeyEvent druecken(QEvent::KeyPress, key, Qt::NoModifier, zeichen);
    QApplication::sendEvent(ziel, &druecken);
    QKeyEvent loslassen(QEvent::KeyRelease, key, Qt::NoModifier, zeichen);
    QApplication::sendEvent(ziel, &loslassen);
}

constexpr const char* TITEL = "Mechanik - Kraft - Gewichtskraft";
constexpr const char* ANDERER_TITEL = "Mechanik - Kraft - Reibungskraft";

// The state a list choice sets for the title, then its first run.
void waehle(Form1_Numarel& f, const char* titel = TITEL) {
    f.eingabeart = 4;
    f.aktuelle_option = 1;
    f.fachgebiet = 2;
    f.zeilen_neu = f.optionen_neu = f.bild_neu = true;
    f.aktueller_titel = titel;
    beginne_verlaufseintrag(f);
    waehle_formel(f, f.fachgebiet, f.aktueller_titel);
}

void tippe_abwechselnd(benchmark::State& state, Form1_Numarel& f) {
    f.textb_parameter_1->SetText("2,");
    QWidget* box = f.textb_parameter_1->qt_widget();
    // Each iteration is one keystroke: a digit after "2,", then the backspace that takes it again.
    bool ziffer = true;
    for (auto _ : state) {
        if (ziffer) {
            taste(box, Qt::Key_5, "5");
        } else {
            taste(box, Qt::Key_Backspace, "\b");
        }
        ziffer = !ziffer;
    }
    state.SetLabel(f.textb_ergebnis->GetText().IsEmpty() ? "no result" : "result shown");
}

void tastendruck(benchmark::State& state) {
    Form1_Numarel& f = *hauptfenster;
    waehle(f);
    tippe_abwechselnd(state, f);
}
BENCHMARK(tastendruck)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

// The same with history recording off (as while browsing it): the part that is not file writing.
void tastendruck_ohne_verlauf(benchmark::State& state) {
    Form1_Numarel& f = *hauptfenster;
    waehle(f);
    f.verlauf_aktiv = false;
    tippe_abwechselnd(state, f);
    f.verlauf_aktiv = true;
}
BENCHMARK(tastendruck_ohne_verlauf)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

// The history's share, printed as ratios to references measured in the same run, sample beside
// sample and in turns first and second: one durable whole-file save of a file of the history's
// size, and the same action with a folder in the history's place (so it neither reads nor writes
// it) plus that save. A keystroke, a title choice and an option click each, with no history, a
// full one (20 entries) and one grown by hand to 3,000 entries.

QByteArray eintraege(int anzahl) {
    QByteArray bytes;
    for (int n = 1; n <= anzahl; ++n)
        bytes += (n > 1 ? "\r\n[" : "[") + QByteArray::number(n) +
                 "]\r\nParameter2=9,806650\r\nParameter1=12,5\r\nOButton=1\r\n"
                 "Name=Mechanik - Kraft - Gewichtskraft\r\nGruppe=2\r\n";
    return bytes;
}

void lege_verlauf_an(int anzahl) {
    QFile::remove("nmrl_log.log");
    if (anzahl == 0)
        return;
    QFile datei("nmrl_log.log");
    if (datei.open(QIODevice::WriteOnly))
        datei.write(eintraege(anzahl));
}

// Wall-clock and CPU time of the thread, in milliseconds; the CPU time leaves out the waits for
// the disk, which vary most on a busy machine.
struct Dauer {
    double wand = 0;
    double cpu = 0;
};

double cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

Dauer miss_einmal(const std::function<void()>& was) {
    QElapsedTimer uhr;
    const double cpu = cpu_ms();
    uhr.start();
    was();
    return {static_cast<double>(uhr.nsecsElapsed()) / 1e6, cpu_ms() - cpu};
}

// The action with a folder in the history's place; the history is put back afterwards.
void ohne_verlauf(const std::function<void()>& aktion, Dauer& gemessen) {
    const bool da = QFile::rename("nmrl_log.log", "beiseite.log");
    QDir().mkdir("nmrl_log.log");
    gemessen = miss_einmal(aktion);
    QDir().rmdir("nmrl_log.log");
    if (da)
        QFile::rename("beiseite.log", "nmrl_log.log");
}

double anteil(std::vector<double> werte, double p) {
    std::sort(werte.begin(), werte.end());
    return werte[static_cast<std::size_t>(p * static_cast<double>(werte.size() - 1))];
}

struct Messreihe {
    std::vector<double> aktion, speichern, zur_speicherung, zur_aktion_ohne, cpu_zur_aktion_ohne;
};

// Each sample: `vorher` untimed, then the action, the action without the history and the save of
// the same size, the action first in one sample and last in the next.
Messreihe miss(int proben, const std::function<void()>& vorher, const std::function<void()>& aktion) {
    Messreihe reihe;
    for (int i = 0; i < proben; ++i) {
        vorher();
        Dauer t_aktion, t_ohne, t_speichern;
        const auto referenzen = [&] {
            const QByteArray gleich_gross(static_cast<int>(QFileInfo("nmrl_log.log").size()), 'x');
            ohne_verlauf(aktion, t_ohne);
            t_speichern = miss_einmal([&] { ersetze_datei("referenz.log", gleich_gross); });
        };
        if (i % 2 == 0) {
            t_aktion = miss_einmal(aktion);
            referenzen();
        } else {
            referenzen();
            vorher();
            t_aktion = miss_einmal(aktion);
        }
        reihe.aktion.push_back(t_aktion.wand);
        reihe.speichern.push_back(t_speichern.wand);
        reihe.zur_speicherung.push_back(t_aktion.wand / t_speichern.wand);
        reihe.zur_aktion_ohne.push_back(t_aktion.wand / (t_ohne.wand + t_speichern.wand));
        reihe.cpu_zur_aktion_ohne.push_back(t_aktion.cpu / (t_ohne.cpu + t_speichern.cpu));
    }
    return reihe;
}

// A keystroke with 3,000 entries beside one with 20, sample by sample: two history files, each
// with its newest entry open, take the history's place in turn.
std::string grosser_zu_vollem_verlauf(Form1_Numarel& f) {
    for (const auto& [anzahl, name] : {std::pair{20, "zwanzig.log"}, std::pair{3000, "dreitausend.log"}}) {
        lege_verlauf_an(anzahl);
        waehle(f);
        QFile::rename("nmrl_log.log", name);
    }
    QWidget* box = f.textb_parameter_1->qt_widget();
    // The same key into the same text for both, a 5 and a 6 in turn, so that each key changes its file.
    const auto tippe_in = [&](const char* name, bool fuenf) {
        QFile::rename(name, "nmrl_log.log");
        f.textb_parameter_1->SetText("2,");
        const Dauer d = miss_einmal([&] { taste(box, fuenf ? Qt::Key_5 : Qt::Key_6, fuenf ? "5" : "6"); });
        QFile::rename("nmrl_log.log", name);
        return d;
    };
    std::vector<double> wand, cpu;
    for (int i = 0; i < 60; ++i) {
        const bool fuenf = i % 2 == 0;
        const Dauer zwanzig = tippe_in("zwanzig.log", fuenf);
        const Dauer dreitausend = tippe_in("dreitausend.log", fuenf);
        wand.push_back(dreitausend.wand / zwanzig.wand);
        cpu.push_back(dreitausend.cpu / zwanzig.cpu);
    }
    QFile::remove("zwanzig.log");
    QFile::remove("dreitausend.log");
    char text[120];
    std::snprintf(text, sizeof text, "median %.2f, p90 %.2f (CPU: median %.2f)", anteil(wand, 0.5),
                  anteil(wand, 0.9), anteil(cpu, 0.5));
    return text;
}

void verlauf_im_verhaeltnis(benchmark::State& state) {
    Form1_Numarel& f = *hauptfenster;
    constexpr int proben = 60;
    std::printf(
        "\nRatios per sample, their median and 90th percentile; \"save\": one durable save of a file of\n"
        "the history's size; \"w/o\": the same action with a folder in the history's place.\n");
    std::printf("%-13s %-13s %9s %9s %9s %17s %26s %12s\n", "history", "action", "median ms", "p90 ms",
                "save ms", "/ save: med p90", "/ (w/o + save): med p90", "CPU: med");
    for (auto _ : state) {
        for (const int anzahl : {0, 20, 3000}) {
            QWidget* box = f.textb_parameter_1->qt_widget();
            bool ziffer = true;
            const auto taste_ = [&] {
                if (ziffer)
                    taste(box, Qt::Key_5, "5");
                else
                    taste(box, Qt::Key_Backspace, "\b");
                ziffer = !ziffer;
            };
            // Two titles and two options in turn, so that every choice changes the file.
            bool wahl = false;
            int option = 1;
            const auto klick = [&] {
                option = 3 - option;
                if (auto* knopf = qobject_cast<QAbstractButton*>(optionsknopf_von(f, option)->qt_widget()))
                    knopf->click();
            };
            // Without a history every sample starts from none; the others stay at their size, as a
            // choice drops one entry for the one it adds.
            const auto frisch = [&] {
                if (anzahl == 0)
                    lege_verlauf_an(0);
            };
            lege_verlauf_an(anzahl);
            waehle(f);
            f.textb_parameter_1->SetText("2,");
            const std::pair<const char*, Messreihe> reihen[] = {
                {"keystroke", miss(
                                  proben, [] {}, taste_)},
                {"title choice",
                 miss(proben, frisch, [&] { waehle(f, (wahl = !wahl) ? TITEL : ANDERER_TITEL); })},
                {"option click", miss(proben, frisch, klick)},
            };
            for (const auto& [was, r] : reihen) {
                std::printf("%-13s %-13s %9.3f %9.3f %9.3f %8.2f %8.2f %17.2f %8.2f %12.2f\n",
                            (std::to_string(anzahl) + " entries").c_str(), was, anteil(r.aktion, 0.5),
                            anteil(r.aktion, 0.9), anteil(r.speichern, 0.5), anteil(r.zur_speicherung, 0.5),
                            anteil(r.zur_speicherung, 0.9), anteil(r.zur_aktion_ohne, 0.5),
                            anteil(r.zur_aktion_ohne, 0.9), anteil(r.cpu_zur_aktion_ohne, 0.5));
                state.counters[std::to_string(anzahl) + " " + was] = anteil(r.zur_speicherung, 0.5);
            }
        }
        std::printf("keystroke with 3000 entries / with 20 entries: %s\n",
                    grosser_zu_vollem_verlauf(f).c_str());
    }
    std::printf(
        "targets: keystroke <= 1.2 x the reference (median), choice with 20 entries <= 2 x, keystroke "
        "with 3000 <= 3 x with 20\n\n");
    QFile::remove("nmrl_log.log");
    QFile::remove("referenz.log");
}
BENCHMARK(verlauf_im_verhaeltnis)->Unit(benchmark::kMillisecond)->Iterations(1);

// A keystroke, a title choice and an option click as the window receives them (see
// wie_ein_nutzer.h), with the deliberate pauses on as a user has them and off, each sample beside
// the references R1, a key into a bare line edit with its repaint, and R2, R1 plus one durable save
// of a file of the history's size (the one save that a key or a choice makes), in turns first and
// second. Printed: wall time against the pauses asked for, CPU time, paint events and painted
// pixels, and the ratios to R2.
//
// A durable save that follows one of another file right away takes longer (here about 0.4 ms):
// the action's save after R2's, or R2's after the action's. So each ratio is taken over two
// samples in both orders, the actions' sum over the references' sum; a ratio per sample would
// put the two orders into two clusters, and their median between them. The ratios of each order
// alone are printed below the table.

struct Nutzerprobe {
    double wand = 0, cpu = 0, mpx = 0;
    long long malereignisse = 0, pausen_ms = 0;
};

Nutzerprobe miss_mit_malen(const Malzaehler& zaehler, const std::function<void()>& was) {
    const long long ereignisse = zaehler.ereignisse;
    const double pixel = zaehler.pixel;
    const long long pausen = WPausedMillisecondsTotal();
    const Dauer d = miss_einmal(was);
    return {d.wand, d.cpu, (zaehler.pixel - pixel) / 1e6, zaehler.ereignisse - ereignisse,
            WPausedMillisecondsTotal() - pausen};
}

struct Nutzerreihe {
    std::vector<double> wand, cpu, mpx, malereignisse, zu_r2, cpu_zu_r2, r1, r1_malereignisse, r2, r2_cpu;
    std::vector<double> zu_r2_aktion_zuerst, zu_r2_referenz_zuerst;
    long long pausen_ms = 0;
};

// One action of the main window: `vorher` prepares it untimed (the window active, the focus where
// the user left it), then `aktion` is timed.
struct Nutzeraktion {
    const char* name;
    std::function<void()> vorher;
    std::function<void()> aktion;
};

Nutzerreihe miss_wie_ein_nutzer(int proben, const Malzaehler& zaehler, const Nutzeraktion& was,
                                const std::function<void()>& referenz_vorher,
                                const std::function<void()>& referenz, bool mit_referenz) {
    Nutzerreihe reihe;
    for (int i = 0; i < proben; ++i) {
        Nutzerprobe t_aktion, t_r1;
        Dauer t_speichern;
        const auto referenzen = [&] {
            const QByteArray gleich_gross(static_cast<int>(QFileInfo("nmrl_log.log").size()), 'x');
            referenz_vorher();
            t_r1 = miss_mit_malen(zaehler, referenz);
            t_speichern = miss_einmal([&] { ersetze_datei("referenz.log", gleich_gross); });
        };
        const auto aktion = [&] {
            was.vorher();
            t_aktion = miss_mit_malen(zaehler, was.aktion);
        };
        if (mit_referenz && i % 2 == 1)
            referenzen();
        aktion();
        if (mit_referenz && i % 2 == 0)
            referenzen();
        reihe.wand.push_back(t_aktion.wand);
        reihe.cpu.push_back(t_aktion.cpu);
        reihe.mpx.push_back(t_aktion.mpx);
        reihe.malereignisse.push_back(static_cast<double>(t_aktion.malereignisse));
        reihe.pausen_ms = t_aktion.pausen_ms;
        if (mit_referenz) {
            reihe.r1.push_back(t_r1.wand);
            reihe.r1_malereignisse.push_back(static_cast<double>(t_r1.malereignisse));
            reihe.r2.push_back(t_r1.wand + t_speichern.wand);
            reihe.r2_cpu.push_back(t_r1.cpu + t_speichern.cpu);
            (i % 2 == 0 ? reihe.zu_r2_aktion_zuerst : reihe.zu_r2_referenz_zuerst)
                .push_back(t_aktion.wand / reihe.r2.back());
        }
    }
    for (std::size_t i = 1; i < reihe.r2.size(); i += 2) {
        reihe.zu_r2.push_back((reihe.wand[i - 1] + reihe.wand[i]) / (reihe.r2[i - 1] + reihe.r2[i]));
        reihe.cpu_zu_r2.push_back((reihe.cpu[i - 1] + reihe.cpu[i]) /
                                  (reihe.r2_cpu[i - 1] + reihe.r2_cpu[i]));
    }
    return reihe;
}

// The row of `titel` in the list, -1 when it has none.
int zeile_mit(WListBox* liste, const char* titel) {
    for (int i = 0; i < liste->GetCount(); ++i)
        if (liste->GetText(i) == titel)
            return i;
    return -1;
}

void wie_ein_nutzer_gemessen(benchmark::State& state) {
    using namespace wie_ein_nutzer;
    Form1_Numarel& f = *hauptfenster;
    Malzaehler zaehler;
    constexpr int proben_ohne_pausen = 200;
    constexpr int proben_mit_pausen = 12;

    QLineEdit nackt;
    nackt.resize(200, 24);
    nackt.show();
    QWidget* box = f.textb_parameter_1->qt_widget();

    // The Physik list shown by its button; the first title at its top, the next row the second.
    lege_verlauf_an(20);
    klick(f.cb_physik->qt_widget(), QPoint(f.cb_physik->qt_widget()->width() / 2, 5));
    const int erste = zeile_mit(f.lb_physik, TITEL);
    f.lb_physik->SetTopIndex(erste);
    auto* liste = qobject_cast<QListWidget*>(f.lb_physik->qt_widget());
    const auto mitte_der_zeile = [&](int zeile) {
        return liste->visualItemRect(liste->item(zeile)).center();
    };
    bool wahl = false;
    const auto waehle_titel = [&] {
        doppelklick(liste->viewport(), mitte_der_zeile(erste + ((wahl = !wahl) ? 0 : 1)));
    };
    // After a choice the focus is in the first box and the user types there: each key a digit
    // after "2,", then the backspace that takes it again.
    const auto im_ersten_feld = [&] {
        if (!aktiviere(box))
            std::printf("warning: the first box did not get the focus\n");
    };
    bool ziffer = false;
    const auto tippe = [&] { druecke_taste(box, (ziffer = !ziffer) ? Qt::Key_5 : Qt::Key_Backspace); };
    // Options 1 and 2 in turn, each clicked on its round mark.
    int option = 1;
    const auto klicke_option = [&] {
        option = 3 - option;
        QWidget* knopf = optionsknopf_von(f, option)->qt_widget();
        klick(knopf, QPoint(6, knopf->height() / 2));
    };

    waehle_titel();
    if (f.aktueller_titel != TITEL || !f.optb_fumstellen_2->GetVisible())
        std::printf("warning: the double click did not choose \"%s\" with two options\n", TITEL);
    f.textb_parameter_1->SetText("2,");

    const Nutzeraktion aktionen[] = {
        {"keystroke", im_ersten_feld, tippe},
        {"title choice", im_ersten_feld, waehle_titel},
        {"option click", im_ersten_feld, klicke_option},
    };
    bool r1_ziffer = false;
    const auto r1_vorher = [&] { aktiviere(&nackt); };
    const auto r1 = [&] { druecke_taste(&nackt, (r1_ziffer = !r1_ziffer) ? Qt::Key_5 : Qt::Key_Backspace); };

    std::printf(
        "\nAs the window receives them (press, double click, release, focus, repaint); medians of %d\n"
        "samples with the pauses off, %d with them on. R1: a key into a bare line edit with its repaint;\n"
        "R2: R1 plus one durable save of a file of the history's size (20 entries). \"/ R2\": over two\n"
        "samples in both orders, the actions' time over the references'.\n",
        proben_ohne_pausen, proben_mit_pausen);
    std::printf("%-13s | %8s %8s %7s %7s %7s %7s | %8s %8s %7s %7s %7s %6s %6s %6s\n", "", "pauses", "on: ms",
                "x asked", "CPU ms", "paints", "Mpx", "off: ms", "p90 ms", "CPU ms", "paints", "Mpx", "/ R2",
                "p90", "CPU");
    std::string reihenfolgen;
    const auto zahl = [](double wert) {
        char text[16];
        std::snprintf(text, sizeof text, "%.2f", wert);
        return std::string(text);
    };
    for (auto _ : state) {
        Nutzerreihe r1_gesamt;
        for (const Nutzeraktion& was : aktionen) {
            WSetPausesOffForTests(false);
            const Nutzerreihe an = miss_wie_ein_nutzer(proben_mit_pausen, zaehler, was, r1_vorher, r1, false);
            WSetPausesOffForTests(true);
            const Nutzerreihe aus =
                miss_wie_ein_nutzer(proben_ohne_pausen, zaehler, was, r1_vorher, r1, true);
            const double asked = static_cast<double>(an.pausen_ms);
            std::printf(
                "%-13s | %8lld %8.1f %7.2f %7.1f %7.0f %7.2f | %8.2f %8.2f %7.2f %7.0f %7.2f %6.2f %6.2f "
                "%6.2f\n",
                was.name, an.pausen_ms, anteil(an.wand, 0.5), asked > 0 ? anteil(an.wand, 0.5) / asked : 0.0,
                anteil(an.cpu, 0.5), anteil(an.malereignisse, 0.5), anteil(an.mpx, 0.5),
                anteil(aus.wand, 0.5), anteil(aus.wand, 0.9), anteil(aus.cpu, 0.5),
                anteil(aus.malereignisse, 0.5), anteil(aus.mpx, 0.5), anteil(aus.zu_r2, 0.5),
                anteil(aus.zu_r2, 0.9), anteil(aus.cpu_zu_r2, 0.5));
            state.counters[std::string(was.name) + " / R2"] = anteil(aus.zu_r2, 0.5);
            reihenfolgen += std::string(was.name) + ": " + zahl(anteil(aus.zu_r2_aktion_zuerst, 0.5)) +
                            " and " + zahl(anteil(aus.zu_r2_referenz_zuerst, 0.5)) + "; ";
            for (std::size_t i = 0; i < aus.r1.size(); ++i) {
                r1_gesamt.r1.push_back(aus.r1[i]);
                r1_gesamt.r1_malereignisse.push_back(aus.r1_malereignisse[i]);
                r1_gesamt.r2.push_back(aus.r2[i]);
            }
        }
        std::printf("R1 %.3f ms with %.0f paint events, R2 %.3f ms (medians over all samples)\n",
                    anteil(r1_gesamt.r1, 0.5), anteil(r1_gesamt.r1_malereignisse, 0.5),
                    anteil(r1_gesamt.r2, 0.5));
        std::printf("/ R2 per sample, action first and reference first (medians): %s\n",
                    reihenfolgen.c_str());
    }
    std::printf(
        "targets: title choice with pauses <= 1.15 x its 350 ms, option click <= 1.15 x its 150 ms; "
        "pauses off: a choice <= 3 x R2, a keystroke <= 1.3 x R2 (medians)\n\n");
    WSetPausesOffForTests(true);
    QFile::remove("nmrl_log.log");
    QFile::remove("referenz.log");
}
BENCHMARK(wie_ein_nutzer_gemessen)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    return laufe_mit_hauptfenster(argc, argv);
}
