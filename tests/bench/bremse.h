#pragma once
// A slowdown put into the program's own path, so that one command shows whether a benchmark's line
// notices the program getting slower: with NUMAREL_BENCH_BREMSE set to a fraction (0.1 for a tenth),
// each event that begins a measured action of the program (a key reaching its box, a double click
// reaching its list) spins on the window's thread, before the program handles it, for that fraction
// of the action's own CPU, as the samples before it measured it (the spin taken out again). Only the
// benchmark programs read the variable; the program never does, so no user can set it off.
#include <QByteArray>
#include <QEvent>
#include <QObject>
#include <QPointer>

#include <algorithm>
#include <vector>

#include "tests/bench/cpu_zeit.h"

class Bremse : public QObject {
  public:
    // The fraction the variable asks for; 0 where it is unset, no number or not above 0.
    static double anteil() {
        static const double gefragt = [] {
            bool zahl = false;
            const double wert = qgetenv("NUMAREL_BENCH_BREMSE").toDouble(&zahl);
            return zahl && wert > 0 ? wert : 0.0;
        }();
        return gefragt;
    }

    // Where the variable asks for it, events of `art` reaching `ziel` spin from now on; once per
    // control and kind, however often it is asked. The slowdown goes with the control.
    static void setze_auf(QObject* ziel, QEvent::Type art) {
        if (anteil() <= 0 || !ziel)
            return;
        auto& bremsen = alle();
        bremsen.erase(std::remove(bremsen.begin(), bremsen.end(), nullptr), bremsen.end());
        for (const QPointer<Bremse>& b : bremsen)
            if (b->parent() == ziel && b->art_ == art)
                return;
        bremsen.emplace_back(new Bremse(ziel, art));
    }

    // A sample's CPU as its line measures it, the spin included, in ms: each slowdown that the sample's
    // events set off learns from it what the action costs on its own. Outside the sample's time, so
    // that the spin's own reckoning costs the action nothing.
    static void probe(double cpu) {
        for (const QPointer<Bremse>& b : alle())
            if (b)
                b->gemessen(cpu);
    }

  private:
    Bremse(QObject* ziel, QEvent::Type art) : QObject(ziel), art_(art) { ziel->installEventFilter(this); }

    static std::vector<QPointer<Bremse>>& alle() {
        static std::vector<QPointer<Bremse>> bremsen;
        return bremsen;
    }

    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (objekt == parent() && ereignis->type() == art_) {
            const double beginn = cpu_ms(CLOCK_THREAD_CPUTIME_ID);
            while (cpu_ms(CLOCK_THREAD_CPUTIME_ID) - beginn < spin_ms_) {
            }
            gesponnen_ += cpu_ms(CLOCK_THREAD_CPUTIME_ID) - beginn;
            ausgeloest_ = true;
        }
        return QObject::eventFilter(objekt, ereignis);
    }

    void gemessen(double cpu) {
        if (!ausgeloest_)
            return;
        eigene_.push_back(cpu - gesponnen_);
        gesponnen_ = 0;
        ausgeloest_ = false;
        std::vector<double> sortiert = eigene_;
        std::nth_element(sortiert.begin(), sortiert.begin() + sortiert.size() / 2, sortiert.end());
        spin_ms_ = anteil() * std::max(0.0, sortiert[sortiert.size() / 2]);
    }

    const QEvent::Type art_;
    std::vector<double> eigene_;  // each sample's CPU without the spin
    double spin_ms_ = 0;          // until the first sample: none
    double gesponnen_ = 0;
    bool ausgeloest_ = false;
};
