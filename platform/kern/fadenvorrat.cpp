#include "platform/kern/fadenvorrat.h"

#include <pthread.h>

#include <utility>

Fadenvorrat& Fadenvorrat::der() {
    static Fadenvorrat vorrat;
    return vorrat;
}

Fadenvorrat::Fadenvorrat() {
    // A child of fork has none of its parent's threads: it starts with none. The lock is held across
    // the fork, so that the child's copy of the state is a whole one; the threads' objects name
    // threads the child does not have, so they are kept, never joined nor destroyed.
    static Fadenvorrat* selbst = nullptr;
    selbst = this;
    ::pthread_atfork([] { selbst->schutz_.lock(); }, [] { selbst->schutz_.unlock(); },
                     [] {
                         Fadenvorrat& v = *selbst;
                         new std::list<std::thread>(std::move(v.faeden_));
                         new std::vector<std::thread>(std::move(v.beendet_));
                         v.faeden_.clear();
                         v.beendet_.clear();
                         v.arbeiten_.clear();
                         v.wartend_ = 0;
                         v.schutz_.unlock();
                     });
}

Fadenvorrat::~Fadenvorrat() {
    std::unique_lock<std::mutex> halt(schutz_);
    ende_ = true;
    geweckt_.notify_all();
    geendet_.wait(halt, [&] { return faeden_.empty(); });
    std::vector<std::thread> enden = std::exchange(beendet_, {});
    halt.unlock();
    for (std::thread& t : enden) t.join();
}

void Fadenvorrat::gib(std::function<void()> arbeit) {
    std::vector<std::thread> enden;
    {
        const std::lock_guard<std::mutex> halt(schutz_);
        enden = std::exchange(beendet_, {});
        arbeiten_.push_back(std::move(arbeit));
        if (wartend_ > static_cast<int>(arbeiten_.size()) - 1) {
            geweckt_.notify_one();
        } else {
            faeden_.emplace_back();
            const auto selbst = std::prev(faeden_.end());
            try {
                *selbst = std::thread([this, selbst] { arbeite(selbst); });
            } catch (...) {
                faeden_.erase(selbst);
                arbeiten_.pop_back();
                throw;
            }
        }
    }
    for (std::thread& t : enden) t.join();
}

void Fadenvorrat::arbeite(std::list<std::thread>::iterator selbst) {
    std::unique_lock<std::mutex> halt(schutz_);
    for (;;) {
        ++wartend_;
        const bool hat_arbeit =
            geweckt_.wait_for(halt, faden_ruht_hoechstens, [&] { return !arbeiten_.empty() || ende_; });
        --wartend_;
        if (!hat_arbeit || arbeiten_.empty())
            break;
        std::function<void()> arbeit = std::move(arbeiten_.front());
        arbeiten_.pop_front();
        halt.unlock();
        arbeit();
        arbeit = nullptr;
        halt.lock();
    }
    // Joined by the next that gives work, or at the end.
    beendet_.push_back(std::move(*selbst));
    faeden_.erase(selbst);
    geendet_.notify_all();
}
