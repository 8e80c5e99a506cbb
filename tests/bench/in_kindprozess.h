#pragma once
// One start in a child process forked from the benchmark, in an empty working folder made before
// the fork (tests/bench/arbeitsordner.h): the clock starts before the fork, `start(beginn)` runs in
// the child and returns what it measured, which comes back through a pipe. A value-initialised
// result where the folder, the pipe or the child failed.

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <type_traits>

#include "tests/bench/arbeitsordner.h"

template <class Ergebnis, class Start>
Ergebnis in_kindprozess(Start start) {
    static_assert(std::is_trivially_copyable_v<Ergebnis>, "the result goes through a pipe as bytes");
    const Arbeitsordner arbeit;
    int rohr[2];
    if (arbeit.pfad().empty() || pipe(rohr) != 0)
        return {};
    const auto beginn = std::chrono::steady_clock::now();
    const pid_t kind = fork();
    if (kind == 0) {
        close(rohr[0]);
        if (chdir(arbeit.pfad().c_str()) != 0)
            _exit(126);
        const Ergebnis ergebnis = start(beginn);
        [[maybe_unused]] auto n = write(rohr[1], &ergebnis, sizeof ergebnis);
        _exit(0);
    }
    close(rohr[1]);
    Ergebnis ergebnis{};
    if (read(rohr[0], &ergebnis, sizeof ergebnis) != static_cast<ssize_t>(sizeof ergebnis))
        ergebnis = {};
    close(rohr[0]);
    waitpid(kind, nullptr, 0);
    return ergebnis;
}
