#pragma once
// A thread that runs the calls handed to it one after another, in the order given, and the steps of
// its clocked workers once they fall due; between them it waits on a condition variable, so that a
// call costs it a wake-up and no more. It starts with the first call and ends once it has had
// nothing to do for `ruht_hoechstens`; the next call starts it again. Where no thread can start, the
// calls run on the handing thread and the steps that fall due later on that thread's timers.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

class Arbeitsfaden {
  public:
    using Zeitpunkt = std::chrono::steady_clock::time_point;
    // A worker with steps of its own, looked at after each call handed over for it.
    class Getaktet {
      public:
        virtual ~Getaktet() = default;
        virtual std::optional<Zeitpunkt> faellig() const = 0;  // when its next step is due, where one is
        virtual void schritt() = 0;
    };

    explicit Arbeitsfaden(std::chrono::milliseconds ruht_hoechstens) : ruht_hoechstens_(ruht_hoechstens) {}
    Arbeitsfaden(const Arbeitsfaden&) = delete;
    Arbeitsfaden& operator=(const Arbeitsfaden&) = delete;

    // `ruf` after the calls handed over before it; its worker `fuer` (or none) looked at afterwards.
    // False where no thread could start and it ran here.
    bool gib(Getaktet* fuer, std::function<void()> ruf);
    // Until the calls handed over before are done.
    void warte_bis_durch();
    // `weg` goes where the calls run, after those handed over before.
    void gib_weg(std::unique_ptr<Getaktet> weg);
    // Around fork, from the owner's pthread_atfork: a child has no thread and runs nothing handed over.
    void vor_fork() { schutz_.lock(); }
    void nach_fork(bool im_kind);

  private:
    // The calls and the steps due, in that order, with `halt` held between them; the next step's time.
    std::optional<Zeitpunkt> mache(std::unique_lock<std::mutex>& halt);
    void laufe();

    const std::chrono::milliseconds ruht_hoechstens_;
    std::mutex schutz_;
    std::condition_variable geweckt_;
    std::deque<std::pair<Getaktet*, std::function<void()>>> rufe_;  // handed over and not yet run
    bool laeuft_ = false;                   // the thread runs, or the calls run here for want of one
    std::atomic<bool> nachgefragt_{false};  // where none runs: the handing thread's timer takes the next step
    std::vector<Getaktet*> getaktete_;      // of whoever runs the calls: workers that may have a step due
};
