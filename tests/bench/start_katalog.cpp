// Whether the start grows with the catalogue: the main window started after a fork with the
// groups that have landed, and again with a routine registered for every title of the six tables
// (the whole catalogue), the registrations made inside the measured start as the formula sources'
// static initialisers make them. The picture libraries already hold a bitmap (real or
// placeholder) for every key, and the start decodes none of them. Prints both medians and the
// cost per added group.
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "app/form1_numarel.h"
#include "catalogue/kern/titeltabellen.h"
#include "formula_core/register.h"
#include "platform/wapplication.h"
#include "tests/bench/in_kindprozess.h"

namespace {

using Uhr = std::chrono::steady_clock;

void leere_routine(Formelbereich&) {}

// The routine names of every title that no landed group registers yet.
std::vector<std::string> fehlende_routinen() {
    const auto vorhanden = registrierte_routinen();
    const std::set<std::string> da(vorhanden.begin(), vorhanden.end());
    std::set<std::string> fehlend;
    for (int f = 1; f <= anzahl_fachgebiete; ++f)
        for (const Titelzeile& z : titeltabelle(f))
            if (!da.count(z.routine))
                fehlend.insert(z.routine);
    return {fehlend.begin(), fehlend.end()};
}

// One start after a fork, from the fork to the main window's first exposure, in milliseconds.
double ein_start(const std::vector<std::string>* dazu) {
    return in_kindprozess<double>([dazu](Uhr::time_point beginn) {
        if (dazu)
            for (const std::string& name : *dazu) registriere_routine(name.c_str(), &leere_routine);
        int argc = 1;
        char name[] = "bench_start_katalog";
        char* argv[] = {name, nullptr};
        QApplication app(argc, argv);
        WApplication::SetWorkAreaForTests(WRect{0, 0, 1280, 1024});
        Form1_Numarel* form = erzeuge_hauptfenster();
        for (int i = 0;
             form && i < 1000 &&
             !(form->qt_widget()->windowHandle() && form->qt_widget()->windowHandle()->isExposed());
             ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return std::chrono::duration<double, std::milli>(Uhr::now() - beginn).count();
    });
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    constexpr int runden = 9;
    const std::vector<std::string> dazu = fehlende_routinen();
    const std::size_t gelandet = registrierte_routinen().size();
    std::vector<double> jetzt, voll;
    for (int i = 0; i < runden; ++i) {
        jetzt.push_back(ein_start(nullptr));
        voll.push_back(ein_start(&dazu));
    }
    const double a = median(jetzt), b = median(voll);
    std::printf("start after a fork (median of %d, fork to first exposure):\n", runden);
    std::printf("  landed groups only (%4zu routines):        %7.2f ms\n", gelandet, a);
    std::printf("  whole catalogue    (%4zu routines):        %7.2f ms\n", gelandet + dazu.size(), b);
    if (!dazu.empty())
        std::printf("  per added routine:                          %7.4f ms  (%+.1f %%)\n",
                    (b - a) / static_cast<double>(dazu.size()), 100.0 * (b - a) / a);
    std::printf("goal: none set for these figures (no verdict)\n");
    return a > 0 && b > 0 ? 0 : 1;
}
