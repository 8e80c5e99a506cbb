#pragma once
// The threads that the folders' writers (Speicherschreiber) borrow while they save or wait for their
// lock. A thread left without work waits a little for the next before it ends: a process that works
// in many folders one after the other keeps no more threads than folders in use at once, and a key
// typed after another makes no thread of its own.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

// How long a thread without work waits for the next before it ends.
inline constexpr std::chrono::milliseconds faden_ruht_hoechstens{2000};

class Fadenvorrat {
  public:
    // The process's; ended after everything made before its first use.
    static Fadenvorrat& der();
    // Runs `arbeit` on a waiting thread, else on a new one; std::system_error where none can be made.
    void gib(std::function<void()> arbeit);
    ~Fadenvorrat();  // once every thread has done its work

  private:
    Fadenvorrat();
    void arbeite(std::list<std::thread>::iterator selbst);

    std::mutex schutz_;
    std::condition_variable geweckt_;  // new work, the end
    std::condition_variable geendet_;  // a thread has ended
    std::deque<std::function<void()>> arbeiten_;
    int wartend_ = 0;                   // threads waiting for work
    std::list<std::thread> faeden_;     // those running
    std::vector<std::thread> beendet_;  // those ended, to be joined
    bool ende_ = false;
};
