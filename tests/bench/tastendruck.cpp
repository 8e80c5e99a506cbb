// The time of one keystroke in a parameter box, from the key's press to the painted result: the
// key filter, the change handler, the formula with its settings read, and the history write; and
// the history's share of keys and choices. Pauses off, as in the widget tests. Every action comes
// as a user's events reach the window (see wie_ein_nutzer.h), and the controls are found by the
// names their template gives them. Each action beside a floor that makes its save as the program
// must, on a thread of its own under the lock (bodenschreiber.h); a key's system calls beside the
// floor's. The figures come from whatever platform QT_QPA_PLATFORM names (offscreen when it names
// none); each table says which, and prints its goals, met or not.
#include "tests/bench/bodenschreiber.h"
#include "tests/bench/bremse.h"
#include "tests/bench/cpu_zeit.h"
#include "tests/bench/hauptfenster_bedienen.h"
#include "tests/bench/mit_hauptfenster.h"
#include "tests/bench/nackter_formelbereich.h"
#include "tests/bench/nacktes_tippfeld.h"
#include "tests/bench/verschlussboden.h"
#include "tests/bench/wie_ein_nutzer.h"
#include "tests/schreiberauftraege.h"

#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/form1_numarel.h"
#include "platform/kern/ganze_datei.h"
#include "platform/kern/speicherschreiber.h"
#include "platform/wpause.h"

namespace {

using namespace bench;

// The paints that show a key's effect: its box's, and the result box's when the result changed.
struct Malwachen {
    explicit Malwachen(const Fenster& w) : box(w.box), ergebnis(w.ergebnis) {}
    Malwache box, ergebnis;
};

// One key, pressed and released, to the box with the focus; then the queue until the box and, if
// the result changed, the result box have painted. Whether they did.
bool taste_bis_gemalt(const Fenster& w, const Malwachen& wachen, Qt::Key key) {
    const long long box_vorher = wachen.box.gemalt, ergebnis_vorher = wachen.ergebnis.gemalt;
    const QString ergebnis = w.ergebnis->text();
    druecke_taste(w.box, key);
    const bool box_gemalt = warte_auf_malen(wachen.box, box_vorher);
    return box_gemalt &&
           (w.ergebnis->text() == ergebnis || warte_auf_malen(wachen.ergebnis, ergebnis_vorher));
}

void tippe_abwechselnd(benchmark::State& state) {
    const Fenster w;
    w.bereit_zum_tippen();
    const Malwachen wachen(w);
    // Each iteration is one keystroke: a digit after "2,", then the backspace that takes it again.
    bool ziffer = true;
    long long ungemalt = 0;
    for (auto _ : state) {
        ungemalt += !taste_bis_gemalt(w, wachen, ziffer ? Qt::Key_5 : Qt::Key_Backspace);
        ziffer = !ziffer;
    }
    state.SetLabel(ungemalt == 0 ? "box and result painted after every key"
                                 : std::to_string(ungemalt) + " keys without their paints");
}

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

// Wall-clock time to the action's end (its paints), and the CPU time of the whole process, every
// thread's, until what the action gave the folder's writer is on disk and the writer's report has
// reached the window: the window hands its saves to the writer's thread, so the window's thread
// alone would leave out the save that the floor makes itself. CPU time leaves out the waits for the
// disk, which vary most on a busy machine. The window's thread's share of it apart, as a figure of
// where the CPU goes. In milliseconds.
struct Dauer {
    double wand = 0;
    double cpu = 0;
    double cpu_faden = 0;
};

// The floors' writer, which saves on a thread of its own as the program's folder writer does.
Bodenschreiber& bodenschreiber() {
    static Bodenschreiber schreiber;
    return schreiber;
}

// Said where the floors' saves failed, since such a floor cost less than it should.
void sage_fehlgeschlagene_bodenspeicherungen() {
    if (bodenschreiber().fehlgeschlagen() > 0)
        std::printf("warning: %lld of the floor's saves failed\n", bodenschreiber().fehlgeschlagen());
}

// The saves that the window's actions and the floors hand over, on disk, and their reports handled.
void bis_gespeichert() {
    warte_auf_speicher(QStringLiteral("nmrl_log.log"));
    warte_auf_speicher(QStringLiteral("nmrl.ini"));
    bodenschreiber().warte();
    QCoreApplication::sendPostedEvents();
}

// The wait for one action's save: the window's event loop runs, as it does between a user's keys,
// until the report that ends the save has reached the window's thread (`ist_bericht` names its
// receiver); what the loop did not see within 10 s, bis_gespeichert then waits for. So the program
// and its floor each wait for their own save in the same way, by a wake of the loop that the save's
// report causes anyway. A wait that asked the folder's writer for an answer of its own
// (warte_auf_speicher hands it a task and a semaphore) costs the writer's thread and the window's a
// hand-over that the program's action alone would pay, in system calls and in CPU time, as the
// floor's writer is only watched.
class Berichtwache : public QObject {
  public:
    explicit Berichtwache(std::function<bool(QObject*)> ist_bericht) : ist_bericht_(std::move(ist_bericht)) {
        QCoreApplication::instance()->installEventFilter(this);
        uhr_.setSingleShot(true);
        connect(&uhr_, &QTimer::timeout, &schleife_, &QEventLoop::quit);
    }
    // The report that came since the last wait, or the next one, handled; for 10 s at most.
    void warte_auf_bericht() {
        if (!gesehen_) {
            uhr_.start(10000);
            schleife_.exec();
            uhr_.stop();
        }
        gesehen_ = false;
    }
    // From now on only a report that comes later counts.
    void vergiss() { gesehen_ = false; }

  private:
    bool eventFilter(QObject* an, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::MetaCall && ist_bericht_(an)) {
            gesehen_ = true;
            // A quit wakes the loop: only the running one, so that a report that came during the
            // key costs nothing of its own.
            if (schleife_.isRunning())
                schleife_.quit();
        }
        return false;
    }

    std::function<bool(QObject*)> ist_bericht_;
    QEventLoop schleife_;
    QTimer uhr_;
    bool gesehen_ = false;
};

// With `bericht`, the action's end is its writer's report (Berichtwache): what bis_gespeichert then
// still finds is waited for outside the measure.
Dauer miss_einmal(const std::function<void()>& was, Berichtwache* bericht = nullptr) {
    if (bericht)
        bericht->vergiss();
    QElapsedTimer uhr;
    const double cpu = cpu_ms(), cpu_faden = cpu_ms(CLOCK_THREAD_CPUTIME_ID);
    uhr.start();
    was();
    const double wand = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
    if (bericht)
        bericht->warte_auf_bericht();
    else
        bis_gespeichert();
    const Dauer dauer{wand, cpu_ms() - cpu, cpu_ms(CLOCK_THREAD_CPUTIME_ID) - cpu_faden};
    if (bericht)
        bis_gespeichert();
    Bremse::probe(dauer.cpu);
    return dauer;
}

// Where the benchmark is asked to slow the program (bremse.h): its key and its title's double click.
void bremse_die_gemessenen(const Fenster& w) {
    Bremse::setze_auf(w.box, QEvent::KeyPress);
    Bremse::setze_auf(w.liste->viewport(), QEvent::MouseButtonDblClick);
}

// The action with a folder in the history's place, so that it neither reads nor writes it; the
// history is put back afterwards.
template <class Aktion>
auto ohne_verlauf(const Aktion& aktion) {
    const bool da = QFile::rename("nmrl_log.log", "beiseite.log");
    QDir().mkdir("nmrl_log.log");
    const auto ergebnis = aktion();
    QDir().rmdir("nmrl_log.log");
    if (da)
        QFile::rename("beiseite.log", "nmrl_log.log");
    return ergebnis;
}

void tastendruck(benchmark::State& state) {
    lege_verlauf_an(20);
    Fenster().waehle();
    tippe_abwechselnd(state);
}
BENCHMARK(tastendruck)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

// The same with a folder in the history's place: the part that is not the history's.
void tastendruck_ohne_verlauf(benchmark::State& state) {
    lege_verlauf_an(20);
    Fenster().waehle();
    ohne_verlauf([&] {
        tippe_abwechselnd(state);
        return 0;
    });
}
BENCHMARK(tastendruck_ohne_verlauf)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

// The history's share, printed as ratios to references measured in the same run, sample beside
// sample and in turns first and second: one durable whole-file save of a file of the history's
// size, and the same action with a folder in the history's place plus that save. A keystroke, a
// title choice (a double click on the title in the list shown) and an option click each, with no
// history, a full one (20 entries) and one grown by hand to 3,000 entries. Figures, no goals.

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
            t_ohne = ohne_verlauf([&] { return miss_einmal(aktion); });
            t_speichern = miss_einmal([&] { ersetze_datei_mit_ergebnis("referenz.log", gleich_gross); });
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

void verlauf_im_verhaeltnis(benchmark::State& state) {
    const Fenster w;
    const Malwachen wachen(w);
    constexpr int proben = 60;
    std::printf(
        "\nOn the %s platform. Ratios per sample, their median and 90th percentile; \"save\": one durable\n"
        "save of a file of the history's size; \"w/o\": the same action with a folder in the history's "
        "place.\n",
        QGuiApplication::platformName().toUtf8().constData());
    std::printf("%-13s %-13s %9s %9s %9s %17s %26s %12s\n", "history", "action", "median ms", "p90 ms",
                "save ms", "/ save: med p90", "/ (w/o + save): med p90", "CPU: med");
    for (auto _ : state) {
        for (const int anzahl : {0, 20, 3000}) {
            bool ziffer = true;
            const auto taste_ = [&] {
                taste_bis_gemalt(w, wachen, ziffer ? Qt::Key_5 : Qt::Key_Backspace);
                ziffer = !ziffer;
            };
            // Two titles and two options in turn, so that every choice changes the file.
            bool wahl = false;
            const auto waehle_im_gezeigten = [&] {
                const char* titel = (wahl = !wahl) ? TITEL : ANDERER_TITEL;
                const QList<QListWidgetItem*> treffer =
                    w.liste->findItems(QString::fromUtf8(titel), Qt::MatchExactly);
                if (!treffer.isEmpty())
                    doppelklick(w.liste->viewport(), w.liste->visualItemRect(treffer.front()).center());
            };
            int option = 1;
            const auto klick = [&] { w.klicke_option(option = 3 - option); };
            // Without a history every sample starts from none; the others stay at their size, as a
            // choice drops one entry for the one it adds.
            const auto frisch = [&] {
                if (anzahl == 0)
                    lege_verlauf_an(0);
            };
            lege_verlauf_an(anzahl);
            w.waehle();
            w.bereit_zum_tippen();
            const std::pair<const char*, Messreihe> reihen[] = {
                {"keystroke", miss(
                                  proben, [] {}, taste_)},
                {"title choice", miss(proben, frisch, waehle_im_gezeigten)},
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
            // Back to the title the next history size starts from, with the focus in its box.
            w.bereit_zum_tippen();
        }
    }
    // A whole action beside a bare save is no goal any program could meet: the goals stand beside
    // the floors that do the same work (wie_ein_nutzer_gemessen, tastendruck_mit_grossem_verlauf).
    std::printf("goals: none in this table (the history's share, as figures)\n\n");
    QFile::remove("nmrl_log.log");
    QFile::remove("referenz.log");
}
BENCHMARK(verlauf_im_verhaeltnis)->Unit(benchmark::kMillisecond)->Iterations(1);

// The user's actions as the window receives them (see wie_ein_nutzer.h), each beside its floor,
// the least that the same events cost in bare Qt widgets plus the one durable save of a file of
// the history's size that the action makes, handed as the program hands it to a thread of its own
// that saves under a lock (bodenschreiber.h):
// - a keystroke beside the threaded floor, a key into a bare line edit that sets 7 icons and hands
//   its save over, and shows no result, as the window's result box stays empty for the title typed
//   into (nacktes_tippfeld.h); apart from it, beside R2, a key
//   into a bare line edit with the save made on the window's thread, once with both of the save's
//   flushes (the file's and the folder's) and once without the folder's;
// - a title choice as a user makes it, a click on the subject's button and a double click on the
//   title, beside a bare window laid out like the list and the formula area that, clicked and
//   double-clicked, sets every control of the area to what the window showed for that title, with
//   the shutter's frames set before the picture and the formula run on the rows shown, and hands
//   its save over (nackter_formelbereich.h), and beside a bare list widget holding the same rows,
//   clicked and double-clicked, plus the save handed over; the click and the double click each
//   alone beside their part of the latter;
// - an option click beside the threaded floor;
// - the keystroke's CPU apart by thread: the window's, and the other threads' (the folder's writer,
//   which makes the key's save), beside the threaded floor's window and writer.
// With the deliberate pauses on as a user has them, and off. Printed: wall time against the
// pauses asked for, the process's CPU time until the saves are on disk, paint events and painted
// pixels, the ratios to the floors, and the goals beside them.
//
// A durable save that follows one of another file right away takes longer (here about 0.4 ms):
// the action's save after the floor's, or the floor's after the action's. So each sample runs
// the action and its floors in turns first and second, each ratio is taken over two samples in
// both orders (the actions' sum over the floor's sum), and the ratios of each order alone are
// printed below the table.

struct Nutzerprobe {
    double wand = 0, cpu = 0, cpu_faden = 0, mpx = 0;
    long long malereignisse = 0, pausen_ms = 0;
};

Nutzerprobe miss_mit_malen(const Malzaehler& zaehler, const std::function<void()>& was,
                           Berichtwache* bericht = nullptr) {
    const long long ereignisse = zaehler.ereignisse;
    const double pixel = zaehler.pixel;
    const long long pausen = WPausedMillisecondsTotal();
    const Dauer d = miss_einmal(was, bericht);
    return {d.wand,
            d.cpu,
            d.cpu_faden,
            (zaehler.pixel - pixel) / 1e6,
            zaehler.ereignisse - ereignisse,
            WPausedMillisecondsTotal() - pausen};
}

// The save of the history's size as the program makes it, and the same without the folder's sync:
// the new file's bytes synced, then renamed over the old one.
QByteArray so_gross_wie_der_verlauf() {
    return QByteArray(static_cast<int>(QFileInfo("nmrl_log.log").size()), 'x');
}

void speichere(const QByteArray& inhalt) {
    ersetze_datei_mit_ergebnis("referenz.log", inhalt);
}

void speichere_ohne_ordner_sync(const QByteArray& inhalt) {
    QFile neu("referenz.log.neu");
    if (!neu.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    neu.write(inhalt);
    neu.flush();
    fsync(neu.handle());
    neu.close();
    std::rename("referenz.log.neu", "referenz.log");
}

// One action of the main window or one floor: `vorher` prepares it untimed (the window active,
// the focus where the user left it, the save's bytes), then `aktion` is timed.
// Whose writer reports the action's save to the window's thread: the program's folder writer (to the
// application) or the floors' writer (to itself); none where the action saves nothing through a
// writer.
enum class Bericht { keiner, programm, boden };

struct Nutzeraktion {
    const char* name;
    std::function<void()> vorher;
    std::function<void()> aktion;
    Bericht bericht = Bericht::keiner;
};

struct Nutzerreihe {
    std::vector<double> wand, cpu, cpu_faden, mpx, malereignisse;
    long long pausen_ms = 0;
    struct Zum_boden {
        std::vector<double> wand, cpu, cpu_faden, zu_boden, cpu_zu_boden, faden_cpu_zu_boden, aktion_zuerst,
            boden_zuerst;
    };
    std::vector<Zum_boden> boeden;
};

Nutzerreihe miss_wie_ein_nutzer(int proben, const Malzaehler& zaehler, const Nutzeraktion& was,
                                const std::vector<Nutzeraktion>& boeden) {
    Nutzerreihe reihe;
    reihe.boeden.resize(boeden.size());
    Berichtwache vom_programm([](QObject* an) { return an == QCoreApplication::instance(); });
    Berichtwache vom_boden([](QObject* an) { return an == &bodenschreiber(); });
    const auto wache = [&](const Nutzeraktion& a) {
        return a.bericht == Bericht::programm ? &vom_programm
               : a.bericht == Bericht::boden  ? &vom_boden
                                              : nullptr;
    };
    for (int i = 0; i < proben; ++i) {
        const auto miss_boeden = [&] {
            for (std::size_t b = 0; b < boeden.size(); ++b) {
                boeden[b].vorher();
                const Nutzerprobe t = miss_mit_malen(zaehler, boeden[b].aktion, wache(boeden[b]));
                reihe.boeden[b].wand.push_back(t.wand);
                reihe.boeden[b].cpu.push_back(t.cpu);
                reihe.boeden[b].cpu_faden.push_back(t.cpu_faden);
            }
        };
        if (i % 2 == 1)
            miss_boeden();
        was.vorher();
        const Nutzerprobe t = miss_mit_malen(zaehler, was.aktion, wache(was));
        if (i % 2 == 0)
            miss_boeden();
        reihe.wand.push_back(t.wand);
        reihe.cpu.push_back(t.cpu);
        reihe.cpu_faden.push_back(t.cpu_faden);
        reihe.mpx.push_back(t.mpx);
        reihe.malereignisse.push_back(static_cast<double>(t.malereignisse));
        reihe.pausen_ms = t.pausen_ms;
        for (auto& boden : reihe.boeden)
            (i % 2 == 0 ? boden.aktion_zuerst : boden.boden_zuerst).push_back(t.wand / boden.wand.back());
    }
    for (std::size_t b = 0; b < boeden.size(); ++b)
        for (std::size_t i = 1; i < reihe.wand.size(); i += 2) {
            const auto& boden = reihe.boeden[b].wand;
            reihe.boeden[b].zu_boden.push_back((reihe.wand[i - 1] + reihe.wand[i]) /
                                               (boden[i - 1] + boden[i]));
            reihe.boeden[b].cpu_zu_boden.push_back((reihe.cpu[i - 1] + reihe.cpu[i]) /
                                                   (reihe.boeden[b].cpu[i - 1] + reihe.boeden[b].cpu[i]));
            reihe.boeden[b].faden_cpu_zu_boden.push_back(
                (reihe.cpu_faden[i - 1] + reihe.cpu_faden[i]) /
                (reihe.boeden[b].cpu[i - 1] + reihe.boeden[b].cpu[i]));
        }
    return reihe;
}

struct Messung {
    Nutzeraktion was;
    std::vector<Nutzeraktion> boeden;
    bool mit_pausen;
    double hoechstens;  // the goal for the first floor, 0 for none
    bool cpu_ziel;      // the goal is on the CPU time, not the wall time
    // The goal's figure measured once in a fresh process, for a goal that takes such figures too.
    std::function<double()> in_frischem_prozess{};
    // With the pauses on, the floor that sleeps the same pauses, which the wall time is judged beside.
    std::optional<Nutzeraktion> pausenboden{};
};

constexpr int proben_ohne_pausen = 100;
constexpr int proben_mit_pausen = 12;

void zeige_tabellenkopf() {
    std::printf(
        "\nOn the %s platform, as the window receives them (press, double click, release, focus,\n"
        "repaint); medians of %d samples with the pauses off, %d with them on. Each action beside its\n"
        "floor (bare Qt widgets and the one save); \"/ floor\": over two samples in both orders, the\n"
        "action's time over the floor's; CPU: the whole process's, every thread's, until the action's\n"
        "saves are on disk.\n",
        QGuiApplication::platformName().toUtf8().constData(), proben_ohne_pausen, proben_mit_pausen);
    std::printf("%-14s | %7s %8s %7s | %8s %8s %7s %7s %7s | %-44s %8s %7s %6s %6s\n", "", "pauses", "on: ms",
                "x asked", "off: ms", "p90 ms", "CPU ms", "paints", "Mpx", "floor", "floor ms", "/ floor",
                "p90", "CPU");
}

// A user's key as the samples type it: a digit after "2,", then the backspace that takes it again.
void tippe_im_wechsel(QWidget* feld, bool& ziffer) {
    druecke_taste(feld, (ziffer = !ziffer) ? Qt::Key_5 : Qt::Key_Backspace);
}

// The line of an entry's first box in the history.
constexpr char erste_box[] = "\r\nParameter1=";

// What the floor's key saves from now on: the very bytes the history holds, read anew, each key
// putting its text in place of the value of its entry's first box, the last such line of the file,
// as the window's key makes its file's new bytes. A floor that saved the bytes as they were wrote
// what no key may, and left out the edit that every key's save makes.
void speichere_den_verlauf_beim_tippen(NacktesTippfeld& tippfeld) {
    QFile datei("nmrl_log.log");
    const QByteArray bytes = datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    const qsizetype zeile = bytes.lastIndexOf(erste_box);
    tippfeld.speichere_beim_tippen(
        bytes, zeile < 0 ? std::nullopt : std::optional(zeile + qsizetype(sizeof erste_box) - 1));
}

// The threaded floor's key: a digit after "2," and the backspace in turn in a bare line edit, each
// handing over a save of the history's bytes to the floors' writer.
Nutzeraktion gefaedelter_boden(NacktesTippfeld& tippfeld, bool& ziffer) {
    return {"threaded floor",
            [&] {
                aktiviere(tippfeld.feld());
                speichere_den_verlauf_beim_tippen(tippfeld);
            },
            [&] { tippe_im_wechsel(tippfeld.feld(), ziffer); }, Bericht::boden};
}

// The key's CPU beside the threaded floor as the table measures it, in a process of its own: a
// process's figure keeps a leaning of its own through all its samples (where its code and heap
// lie, which cores its threads get), from run to run about as large as the goal's room. So the
// goal takes the median of this process's figure and of fresh processes' ones, each printed. Four
// fresh ones of an unchanged program spread over 1.05 to 1.21 beside other work: eight, so that
// the median moves less than the goal's room.
constexpr const char* tastenlauf_schalter = "--tastenlauf";
constexpr int frische_tastenlaeufe = 8;

// The key as the samples type it into the main window's box `box`, which gets the focus first.
Nutzeraktion taste_in(QLineEdit* box, bool& ziffer) {
    return {"keystroke", [box] { aktiviere(box); }, [box, &ziffer] { tippe_im_wechsel(box, ziffer); },
            Bericht::programm};
}

// A fresh process's figure on stdout, its status 0; none and 3 where a floor's save failed, since
// such a floor cost less than it should.
int zeige_frische_zahl(double wert) {
    if (bodenschreiber().fehlgeschlagen() > 0)
        return 3;
    std::printf("%.6f\n", wert);
    return 0;
}

// A fresh process's figure, the key's CPU over its floor's.
int zeige_cpu_zum_boden(const Nutzerreihe& reihe) {
    return zeige_frische_zahl(anteil(reihe.boeden[0].cpu_zu_boden, 0.5));
}

// The key of the table's line in the process started with tastenlauf_schalter: the Physik list's
// second row chosen, then "2," in the first box with the focus. The figure goes to stdout.
int tastenlauf() {
    const Fenster w;
    bremse_die_gemessenen(w);
    Malzaehler zaehler;
    lege_verlauf_an(20);
    w.klicke_fach();
    w.liste->scrollToTop();
    const int zweite = w.liste->indexAt(QPoint(2, 2)).row() + 1;
    if (zweite < 1 || zweite >= w.liste->count())
        return 2;
    doppelklick(w.liste->viewport(), w.liste->visualItemRect(w.liste->item(zweite)).center());
    w.bereit_zum_tippen();
    bool ziffer = false, boden_ziffer = false;
    // The second row's other boxes are empty: its result box stays empty with every key.
    NacktesTippfeld tippfeld(w.box->size(), QStringLiteral("2,"), bodenschreiber(), Ergebnisanzeige::keine);
    return zeige_cpu_zum_boden(miss_wie_ein_nutzer(proben_ohne_pausen, zaehler, taste_in(w.box, ziffer),
                                                   {gefaedelter_boden(tippfeld, boden_ziffer)}));
}

// The figure of one fresh process started with `schalter`; NaN where it did not end well or
// printed none.
double in_frischem_prozess(const char* schalter) {
    QProcess lauf;
    lauf.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    lauf.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(schalter)});
    if (!lauf.waitForFinished(120000) || lauf.exitStatus() != QProcess::NormalExit || lauf.exitCode() != 0) {
        lauf.kill();
        lauf.waitForFinished();
        return std::nan("");
    }
    bool gelesen = false;
    const double wert = QString::fromLatin1(lauf.readAllStandardOutput()).trimmed().toDouble(&gelesen);
    return gelesen ? wert : std::nan("");
}

// The figure that the goal of `m` judges in `reihe`: the action over its first floor.
double zum_ersten_boden(const Messung& m, const Nutzerreihe& reihe) {
    return anteil(m.cpu_ziel ? reihe.boeden[0].cpu_zu_boden : reihe.boeden[0].zu_boden, 0.5);
}

// Measures one action beside its floors and prints its rows; its goals go into `ziele`, the
// ratios of each order alone into `reihenfolgen`.
void miss_und_zeige(const Messung& m, const Malzaehler& zaehler, benchmark::State& state, std::string& ziele,
                    std::string& reihenfolgen) {
    Nutzerreihe an;
    if (m.mit_pausen) {
        WSetPausesOffForTests(false);
        an = miss_wie_ein_nutzer(
            proben_mit_pausen, zaehler, m.was,
            m.pausenboden ? std::vector<Nutzeraktion>{*m.pausenboden} : std::vector<Nutzeraktion>{});
        WSetPausesOffForTests(true);
    }
    const Nutzerreihe aus = miss_wie_ein_nutzer(proben_ohne_pausen, zaehler, m.was, m.boeden);
    const double asked = static_cast<double>(an.pausen_ms);
    const double x_asked = asked > 0 ? anteil(an.wand, 0.5) / asked : 0.0;
    for (std::size_t b = 0; b < m.boeden.size(); ++b) {
        const auto& boden = aus.boeden[b];
        if (b == 0)
            std::printf("%-14s | %7lld %8.1f %7.2f | %8.2f %8.2f %7.2f %7.0f %7.2f | ", m.was.name,
                        an.pausen_ms, m.mit_pausen ? anteil(an.wand, 0.5) : 0.0, x_asked,
                        anteil(aus.wand, 0.5), anteil(aus.wand, 0.9), anteil(aus.cpu, 0.5),
                        anteil(aus.malereignisse, 0.5), anteil(aus.mpx, 0.5));
        else
            std::printf("%-14s | %7s %8s %7s | %8s %8s %7s %7s %7s | ", "", "", "", "", "", "", "", "", "");
        std::printf("%-44s %8.3f %7.2f %6.2f %6.2f\n", m.boeden[b].name, anteil(boden.wand, 0.5),
                    anteil(boden.zu_boden, 0.5), anteil(boden.zu_boden, 0.9),
                    anteil(boden.cpu_zu_boden, 0.5));
        state.counters[std::string(m.was.name) + " / " + m.boeden[b].name] = anteil(boden.zu_boden, 0.5);
        reihenfolgen += std::string(m.was.name) + " / " + m.boeden[b].name + ": " +
                        zahl(anteil(boden.aktion_zuerst, 0.5)) + " and " +
                        zahl(anteil(boden.boden_zuerst, 0.5)) + "; ";
    }
    if (m.hoechstens > 0) {
        const double hier = zum_ersten_boden(m, aus);
        std::vector<double> werte{hier};
        std::string woher;
        for (int i = 0; m.in_frischem_prozess && i < frische_tastenlaeufe; ++i) {
            werte.push_back(m.in_frischem_prozess());
            woher += " " + (std::isnan(werte.back()) ? std::string("none") : zahl(werte.back()));
        }
        const bool alle = std::none_of(werte.begin(), werte.end(), [](double w) { return std::isnan(w); });
        ziele +=
            std::string("  ") + m.was.name + (m.cpu_ziel ? " process CPU / " : " / ") + m.boeden[0].name +
            ": " +
            (alle ? ziel(anteil(werte, 0.5), m.hoechstens) : "a fresh process measured none: NOT met") +
            (woher.empty() ? ""
                           : ", the median of this process's " + zahl(hier) + " and fresh ones'" + woher) +
            "\n";
    }
    if (m.hoechstens > 0 && m.cpu_ziel) {
        ziele += std::string("    of which the window's thread: ") +
                 zahl(anteil(aus.boeden[0].faden_cpu_zu_boden, 0.5)) + " (a figure, no goal)\n";
        // The saves' threads apart: what the folder's writer costs beside the floor's writer, which
        // makes the same save on a thread of its own.
        const auto andere = [](const std::vector<double>& cpu, const std::vector<double>& faden) {
            std::vector<double> rest;
            for (std::size_t i = 0; i < cpu.size() && i < faden.size(); ++i)
                rest.push_back(cpu[i] - faden[i]);
            return anteil(rest, 0.5);
        };
        const auto& boden = aus.boeden[0];
        char zeile[300];
        std::snprintf(zeile, sizeof zeile,
                      "    CPU per key (medians, ms): the other threads (the folder's writer) %.3f, the "
                      "window's %.3f; %s: its writer's %.3f, its window's %.3f (figures, no goal)\n",
                      andere(aus.cpu, aus.cpu_faden), anteil(aus.cpu_faden, 0.5), m.boeden[0].name,
                      andere(boden.cpu, boden.cpu_faden), anteil(boden.cpu_faden, 0.5));
        ziele += zeile;
    }
    // On a busy machine every pause ends late by the wait for a core: the time over the pauses asked
    // read 1.19 at a load of three times the cores, 1.02 on a quiet one. Beside a floor that sleeps
    // the same pauses only the program's own lengthening of the action is left. Its twelve samples
    // vary more than the shutter table's rounds: the goal leaves a twentieth, where an action longer by
    // a tenth of its pauses reads 1.11.
    if (m.pausenboden)
        ziele += std::string("  ") + m.was.name + " with its pauses / " + m.pausenboden->name + ": " +
                 ziel(anteil(an.boeden[0].zu_boden, 0.5), 1.05) + "; over the pauses asked " + zahl(x_asked) +
                 " (a figure)\n";
}

// The title choice measured in a process of its own, as the key is: its figure keeps a leaning of its
// own through all of a process's samples as well, 1.05 to 1.12 from run to run on a quiet machine
// for an unchanged program (1.21 offscreen beside a load of three times the cores), about as large as
// the goal's room. So the goal takes the median of this process's figure and of fresh processes'
// ones, each with the same window, floors and samples, built by the table's own setup.
constexpr const char* titellauf_schalter = "--titellauf";

// The table's actions and floors, built on the main window; `weiter` gets every row's measurement
// and, apart, the title choice's, with the paints' counter, while they live. What was missing to build
// them, nullptr when nothing was.
const char* mit_nutzertabelle(const std::function<void(std::span<const Messung>, const Messung& titelwahl,
                                                       const Malzaehler&)>& weiter) {
    const Fenster w;
    bremse_die_gemessenen(w);
    Malzaehler zaehler;

    QWidget* box = w.box;
    QListWidget* liste = w.liste;
    const auto mitte_der_zeile = [](QListWidget* in, int zeile) {
        return in->visualItemRect(in->item(zeile)).center();
    };
    // The subject's list as its button shows it, and the first two rows it then shows: the two
    // titles chosen in turn, each without a scroll.
    lege_verlauf_an(20);
    const auto klicke_fach = [&] { w.klicke_fach(); };
    klicke_fach();
    liste->scrollToTop();
    const int oben = liste->indexAt(QPoint(2, 2)).row();

    // The floor's list: a bare list widget of the same size holding the same rows, in a window of
    // its own, its top row the same.
    QListWidget nackte_liste;
    for (int i = 0; i < liste->count(); ++i) nackte_liste.addItem(liste->item(i)->text());
    nackte_liste.resize(liste->size());
    nackte_liste.show();
    nackte_liste.scrollToItem(nackte_liste.item(oben), QAbstractItemView::PositionAtTop);
    QLineEdit nacktes_feld;
    nacktes_feld.resize(box->size());
    nacktes_feld.show();
    // The key comes after the second row's choice, whose result box stays empty with every key.
    NacktesTippfeld tippfeld(box->size(), QStringLiteral("2,"), bodenschreiber(), Ergebnisanzeige::keine);

    bool wahl = false;
    const auto doppelklicke_titel = [&] {
        doppelklick(liste->viewport(), mitte_der_zeile(liste, oben + ((wahl = !wahl) ? 0 : 1)));
    };
    // The bare list's two rows in turn, one a sample.
    bool nackte_wahl = false;
    const auto zeile_nackt = [&] {
        return mitte_der_zeile(&nackte_liste, oben + ((nackte_wahl = !nackte_wahl) ? 0 : 1));
    };
    // After a choice the focus is in the first box and the user types there: each key a digit
    // after "2,", then the backspace that takes it again.
    const auto im_ersten_feld = [&] {
        if (!aktiviere(box))
            std::printf("warning: the first box did not get the focus\n");
    };
    bool ziffer = false;
    const auto tippe = [&] { tippe_im_wechsel(box, ziffer); };
    // Options 1 and 2 in turn, each clicked on its round mark.
    int option = 1;
    const auto klicke_option = [&] { w.klicke_option(option = 3 - option); };

    // The title choice's floor: the list and the formula area in bare widgets, showing on a double
    // click what the main window showed for that row, and saving.
    QByteArray gleich_gross;
    // The group box that frames the formula area.
    auto* formelbereich = element<QGroupBox>(w.fenster, "groupb_2");
    if (!formelbereich)
        return "no group box groupb_2";
    NackterFormelbereich nackter_bereich(liste, formelbereich,
                                         [&] { bodenschreiber().ersetze(gleich_gross); });
    // The shutter's frames go onto the picture's label before the picture, as the window sets them.
    nackter_bereich.mit_verschluss(element(w.fenster, "pictb_1"));
    QPushButton* nackter_fachknopf = nackter_bereich.mit_fachknopf(w.fach);
    QWidget* nacktes_erstes_feld = nackter_bereich.nackt_wie("textb_parameter_1");
    if (!nacktes_erstes_feld)
        return "no box textb_parameter_1 in the formula area";
    nackter_bereich.liste()->scrollToItem(nackter_bereich.liste()->item(oben),
                                          QAbstractItemView::PositionAtTop);
    bool bereich_wahl = false;
    const auto zeile_im_bereich = [&] {
        return mitte_der_zeile(nackter_bereich.liste(), oben + ((bereich_wahl = !bereich_wahl) ? 0 : 1));
    };

    QWidget* formelname = element(w.fenster, "label_formelname");
    const auto gezeigt = [&] { return formelname ? formelname->property("text").toString() : QString(); };
    doppelklicke_titel();
    const QString erster = gezeigt();
    nackter_bereich.merke(oben);
    klicke_fach();
    doppelklicke_titel();
    nackter_bereich.merke(oben + 1);
    if (erster.isEmpty() || gezeigt() == erster)
        std::printf("warning: the double clicks did not choose the list's top rows in turn\n");
    w.box->setText(QStringLiteral("2,"));

    // The floors: untimed, the bare widget gets the focus and the save its bytes.
    const auto fuer_die_speicherung = [&] { gleich_gross = so_gross_wie_der_verlauf(); };
    bool r1_ziffer = false;
    const auto r1 = [&] { tippe_im_wechsel(&nacktes_feld, r1_ziffer); };
    const auto am_nackten_feld = [&] {
        aktiviere(&nacktes_feld);
        fuer_die_speicherung();
    };
    const auto an_der_nackten_liste = [&] {
        aktiviere(nackte_liste.viewport());
        fuer_die_speicherung();
    };
    bool boden_ziffer = false;
    const Nutzeraktion gefaedelt = gefaedelter_boden(tippfeld, boden_ziffer);
    const Nutzeraktion r2{"R2", am_nackten_feld, [&] {
                              r1();
                              speichere(gleich_gross);
                          }};
    const Nutzeraktion r2_ohne{"R2 w/o folder sync", am_nackten_feld, [&] {
                                   r1();
                                   speichere_ohne_ordner_sync(gleich_gross);
                               }};
    const Nutzeraktion liste_wahl{"bare list: click, double click, save", an_der_nackten_liste, [&] {
                                      const QPoint zeile = zeile_nackt();
                                      klick(nackte_liste.viewport(), zeile);
                                      doppelklick(nackte_liste.viewport(), zeile);
                                      bodenschreiber().ersetze(gleich_gross);
                                  }};
    const Nutzeraktion liste_klick{"bare list: click", an_der_nackten_liste,
                                   [&] { klick(nackte_liste.viewport(), zeile_nackt()); }};
    const Nutzeraktion liste_doppelklick{"bare list: double click, save", an_der_nackten_liste, [&] {
                                             doppelklick(nackte_liste.viewport(), zeile_nackt());
                                             bodenschreiber().ersetze(gleich_gross);
                                         }};
    const std::string bereich_name =
        "bare list and area (" + std::to_string(nackter_bereich.widgets()) + " widgets), save";
    // As the user chooses: from the first box, the subject's button, then the title's row.
    const Nutzeraktion bereich_wahl_{bereich_name.c_str(),
                                     [&] {
                                         aktiviere(nacktes_erstes_feld);
                                         fuer_die_speicherung();
                                     },
                                     [&] {
                                         klick(nackter_fachknopf, QPoint(nackter_fachknopf->width() / 2, 5));
                                         doppelklick(nackter_bereich.liste()->viewport(), zeile_im_bereich());
                                     }};

    // The pauses' floor: the shutter's fifteen frames, 10 ms each, the picture and the 200 ms after
    // it on a bare label laid out as the picture box, and the save handed over (verschlussboden.h).
    auto* bildfeld = element<QLabel>(w.fenster, "pictb_1");
    if (!bildfeld)
        return "no picture box pictb_1";
    Verschlussboden verschluss(*bildfeld, formelbereich->geometry().translated(-bildfeld->pos()),
                               formelbereich->title(), bodenschreiber());
    const Malwache verschluss_gemalt(verschluss.bild());
    const QPixmap verschluss_bild = bildfeld->pixmap();
    const Nutzeraktion pausenboden{"the shutter's floor (the same pauses)",
                                   [&] {
                                       aktiviere(verschluss.bild()->window());
                                       fuer_die_speicherung();
                                   },
                                   [&] {
                                       const long long vorher = verschluss_gemalt.gemalt;
                                       verschluss.waehle(verschluss_bild, gleich_gross);
                                       warte_auf_malen(verschluss_gemalt, vorher);
                                   }};

    const Messung titelwahl{{"title choice", im_ersten_feld,
                             [&] {
                                 klicke_fach();
                                 doppelklicke_titel();
                             }},
                            {bereich_wahl_, liste_wahl},
                            true,
                            // Within a tenth of a floor that does the same work, as the other choices'
                            // lines are.
                            1.1,
                            false,
                            [] { return in_frischem_prozess(titellauf_schalter); },
                            pausenboden};
    const Messung messungen[] = {
        // The CPU goal beside the threaded floor alone, as a user's keys follow keys: between the R2
        // floors' saves on the window's thread the threaded floor's CPU rises more than the key's,
        // which brought the ratio down by about a seventh.
        {{"keystroke", im_ersten_feld, tippe, Bericht::programm},
         {gefaedelt},
         false,
         1.1,
         true,
         [] { return in_frischem_prozess(tastenlauf_schalter); }},
        {{"keystroke", im_ersten_feld, tippe, Bericht::programm}, {r2, r2_ohne}, false, 0, false},
        titelwahl,
        {{"subject click", im_ersten_feld, klicke_fach}, {liste_klick}, false, 0, false},
        {{"double click", im_ersten_feld, doppelklicke_titel}, {liste_doppelklick}, true, 0, false},
        {{"option click", im_ersten_feld, klicke_option}, {gefaedelt}, true, 0, false},
    };

    weiter(messungen, titelwahl, zaehler);
    return nullptr;
}

void wie_ein_nutzer_gemessen(benchmark::State& state) {
    const char* fehlt =
        mit_nutzertabelle([&](std::span<const Messung> messungen, const Messung&, const Malzaehler& zaehler) {
            zeige_tabellenkopf();
            std::string reihenfolgen, ziele;
            for (auto _ : state) {
                for (const Messung& m : messungen) miss_und_zeige(m, zaehler, state, ziele, reihenfolgen);
                std::printf("/ floor per sample, action first and floor first (medians): %s\n",
                            reihenfolgen.c_str());
            }
            sage_fehlgeschlagene_bodenspeicherungen();
            std::printf("goals (medians):\n%s\n", ziele.c_str());
        });
    if (fehlt)
        state.SkipWithError(fehlt);
    WSetPausesOffForTests(true);
    QFile::remove("nmrl_log.log");
    QFile::remove("referenz.log");
}
BENCHMARK(wie_ein_nutzer_gemessen)->Unit(benchmark::kMillisecond)->Iterations(1);

// The title choice of wie_ein_nutzer_gemessen in the process started with titellauf_schalter, its
// samples with the pauses off as the goal takes them. Its figure goes to stdout.
int titellauf() {
    int status = 0;
    const char* fehlt =
        mit_nutzertabelle([&](std::span<const Messung>, const Messung& titelwahl, const Malzaehler& zaehler) {
            const Nutzerreihe reihe =
                miss_wie_ein_nutzer(proben_ohne_pausen, zaehler, titelwahl.was, titelwahl.boeden);
            status = zeige_frische_zahl(zum_ersten_boden(titelwahl, reihe));
        });
    return fehlt ? 2 : status;
}

// A keystroke with 3,000 entries in the history, in a main window of its own started on that
// history in a working folder of its own, as a user's program starts on its file, so that each key
// takes the way a user's key takes; beside the threaded floor whose key hands over a save of the
// very bytes the history holds, made on its writer's thread as the program makes its own.
// Judged on the process's CPU, every thread's, until the save is on disk, as the key with a full
// history is: the key's wall time is half a millisecond, so a sample in which the busy machine
// takes the core away for a moment counts that moment whole: on a loaded machine the wall ratio
// was 1.35 (1.21 with the key first, 1.47 with the floor first) where the CPU ratio was 0.98.
// The wall ratio is still printed beside it. A process's CPU figure keeps its leaning here as the
// key's with a full history does (1.12 offscreen, then 1.03 on Xvfb a minute later beside the same
// load), so the goal takes the median of this process's and of fresh processes' figures, each
// started on the same history.
constexpr int grosser_verlauf = 3000;
constexpr const char* grosser_tastenlauf_schalter = "--tastenlauf-3000";

// The 3,000-entry key and its floor as the samples take them, in a main window started on that
// history: a title chosen, the focus in the first box; beside it the floor's box, which hands over a
// save of the very bytes the history holds, read anew before each key, made anew on each key with
// its text in the first box's line, as the window's key makes them.
struct TastenBeimGrossenVerlauf {
    const Fenster w = zum_tippen();
    Malzaehler zaehler;
    bool ziffer = false, boden_ziffer = false;
    NacktesTippfeld tippfeld{w.box->size(), QStringLiteral("2,"), bodenschreiber()};

    Messung messung() {
        bremse_die_gemessenen(w);
        Nutzeraktion taste = taste_in(w.box, ziffer);
        taste.name = "3000: keystroke";
        Nutzeraktion boden = gefaedelter_boden(tippfeld, boden_ziffer);
        boden.name = "threaded floor saving the history's bytes";
        Messung m{taste, {boden}, false, 1.1, true};
        m.in_frischem_prozess = [] { return in_frischem_prozess(grosser_tastenlauf_schalter); };
        return m;
    }

  private:
    static Fenster zum_tippen() {
        const Fenster fenster;
        fenster.waehle();
        fenster.bereit_zum_tippen();
        return fenster;
    }
};

// The key of tastendruck_mit_grossem_verlauf in the process started with
// grosser_tastenlauf_schalter, whose window started on that history. The figure goes to stdout.
int grosser_tastenlauf() {
    TastenBeimGrossenVerlauf tasten;
    const Messung m = tasten.messung();
    return zeige_cpu_zum_boden(miss_wie_ein_nutzer(proben_ohne_pausen, tasten.zaehler, m.was, m.boeden));
}

void tastendruck_mit_grossem_verlauf(benchmark::State& state) {
    const QString vorher = QDir::currentPath();
    QTemporaryDir ordner;
    QDir::setCurrent(ordner.path());
    lege_verlauf_an(grosser_verlauf);
    const auto neues_hauptfenster = [] {
        hauptfenster->Destroy();
        loesche_hauptfenster();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return erzeuge_hauptfenster() != nullptr;
    };
    if (!neues_hauptfenster()) {
        state.SkipWithError("the main window could not be made");
        return;
    }
    {
        TastenBeimGrossenVerlauf tasten;
        const Messung m = tasten.messung();
        zeige_tabellenkopf();
        std::printf("A history of 3000 entries, read by the window at its start:\n");
        std::string ziele, reihenfolgen;
        for (auto _ : state) miss_und_zeige(m, tasten.zaehler, state, ziele, reihenfolgen);
        std::printf("/ floor per sample, action first and floor first (medians): %s\n", reihenfolgen.c_str());
        sage_fehlgeschlagene_bodenspeicherungen();
        std::printf("goals (medians):\n%s\n", ziele.c_str());
    }
    QFile::remove("referenz.log");
    QDir::setCurrent(vorher);
    if (!neues_hauptfenster())
        state.SkipWithError("the main window could not be made again");
    // What the closed window saves at its end lands in the folder before the folder goes.
    Speicherschreiber::beende_alle();
}
BENCHMARK(tastendruck_mit_grossem_verlauf)->Unit(benchmark::kMillisecond)->Iterations(1);

// A key's system calls beside the threaded floor's, counted by `strace -f -c` on runs of this
// program made for it (zaehllauf): one of `tasten_gezaehlt` keys and one of none, for the main
// window and for the floor, each key waited for until its save is on disk and its report handled,
// as the tables' samples are. The runs differ in their keys alone, so their difference over the
// number of keys is what a key costs, every thread's calls included. The window's start, its
// title choice and its end are the same in every run and fall out.
constexpr const char* zaehllauf_schalter = "--zaehllauf=";
constexpr int tasten_gezaehlt = 200;

// In a counting run: `tasten` keys into the main window's first box (`was` "keystroke") or into
// the threaded floor (`was` "floor"), after the same preparation for both.
int zaehllauf(const std::string& was, int tasten) {
    // A blinking cursor paints by the run's length, not by its keys.
    QApplication::setCursorFlashTime(0);
    lege_verlauf_an(20);
    const Fenster w;
    w.waehle();
    w.bereit_zum_tippen();
    NacktesTippfeld tippfeld(w.box->size(), QStringLiteral("2,"), bodenschreiber());
    speichere_den_verlauf_beim_tippen(tippfeld);
    QLineEdit* feld = was == "floor" ? tippfeld.feld() : w.box;
    if (!aktiviere(feld))
        return 2;
    bis_gespeichert();
    // The floor reports to itself; the folder's writer ends each save with the channel's answer,
    // posted to the application.
    Berichtwache wache([&](QObject* an) {
        return an ==
               (was == "floor" ? static_cast<QObject*>(&bodenschreiber()) : QCoreApplication::instance());
    });
    for (int n = 0; n < tasten; ++n) {
        druecke_taste(feld, n % 2 == 0 ? Qt::Key_5 : Qt::Key_Backspace);
        wache.warte_auf_bericht();
        bis_gespeichert();
    }
    return bodenschreiber().fehlgeschlagen() > 0 ? 3 : 0;
}

// The calls of one counting run, in all and by name; `gesamt` negative when they could not be
// counted, and `fehler` then says why.
struct Systemaufrufe {
    double gesamt = -1;
    std::map<std::string, double> je_name;
    std::string fehler;
};

Systemaufrufe zaehle_systemaufrufe(const std::string& was, int tasten) {
    Systemaufrufe aufrufe;
    const QString zusammenfassung = QDir(QDir::tempPath()).filePath(QStringLiteral("strace_zusammenfassung"));
    QProcess lauf;
    lauf.setStandardOutputFile(QProcess::nullDevice());
    lauf.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    lauf.start(QStringLiteral("strace"),
               {"-f", "-qq", "-c", "-o", zusammenfassung, QCoreApplication::applicationFilePath(),
                QString::fromStdString(zaehllauf_schalter + was + ":" + std::to_string(tasten))});
    if (!lauf.waitForStarted()) {
        aufrufe.fehler = "strace did not start (tools/setup.sh --pruefungen installs it)";
        return aufrufe;
    }
    if (!lauf.waitForFinished(300000) || lauf.exitStatus() != QProcess::NormalExit || lauf.exitCode() != 0) {
        lauf.kill();
        lauf.waitForFinished();
        aufrufe.fehler = "the counting run of the " + was + " did not end well (status " +
                         std::to_string(lauf.exitCode()) + ")";
        return aufrufe;
    }
    QFile datei(zusammenfassung);
    aufrufe.fehler = "strace left no summary";
    if (!datei.open(QIODevice::ReadOnly))
        return aufrufe;
    // "% time, seconds, usecs/call, calls, [errors,] syscall", the last line the total.
    while (!datei.atEnd()) {
        const QStringList teile = QString::fromLatin1(datei.readLine()).simplified().split(QLatin1Char(' '));
        bool zahl = false;
        if (teile.size() < 5 || (teile[0].toDouble(&zahl), !zahl))
            continue;
        const double anzahl = teile[3].toDouble();
        if (teile.back() == QLatin1String("total"))
            aufrufe.gesamt = anzahl;
        else
            aufrufe.je_name[teile.back().toStdString()] = anzahl;
    }
    datei.close();
    datei.remove();
    if (aufrufe.gesamt >= 0)
        aufrufe.fehler.clear();
    return aufrufe;
}

// The calls of one key: a run of keys less a run of none, over the number of keys.
Systemaufrufe je_taste(const std::string& was) {
    const Systemaufrufe ohne = zaehle_systemaufrufe(was, 0), mit = zaehle_systemaufrufe(was, tasten_gezaehlt);
    Systemaufrufe taste;
    if (ohne.gesamt < 0 || mit.gesamt < 0) {
        taste.fehler = ohne.gesamt < 0 ? ohne.fehler : mit.fehler;
        return taste;
    }
    taste.gesamt = (mit.gesamt - ohne.gesamt) / tasten_gezaehlt;
    for (const auto& [name, anzahl] : mit.je_name) {
        const auto vorher = ohne.je_name.find(name);
        const double je = (anzahl - (vorher == ohne.je_name.end() ? 0.0 : vorher->second)) / tasten_gezaehlt;
        // A call that a few runs' noise leaves at about none is none, not "-0.0".
        taste.je_name[name] = std::abs(je) < 0.05 ? 0.0 : je;
    }
    return taste;
}

void systemaufrufe_je_taste(benchmark::State& state) {
    for (auto _ : state) {
        std::printf(
            "\nOn the %s platform, system calls per key, every thread's, counted by strace -f over a run\n"
            "of %d keys less a run of none, each key waited for until its save is on disk and reported:\n",
            QGuiApplication::platformName().toUtf8().constData(), tasten_gezaehlt);
        const Systemaufrufe taste = je_taste("keystroke"), boden = je_taste("floor");
        if (taste.gesamt < 0 || boden.gesamt < 0) {
            std::printf("goals:\n  keystroke system calls: not counted, %s: NOT met\n\n",
                        (taste.gesamt < 0 ? taste.fehler : boden.fehler).c_str());
            continue;
        }
        std::printf("  keystroke %.1f, threaded floor %.1f\n  by call (keystroke / threaded floor):",
                    taste.gesamt, boden.gesamt);
        std::map<std::string, std::pair<double, double>> namen;
        for (const auto& [name, anzahl] : taste.je_name) namen[name].first = anzahl;
        for (const auto& [name, anzahl] : boden.je_name) namen[name].second = anzahl;
        for (const auto& [name, paar] : namen)
            if (paar.first >= 0.5 || paar.second >= 0.5)
                std::printf(" %s %.1f/%.1f", name.c_str(), paar.first, paar.second);
        // The difference of whole calls: each name's calls a key rounded to whole ones, since what
        // fewer than one key in two makes (the allocator's mmap, a timer's wake) is the run's noise,
        // and without the futexes, whose number depends on which of two threads comes first, not
        // on what the key asks of the system (2.9 to 3.3 a key on unchanged code). Either alone
        // moved the difference across its goal on unchanged code; the futexes are counted beside.
        double ganze_aufrufe = 0;
        for (const auto& [name, paar] : namen)
            if (name != "futex")
                ganze_aufrufe += std::round(paar.first) - std::round(paar.second);
        const std::pair<double, double> futex = namen["futex"];
        // The key's calls beside the floor's, by name: two looks and two flocks more, one open, one
        // close and the user's id fewer, one call in all. The looks are its one look at the settings
        // file and the lock's look at the folder it guards, whose device and inode name the user's
        // own lock; the flocks the lock let go at the burst's end and the new file's lock from its
        // making; the floor opens and closes its lock file on every key and asks for its user, which
        // the program keeps. Every other call a key makes the floor makes as well, the writes that
        // wake an event loop and the stamp of the clock's time on the saved file included. So the
        // goal is that one call: one more a key fails it.
        std::printf(
            "\ngoals:\n  keystroke system calls - threaded floor's, whole calls but futex: %s (futex %.1f "
            "- %.1f, a figure)\n\n",
            ziel(ganze_aufrufe, 1).c_str(), futex.first, futex.second);
        state.counters["keystroke system calls"] = taste.gesamt;
        state.counters["threaded floor system calls"] = boden.gesamt;
    }
}
BENCHMARK(systemaufrufe_je_taste)->Unit(benchmark::kMillisecond)->Iterations(1);

// A run of a process started with one of the runs' switches: `lauf` with the main window made,
// started on a history of `eintraege` entries where that is more than none; its status the
// process's.
int mit_hauptfenster(int& argc, char** argv, const std::function<int()>& lauf, int eintraege = 0) {
    const BenchUmgebung umgebung(argc, argv);
    if (eintraege > 0)
        lege_verlauf_an(eintraege);
    if (!erzeuge_hauptfenster())
        return 1;
    const int status = lauf();
    hauptfenster->Destroy();
    loesche_hauptfenster();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    const std::size_t laenge = std::strlen(zaehllauf_schalter);
    for (int i = 1; i < argc; ++i) {
        const std::string schalter = argv[i];
        if (schalter == tastenlauf_schalter)
            return mit_hauptfenster(argc, argv, tastenlauf);
        if (schalter == grosser_tastenlauf_schalter)
            return mit_hauptfenster(argc, argv, grosser_tastenlauf, grosser_verlauf);
        if (schalter == titellauf_schalter)
            return mit_hauptfenster(argc, argv, titellauf);
        if (schalter.compare(0, laenge, zaehllauf_schalter) != 0)
            continue;
        const std::size_t trenner = schalter.find(':', laenge);
        if (trenner == std::string::npos)
            return 2;
        return mit_hauptfenster(argc, argv, [&] {
            return zaehllauf(schalter.substr(laenge, trenner - laenge),
                             std::stoi(schalter.substr(trenner + 1)));
        });
    }
    return laufe_mit_hauptfenster(argc, argv);
}
