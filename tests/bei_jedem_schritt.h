#pragma once
// Runs a step in a child process and kills it (SIGKILL) just before its n-th change of the file system
// (a write, a sync, a rename, a link, an unlink, an open that may make a file), every thread counted, as
// a kill at that moment would find it. For a test that kills a step at each of its moments in turn.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "tests/als_benutzer.h"

// Whether the system call a tracee stopped at changes what the file system holds.
inline bool aendert_dateien(const user_regs_struct& r) {
    switch (r.orig_rax) {
        case SYS_write:
        case SYS_pwrite64:
        case SYS_writev:
        case SYS_fsync:
        case SYS_fdatasync:
        case SYS_rename:
        case SYS_renameat:
        case SYS_renameat2:
        case SYS_link:
        case SYS_linkat:
        case SYS_unlink:
        case SYS_unlinkat:
        case SYS_ftruncate:
        case SYS_fchmod:
            return true;
        case SYS_open:
            return (r.rsi & O_CREAT) != 0;
        case SYS_openat:
            return (r.rdx & O_CREAT) != 0;
        default:
            return false;
    }
}

// Whether the system call removes a name: a step that is done with what it saved.
inline bool entfernt_datei(const user_regs_struct& r) {
    return r.orig_rax == SYS_unlink || r.orig_rax == SYS_unlinkat;
}

// True where the child was killed before its `n`-th change (counted from 1), of those `zaehlt` counts;
// false where it ended first, or could not be traced. A step that neither reaches that change nor ends
// within kind_hoechstens (a save that stands) is ended by its alarm, and fails the test.
inline bool toete_vor_schritt(int n, const std::function<void()>& schritt,
                              bool (*zaehlt)(const user_regs_struct&) = aendert_dateien) {
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::alarm(static_cast<unsigned>(kind_hoechstens.count()));
        ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        ::raise(SIGSTOP);
        schritt();
        ::_exit(0);
    }
    int status = 0;
    if (kind < 0 || ::waitpid(kind, &status, 0) != kind || !WIFSTOPPED(status) ||
        ::ptrace(PTRACE_SETOPTIONS, kind, nullptr,
                 PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL | PTRACE_O_TRACECLONE) != 0) {
        ::kill(kind, SIGKILL);
        ::waitpid(kind, nullptr, 0);
        return false;
    }
    int schritte = 0;
    bool getoetet = false;
    pid_t faden = kind;
    int signal = 0;
    for (;;) {
        ::ptrace(PTRACE_SYSCALL, faden, nullptr, reinterpret_cast<void*>(static_cast<long>(signal)));
        faden = ::waitpid(-1, &status, __WALL);
        if (faden == kind && WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM)
            ADD_FAILURE() << "the traced step neither reached its change " << n << " nor ended within "
                          << kind_hoechstens.count() << " s";
        if (faden < 0 || (faden == kind && (WIFEXITED(status) || WIFSIGNALED(status))))
            break;
        signal = 0;
        if (!WIFSTOPPED(status))
            continue;
        const int gestoppt = WSTOPSIG(status);
        if (gestoppt == (SIGTRAP | 0x80)) {
            user_regs_struct r{};
            // Entry and exit stop alike; an entry's rax is -ENOSYS.
            if (!getoetet && ::ptrace(PTRACE_GETREGS, faden, nullptr, &r) == 0 &&
                static_cast<long>(r.rax) == -ENOSYS && zaehlt(r) && ++schritte == n) {
                ::kill(kind, SIGKILL);
                getoetet = true;
            }
        } else if (gestoppt != SIGTRAP && gestoppt != SIGSTOP) {
            signal = gestoppt;  // the child's own, passed on
        }
    }
    while (::waitpid(-1, nullptr, __WALL) > 0) {
    }
    return getoetet;
}
