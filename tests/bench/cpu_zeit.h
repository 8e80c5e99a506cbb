#pragma once
// CPU time so far, in milliseconds: the whole process's (every thread's) by default, or the calling
// thread's with CLOCK_THREAD_CPUTIME_ID. A figure on CPU time holds where a busy machine keeps the
// measured code waiting for a core, which a wall time does not.
#include <ctime>

inline double cpu_ms(clockid_t uhr = CLOCK_PROCESS_CPUTIME_ID) {
    timespec t{};
    clock_gettime(uhr, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}
