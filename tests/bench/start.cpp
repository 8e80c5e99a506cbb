// Start-up cost of the main window beside the main window's widget set in stock Qt widgets (the
// least the window can cost: tests/bench_leer/steuerelemente_des_hauptfensters.h) and a bare Qt
// window of the same size, started the same way, in two settings:
// - after a fork of this process (libraries already loaded, offscreen platform): the set-up alone,
//   from the fork to the window's first exposure, time, the process's CPU (every thread's) and
//   peak memory measured in the child, each child in an empty working folder made before the
//   fork. The program starts as its main starts it (its style and Qt's German texts before the
//   window), the widget set as a plain Qt program for German users does (Qt's German texts, the
//   menu bar in the window). The goal stands on the CPU: on a busy machine a forked start waits
//   for a core most of its time (at a load of twice the cores, 57 ms of wall time for 19 ms of CPU
//   in the window's making), and that wait, not the program, moves the wall ratio (1.17 and 1.32
//   in two runs a minute apart, the CPU ratio 1.03 and 1.06); the wall ratio is printed beside it;
// - as fresh processes of the real program, of the widget set (steuerelemente_allein) and of a bare
//   Qt program (leeres_fenster), dynamic loading included, on a virtual X screen of their own: from
//   the exec to the MapNotify of the first top-level window, peak memory from wait4 once it has
//   painted. These are the figures a user waits for. A desktop session has a session bus, which
//   Qt's accessibility bridge asks as the first widgets are made; without one, libdbus tries to
//   launch one on every start. So the bench runs a session bus of its own for all programs when
//   dbus-daemon is installed, and says so.
// The programs take turns within each round, and each round's starts follow one another at once:
// the load of the machine changes from round to round more than within one. So the program's
// ratio to the widget set is taken in each round, and the median of those ratios is printed
// beside the medians of the starts and the goals.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef NUMAREL_MIT_XCB
#include <xcb/xcb.h>
#endif

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

#include "app/form1_numarel.h"
#include "app/qt_deutsch.h"
#include "platform/wapplication.h"
#include "platform/wdialogtemplate.h"
#include "platform/wmenu.h"
#include "platform/wqt_einrichtung.h"
#include "tests/bench/cpu_zeit.h"
#include "tests/bench/in_kindprozess.h"
#include "tests/bench_leer/steuerelemente_des_hauptfensters.h"

namespace {

struct Messung {
    double millisekunden = 0;
    long speicher_kb = 0;
    double cpu_ms = 0;  // after a fork only: the child's, every thread's
};

using Uhr = std::chrono::steady_clock;

void warte_bis_sichtbar(QWidget* fenster) {
    for (int i = 0; i < 1000 && !(fenster->windowHandle() && fenster->windowHandle()->isExposed()); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// One start in a child process, in an empty working folder, and what it measured.
template <class Start>
Messung im_kind(Start start) {
    return in_kindprozess<Messung>([start](Uhr::time_point beginn) {
        int argc = 1;
        char name[] = "bench_start";
        char* argv[] = {name, nullptr};
        QApplication app(argc, argv);
        start();
        Messung m;
        m.millisekunden = std::chrono::duration<double, std::milli>(Uhr::now() - beginn).count();
        rusage nutzung{};
        getrusage(RUSAGE_SELF, &nutzung);
        m.speicher_kb = nutzung.ru_maxrss;
        m.cpu_ms = cpu_ms();
        return m;
    });
}

void bare_qt() {
    QWidget fenster;
    fenster.setWindowTitle(QStringLiteral("Numarel"));
    fenster.resize(1024, 768);
    fenster.show();
    warte_bis_sichtbar(&fenster);
}

// Kept, as the program's window is, until the child ends.
void steuerelemente() {
    wie_ein_deutsches_qt_programm();
    QWidget* fenster = baue_steuerelemente_des_hauptfensters(
                           wvorlage::finde(QStringLiteral("ID_FORM1_NUMAREL")),
                           wmenue::finde_menue(QStringLiteral("ID_FORM1_NUMAREL_MENU_NUMAREL")))
                           .release();
    if (!fenster)
        return;
    fenster->show();
    warte_bis_sichtbar(fenster);
}

void numarel() {
    // The offscreen screen is small; the set-up is measured on a screen the program accepts.
    WApplication::SetWorkAreaForTests(WRect{0, 0, 1280, 1024});
    lade_qt_deutsch();
    w_richte_qt_ein();
    Form1_Numarel* form = erzeuge_hauptfenster();
    if (form)
        warte_bis_sichtbar(form->qt_widget());
}

template <class Wert>
Wert median(std::vector<Wert> werte) {
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

// One program's starts, one per round.
struct Reihe {
    const char* name;
    std::vector<Messung> starts;

    Messung median_der_starts() const {
        std::vector<double> zeiten, cpu;
        std::vector<long> speicher;
        for (const Messung& m : starts) {
            zeiten.push_back(m.millisekunden);
            speicher.push_back(m.speicher_kb);
            cpu.push_back(m.cpu_ms);
        }
        return {median(zeiten), median(speicher), median(cpu)};
    }
};

// `runden` rounds of one start of each program. Each round takes the next order of the programs,
// so that no program always starts first or always right after the same one.
std::vector<std::vector<Messung>> in_runden(int runden, const std::vector<std::function<Messung()>>& starts) {
    std::vector<std::vector<Messung>> ergebnisse(starts.size());
    std::vector<std::size_t> reihenfolge(starts.size());
    std::iota(reihenfolge.begin(), reihenfolge.end(), std::size_t{0});
    for (int runde = 0; runde < runden; ++runde) {
        for (const std::size_t welcher : reihenfolge) ergebnisse[welcher].push_back(starts[welcher]());
        std::next_permutation(reihenfolge.begin(), reihenfolge.end());
    }
    return ergebnisse;
}

// The median over the rounds of the program's figure divided by the widget set's in the same
// round; 0 when no round has both.
template <class Feld>
double median_der_verhaeltnisse(const Reihe& programm, const Reihe& basis, Feld feld) {
    std::vector<double> verhaeltnisse;
    for (std::size_t i = 0; i < programm.starts.size() && i < basis.starts.size(); ++i) {
        const double oben = static_cast<double>(programm.starts[i].*feld),
                     unten = static_cast<double>(basis.starts[i].*feld);
        if (oben > 0 && unten > 0 && programm.starts[i].millisekunden > 0 &&
            basis.starts[i].millisekunden > 0)
            verhaeltnisse.push_back(oben / unten);
    }
    return verhaeltnisse.empty() ? 0 : median(verhaeltnisse);
}

// The goals: the program's start time and peak memory beside the widget set's.
constexpr double ziel_zeit = 1.1, ziel_speicher = 1.10;

std::string ziel(double wert, double hoechstens) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f x (goal <= %.2f: %s)", wert, hoechstens,
                  wert <= hoechstens ? "met" : "NOT met");
    return text;
}

// The rows' medians, then the program's (the last row's) ratios to the widget set (`basis`),
// each the median of the rounds' ratios, with the goals. Where the starts measured their CPU, the
// time goal stands on it and the wall time's ratio is a figure.
void drucke(const char* kopf, const std::vector<Reihe>& reihen, const Reihe& basis) {
    std::printf("%s\n", kopf);
    const bool mit_cpu = basis.median_der_starts().cpu_ms > 0;
    for (const Reihe& r : reihen) {
        const Messung m = r.median_der_starts();
        std::printf("  %-36s %8.1f ms  %7ld KB peak", r.name, m.millisekunden, m.speicher_kb);
        if (mit_cpu)
            std::printf("  %6.1f ms CPU", m.cpu_ms);
        std::printf("\n");
    }
    const double zeit = median_der_verhaeltnisse(reihen.back(), basis, &Messung::millisekunden),
                 speicher = median_der_verhaeltnisse(reihen.back(), basis, &Messung::speicher_kb),
                 cpu = median_der_verhaeltnisse(reihen.back(), basis, &Messung::cpu_ms);
    if (zeit > 0 && speicher > 0 && (!mit_cpu || cpu > 0)) {
        if (mit_cpu) {
            std::printf(
                "  Numarel / widget set, median of the rounds' ratios: wall time %.2f x (a figure, no "
                "goal)\n",
                zeit);
            std::printf("  Numarel / widget set, median of the rounds' ratios: CPU %s\n",
                        ziel(cpu, ziel_zeit).c_str());
        } else {
            std::printf("  Numarel / widget set, median of the rounds' ratios: time %s\n",
                        ziel(zeit, ziel_zeit).c_str());
        }
        std::printf("  Numarel / widget set, median of the rounds' ratios: peak memory %s\n",
                    ziel(speicher, ziel_speicher).c_str());
    } else {
        std::printf("  goals: time <= %.2f x, peak memory <= %.2f x the widget set: NOT met (no figures)\n",
                    ziel_zeit, ziel_speicher);
    }
}

#ifdef NUMAREL_MIT_XCB
// A server of the bench's own (the X screen, the session bus): it writes one line, its display
// or its address, to the file descriptor it is told, once it accepts clients. `argumente` holds
// "{fd}" where that number goes.
struct Dienst {
    pid_t pid = -1;
    std::string zeile;  // empty when it did not start

    explicit Dienst(std::vector<std::string> argumente) {
        int rohr[2];
        if (pipe(rohr) != 0)
            return;
        for (std::string& a : argumente)
            if (const auto stelle = a.find("{fd}"); stelle != std::string::npos)
                a.replace(stelle, 4, std::to_string(rohr[1]));
        pid = fork();
        if (pid == 0) {
            close(rohr[0]);
            const int leer = open("/dev/null", O_WRONLY);
            dup2(leer, 1);
            dup2(leer, 2);
            std::vector<char*> argv;
            for (std::string& a : argumente) argv.push_back(a.data());
            argv.push_back(nullptr);
            execvp(argv[0], argv.data());
            _exit(127);
        }
        close(rohr[1]);
        pollfd warten{rohr[0], POLLIN, 0};
        char zeichen = 0;
        while (poll(&warten, 1, 10000) == 1 && read(rohr[0], &zeichen, 1) == 1 && zeichen != '\n')
            zeile += zeichen;
        close(rohr[0]);
    }
    ~Dienst() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
    Dienst(const Dienst&) = delete;
    Dienst& operator=(const Dienst&) = delete;
};

// A private session bus, as a desktop session has; empty `adresse()` when none could be started.
class SitzungsBus {
  public:
    const std::string& adresse() const { return daemon_.zeile; }

  private:
    Dienst daemon_{{"dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address={fd}"}};
};

// A virtual X screen of the size the program accepts, without a window manager, so that a
// top-level window's MapNotify comes straight from the client's own map request.
class VirtuellerBildschirm {
  public:
    // Empty `fehler()` when the screen is up and watched.
    VirtuellerBildschirm() {
        if (server_.zeile.empty()) {
            fehler_ = "Xvfb is not installed or did not start";
            return;
        }
        anzeige_ = ":" + server_.zeile;
        x_ = xcb_connect(anzeige_.c_str(), nullptr);
        if (xcb_connection_has_error(x_)) {
            fehler_ = "cannot connect to Xvfb on " + anzeige_;
            return;
        }
        wurzel_ = xcb_setup_roots_iterator(xcb_get_setup(x_)).data->root;
        const uint32_t maske = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(x_, wurzel_, XCB_CW_EVENT_MASK, &maske);
        xcb_flush(x_);
    }
    ~VirtuellerBildschirm() {
        if (x_)
            xcb_disconnect(x_);
    }
    const std::string& fehler() const { return fehler_; }

    // Starts `programm` in a fresh working directory and measures it up to its first mapped
    // top-level window; then ends it. Zero figures when no window showed within 20 s.
    Messung starte(const std::string& programm, const std::string& bus) {
        vergiss_alte_ereignisse();
        const Arbeitsordner arbeit;
        if (arbeit.pfad().empty())
            return {};
        const Uhr::time_point beginn = Uhr::now();
        const pid_t kind = fork();
        if (kind == 0) {
            if (chdir(arbeit.pfad().c_str()) != 0)
                _exit(126);
            setenv("DISPLAY", anzeige_.c_str(), 1);
            setenv("QT_QPA_PLATFORM", "xcb", 1);
            if (!bus.empty())
                setenv("DBUS_SESSION_BUS_ADDRESS", bus.c_str(), 1);
            execl(programm.c_str(), programm.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        Messung m;
        if (warte_auf_abbildung(kind)) {
            m.millisekunden = std::chrono::duration<double, std::milli>(Uhr::now() - beginn).count();
            // The first paint follows the map: the peak is taken once the window shows painted,
            // with what its paint keeps.
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
        }
        kill(kind, SIGKILL);
        int status = 0;
        rusage nutzung{};
        wait4(kind, &status, 0, &nutzung);
        if (m.millisekunden > 0)
            m.speicher_kb = nutzung.ru_maxrss;
        return m;
    }

  private:
    bool warte_auf_abbildung(pid_t kind) {
        const Uhr::time_point frist = Uhr::now() + std::chrono::seconds(20);
        pollfd warten{xcb_get_file_descriptor(x_), POLLIN, 0};
        while (Uhr::now() < frist) {
            while (xcb_generic_event_t* ereignis = xcb_poll_for_event(x_)) {
                const bool abgebildet = (ereignis->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                                        reinterpret_cast<xcb_map_notify_event_t*>(ereignis)->event == wurzel_;
                std::free(ereignis);
                if (abgebildet)
                    return true;
            }
            if (xcb_connection_has_error(x_) || waitpid(kind, nullptr, WNOHANG) == kind)
                return false;
            poll(&warten, 1, 50);
        }
        return false;
    }

    // The windows of the last start go with its connection; their notifications must not end the
    // next measurement.
    void vergiss_alte_ereignisse() {
        usleep(50000);
        std::free(xcb_get_input_focus_reply(x_, xcb_get_input_focus(x_), nullptr));
        while (xcb_generic_event_t* ereignis = xcb_poll_for_event(x_)) std::free(ereignis);
    }

    Dienst server_{
        {"Xvfb", "-displayfd", "{fd}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"}};
    std::string anzeige_;
    std::string fehler_;
    xcb_connection_t* x_ = nullptr;
    xcb_window_t wurzel_ = 0;
};
#endif

// The folder of this bench, where the build puts the program and the bare window beside it.
std::string eigener_ordner() {
    std::error_code fehler;
    const auto pfad = std::filesystem::read_symlink("/proc/self/exe", fehler);
    return fehler ? std::string(".") : pfad.parent_path().string();
}

void frische_prozesse(int runden) {
#ifdef NUMAREL_MIT_XCB
    const std::string ordner = eigener_ordner();
    const std::string programm = ordner + "/numarel", leer = ordner + "/leeres_fenster",
                      satz = ordner + "/steuerelemente_allein";
    for (const std::string& datei : {programm, leer, satz})
        if (access(datei.c_str(), X_OK) != 0) {
            std::printf("fresh processes: skipped, %s is not built\n", datei.c_str());
            return;
        }
    VirtuellerBildschirm bildschirm;
    if (!bildschirm.fehler().empty()) {
        std::printf("fresh processes: skipped, %s\n", bildschirm.fehler().c_str());
        return;
    }
    const SitzungsBus bus;
    // One start of each first, not counted: it only fills the page cache.
    bildschirm.starte(leer, bus.adresse());
    bildschirm.starte(satz, bus.adresse());
    bildschirm.starte(programm, bus.adresse());
    auto starte = [&](const std::string& datei) {
        return [&bildschirm, &bus, datei] { return bildschirm.starte(datei, bus.adresse()); };
    };
    const auto starts = in_runden(runden, {starte(leer), starte(satz), starte(programm)});
    char kopf[200];
    std::snprintf(kopf, sizeof kopf,
                  "fresh processes on Xvfb 1280x1024, %s (median of %d, exec to MapNotify, peak from wait4 "
                  "once painted):",
                  bus.adresse().empty() ? "no session bus (dbus-daemon did not start)" : "with a session bus",
                  runden);
    const Reihe basis{"widget set (steuerelemente_allein)", starts[1]};
    drucke(kopf, {{"bare Qt window", starts[0]}, basis, {"Numarel", starts[2]}}, basis);
#else
    (void)runden;
    std::printf("fresh processes: skipped, built without libxcb\n");
#endif
}

}  // namespace

int main() {
    // A start after a fork takes about 30 ms, and the two programs differ by a few: the rounds
    // are many, so that a burst of the machine's load moves the medians little.
    constexpr int runden = 41;
    // The forked starts need no display; the fresh ones bring their own.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const auto starts =
        in_runden(runden, {[] { return im_kind(bare_qt); }, [] { return im_kind(steuerelemente); },
                           [] { return im_kind(numarel); }});
    char kopf[120];
    std::snprintf(kopf, sizeof kopf,
                  "start to shown window after a fork (median of %d, fork to first exposure):", runden);
    const Reihe basis{"widget set", starts[1]};
    drucke(kopf, {{"bare Qt window 1024x768", starts[0]}, basis, {"Numarel", starts[2]}}, basis);
    // A fresh start takes half a second with its wait for the paint: fewer rounds.
    frische_prozesse(21);
    return Reihe{"Numarel", starts[2]}.median_der_starts().millisekunden > 0 ? 0 : 1;
}
