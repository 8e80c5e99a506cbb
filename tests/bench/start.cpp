// Start-up cost of the main window against a bare Qt window of the same size, started the same
// way: each start runs in a fresh child process from the fork to the window's first exposure,
// its time and peak memory measured there. Prints the medians and their ratios.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "app/form1_numarel.h"
#include "platform/wapplication.h"

namespace {

struct Messung {
    double millisekunden = 0;
    long speicher_kb = 0;
};

using Uhr = std::chrono::steady_clock;

void warte_bis_sichtbar(QWidget* fenster) {
    for (int i = 0; i < 1000 && !(fenster->windowHandle() && fenster->windowHandle()->isExposed()); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Runs one start in a child process and returns what it measured.
template <class Start>
Messung in_kindprozess(Start start) {
    int rohr[2];
    if (pipe(rohr) != 0)
        return {};
    const Uhr::time_point beginn = Uhr::now();
    const pid_t kind = fork();
    if (kind == 0) {
        close(rohr[0]);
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
        [[maybe_unused]] auto n = write(rohr[1], &m, sizeof m);
        _exit(0);
    }
    close(rohr[1]);
    Messung m;
    if (read(rohr[0], &m, sizeof m) != static_cast<ssize_t>(sizeof m))
        m = {};
    close(rohr[0]);
    int status = 0;
    waitpid(kind, &status, 0);
    return m;
}

void bare_qt() {
    QWidget fenster;
    fenster.setWindowTitle(QStringLiteral("Numarel"));
    fenster.resize(1024, 768);
    fenster.show();
    warte_bis_sichtbar(&fenster);
}

void numarel() {
    QTemporaryDir arbeit;
    QDir::setCurrent(arbeit.path());
    // The offscreen screen is small; the set-up is measured on a screen the program accepts.
    WApplication::SetWorkAreaForTests(WRect{0, 0, 1280, 1024});
    Form1_Numarel* form = erzeuge_hauptfenster();
    if (form)
        warte_bis_sichtbar(form->qt_widget());
}

Messung median(std::vector<Messung> werte) {
    auto mitte = [&](auto feld) {
        std::vector<double> v;
        for (const Messung& m : werte) v.push_back(m.*feld);
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    Messung m;
    m.millisekunden = mitte(&Messung::millisekunden);
    std::vector<long> s;
    for (const Messung& w : werte) s.push_back(w.speicher_kb);
    std::sort(s.begin(), s.end());
    m.speicher_kb = s[s.size() / 2];
    return m;
}

}  // namespace

int main() {
    constexpr int runden = 7;
    std::vector<Messung> qt, programm;
    for (int i = 0; i < runden; ++i) {
        qt.push_back(in_kindprozess(bare_qt));
        programm.push_back(in_kindprozess(numarel));
    }
    const Messung q = median(qt), p = median(programm);
    std::printf("start to shown window (median of %d, fork to first exposure):\n", runden);
    std::printf("  bare Qt window 1024x768: %8.1f ms  %7ld KB peak\n", q.millisekunden, q.speicher_kb);
    std::printf("  Numarel main window:     %8.1f ms  %7ld KB peak\n", p.millisekunden, p.speicher_kb);
    if (q.millisekunden > 0 && q.speicher_kb > 0)
        std::printf("  ratio Numarel / bare Qt: %8.2f x time  %6.2f x memory\n",
                    p.millisekunden / q.millisekunden,
                    static_cast<double>(p.speicher_kb) / static_cast<double>(q.speicher_kb));
    return p.millisekunden > 0 ? 0 : 1;
}
