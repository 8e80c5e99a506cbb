#include "tests/faelle/absturzbericht.h"

#include <execinfo.h>
#include <signal.h>
#include <unistd.h>

#include <initializer_list>

#if !defined(__SANITIZE_ADDRESS__)
namespace {

// Only what is safe in a handler: write, and backtrace once it is loaded; backtrace_symbols_fd
// allocates nothing.
void bei_absturz(int signal) {
    static const char kopf[] = "\ncrashed by a signal; the faulting thread's stack:\n";
    (void)!::write(STDERR_FILENO, kopf, sizeof kopf - 1);
    void* stapel[64];
    ::backtrace_symbols_fd(stapel, ::backtrace(stapel, 64), STDERR_FILENO);
    // The handler was reset on entry and the signal is not blocked: it ends the process at once.
    ::raise(signal);
}

}  // namespace

void berichte_abstuerze_mit_stapel() {
    // The first backtrace loads the unwinder, which a handler must not do.
    void* vorab[1];
    (void)::backtrace(vorab, 1);
    struct sigaction art {};
    art.sa_handler = bei_absturz;
    art.sa_flags = SA_RESETHAND | SA_NODEFER;
    sigemptyset(&art.sa_mask);
    for (const int s : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) ::sigaction(s, &art, nullptr);
}
#else
void berichte_abstuerze_mit_stapel() {}
#endif
