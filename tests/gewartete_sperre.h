#pragma once
// The folder's lock waited for, for the tests that stand for another instance or take the lock
// around a save of their own: tried by the one rule of waiting (Sperrwarten) until it is held, no
// lock can exist, or `warten` has passed.
#include <QString>
#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "platform/kern/speichersperre.h"

class GewarteteSperre {
  public:
    explicit GewarteteSperre(const QString& datei,
                             std::chrono::milliseconds warten = std::chrono::milliseconds::max()) {
        using Uhr = Sperrwarten::Uhr;
        const auto anfang = Uhr::now();
        Sperrwarten wartet;
        for (;;) {
            sperre_.emplace(datei);
            if (sperre_->grund() != Speichersperre::Grund::besetzt)
                return;
            const auto jetzt = Uhr::now();
            const auto gewartet = std::chrono::duration_cast<std::chrono::milliseconds>(jetzt - anfang);
            if (gewartet >= warten)
                return;
            const auto pause = std::min(wartet.nach_versuch(*sperre_, jetzt), warten - gewartet);
            sperre_.reset();
            std::this_thread::sleep_for(pause);
        }
    }
    bool gehalten() const { return sperre_->gehalten(); }

  private:
    std::optional<Speichersperre> sperre_;
};
