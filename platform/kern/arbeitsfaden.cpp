/*
 * Runs queued calls and due steps in one loop, mache, entered by the detached thread through laufe
 * or, if none can start, by the caller of gib. Guarded by schutz_, laeuft_ admits one runner at a
 * time, so getaktete_ is used without the lock. The lock is released around each call and step,
 * which may therefore hand over more calls.
 */
#include "platform/kern/arbeitsfaden.h"

#include <QSemaphore>
#include <QTimer>
#include <algorithm>
#include <new>
#include <system_error>
#include <thread>
#include <utility>

using Uhr = std::chrono::steady_clock;

bool Arbeitsfaden::gib(Getaktet* fuer, std::function<void()> ruf) {
    std::unique_lock<std::mutex> halt(schutz_);
    rufe_.push_back({fuer, std::move(ruf)});
    if (laeuft_) {
        halt.unlock();
        geweckt_.notify_one();
        return true;
    }
    laeuft_ = true;
    try {
        std::thread([this] { laufe(); }).detach();
        return true;
    } catch (const std::system_error&) {
    }
    // Calls other threads add meanwhile are run by this loop too, as laeuft_ is still true.
    const std::optional<Zeitpunkt> naechster = mache(halt);
    laeuft_ = false;
    // At most one timer is pending; its empty call only makes mache look at the steps again.
    // Rounding up keeps it from firing before the step is due.
    if (naechster && !nachgefragt_.exchange(true))
        QTimer::singleShot(std::chrono::ceil<std::chrono::milliseconds>(*naechster - Uhr::now()), [this] {
            nachgefragt_ = false;
            gib(nullptr, [] {});
        });
    return false;
}

void Arbeitsfaden::warte_bis_durch() {
    // Shared, since release may still be touching the semaphore when acquire returns.
    const auto durch = std::make_shared<QSemaphore>();
    if (gib(nullptr, [durch] { durch->release(); }))
        durch->acquire();
}

void Arbeitsfaden::gib_weg(std::unique_ptr<Getaktet> weg) {
    gib(nullptr, [this, weg = std::shared_ptr<Getaktet>(std::move(weg))]() mutable {
        // Taken out before it is destroyed, or mache would call faellig on a dead worker.
        std::erase(getaktete_, weg.get());
        weg.reset();
    });
}

void Arbeitsfaden::nach_fork(bool im_kind) {
    if (im_kind) {
        rufe_.clear();
        getaktete_.clear();
        laeuft_ = nachgefragt_ = false;
        // Made afresh: the parent's thread may have been waiting on it.
        new (&geweckt_) std::condition_variable;
    }
    schutz_.unlock();
}

std::optional<Arbeitsfaden::Zeitpunkt> Arbeitsfaden::mache(std::unique_lock<std::mutex>& halt) {
    for (;;) {
        if (!rufe_.empty()) {
            auto [fuer, tue] = std::move(rufe_.front());
            rufe_.pop_front();
            halt.unlock();
            if (fuer && std::ranges::find(getaktete_, fuer) == getaktete_.end())
                getaktete_.push_back(fuer);
            tue();
            halt.lock();
            continue;
        }
        std::erase_if(getaktete_, [](const Getaktet* g) { return !g->faellig(); });
        if (getaktete_.empty())
            return std::nullopt;
        Getaktet* frueh =
            *std::ranges::min_element(getaktete_, {}, [](const Getaktet* g) { return *g->faellig(); });
        if (const Zeitpunkt wann = *frueh->faellig(); wann > Uhr::now())
            return wann;
        halt.unlock();
        frueh->schritt();
        halt.lock();
    }
}

void Arbeitsfaden::laufe() {
    std::unique_lock<std::mutex> halt(schutz_);
    const auto neu = [this] { return !rufe_.empty(); };
    for (;;) {
        if (const std::optional<Zeitpunkt> naechster = mache(halt))
            geweckt_.wait_until(halt, *naechster, neu);
        else if (!geweckt_.wait_for(halt, ruht_hoechstens_, neu))
            return (void)(laeuft_ = false);
    }
}
