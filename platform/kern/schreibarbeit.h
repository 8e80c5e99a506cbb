#pragma once
// A folder's writer on the writers' thread (see speicherschreiber.h): the orders handed to it kept
// here until the lock lets them go to disk together, one document's on one read of its file. The
// lock is waited for by a step that the thread makes again after a pause, so that the thread stays
// free for other folders' writers and orders that come meanwhile join the next try. It tells the
// giving side only by counting down `unerledigt`, the documents' answers by their own posts.
#include <QSemaphore>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/kern/arbeitsfaden.h"
#include "platform/kern/speicherschreiber.h"
#include "platform/kern/speichersperre.h"

// The writers' clock, the steady one (schreiberuhr.cpp). In a translation unit of its own, so that a
// test program may link its own clock in its place, one run ahead to see the end's long waits pass.
std::chrono::steady_clock::time_point schreiberuhr();

class Schreibarbeit : public Arbeitsfaden::Getaktet {
  public:
    using Zeitpunkt = Arbeitsfaden::Zeitpunkt;
    // `unerledigt` counts the orders handed over and not yet done; it is counted down here.
    explicit Schreibarbeit(std::atomic<long long>& unerledigt) : unerledigt_(unerledigt) {}

    // Each called where the writer works, in the order the giving side handed them over:
    void nimm(Speicherauftrag& auftrag);
    // From `ab` on, what another's lock holds off goes beside; `am_ende`, the documents whose save
    // failed are tried again and what fails then goes beside too; `fertig`, where given, released once
    // everything taken is saved, failed or beside.
    void tue_alles(Zeitpunkt ab, bool am_ende, const std::shared_ptr<QSemaphore>& fertig);
    // As tue_alles at the end, but `versuch` is told as soon as the lock is found held elsewhere,
    // while the writer goes on waiting for it as at the end.
    void versuche_zum_ende(const std::shared_ptr<Speicherschreiber::Versuch>& versuch);
    std::optional<Zeitpunkt> faellig() const override { return faellig_; }
    // A try at the lock, then the saves; where it waits, the next try after a pause.
    void schritt() override;

  private:
    void erledigt();  // the lock let go, what was taken done

    std::atomic<long long>& unerledigt_;
    std::optional<Zeitpunkt> faellig_;
    std::deque<Speicherauftrag> offen_;
    long long genommen_ = 0;  // since `unerledigt_` was last counted down
    Sperrplatz platz_;        // the lock's files found once, held through a burst of saves
    Sperrwarten wartet_;
    // From when what the lock holds off goes beside (at the end); never while the writer waits.
    Zeitpunkt beiseite_ab_ = Zeitpunkt::max();
    bool am_ende_ = false;      // a failed save's changes go beside
    QStringList nur_beiseite_;  // where not empty, only these files' (a try for a window that may stay)
    // The documents whose last save failed, each as an order of its file with no change of its own
    // (the end's retry): they hold changes no save has held.
    std::vector<Speicherauftrag> gescheitert_;
    std::vector<std::shared_ptr<QSemaphore>> warten_;                    // released once offen_ is done
    std::vector<std::shared_ptr<Speicherschreiber::Versuch>> versuche_;  // told at a wait for the lock too
};
