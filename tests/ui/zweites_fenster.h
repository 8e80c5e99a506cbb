#pragma once
// A second main window on the test's folder, in a process of its own as a second instance of the
// program is, doing one step at a time when told; the steps are the test's (a letter and a short
// text). A step may be sent and waited for later, so that the two windows work at the same time.

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>

#include "app/form1_numarel.h"
#include "platform/kern/speicherschreiber.h"
#include "tests/schreiberauftraege.h"
#include "tests/ui/testprozess.h"

class ZweitesFenster {
  public:
    using Schritt = std::function<void(char was, const char* text)>;

    // The second window's side, in the process the first one started: runs `schritt` for each
    // step it is told, in the first one's folder, and ends the process when told to.
    [[noreturn]] static void bediene(const char* rolle, const Schritt& schritt) {
        int hin = -1, her = -1, ordner = 0;
        if (std::sscanf(rolle, "%d %d %n", &hin, &her, &ordner) != 2)
            ::_exit(125);
        // The fixture's folder, still empty, is not this window's: it works in the first one's.
        QDir().rmdir(QDir::currentPath());
        if (!QDir::setCurrent(QString::fromLocal8Bit(rolle + ordner)))
            ::_exit(125);
        Befehl befehl{};
        while (::read(hin, &befehl, sizeof befehl) == sizeof befehl && befehl.was != 'q') {
            schritt(befehl.was, befehl.text);
            // A step is done when its saves are: the first window reads what it left.
            warte_auf_speicher("nmrl_log.log");
            warte_auf_speicher("nmrl.ini");
            QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
            const char fertig = 1;
            if (::write(her, &fertig, 1) != 1)
                break;
        }
        sichere_zum_ende();
        ::_exit(0);
    }

    // The first window's side: starts the second on the current folder.
    ZweitesFenster() {
        int hin[2], her[2];
        if (::pipe(hin) != 0 || ::pipe(her) != 0)
            return;
        // Only the second window's ends of the pipes go over into its process.
        ::fcntl(hin[1], F_SETFD, FD_CLOEXEC);
        ::fcntl(her[0], F_SETFD, FD_CLOEXEC);
        kind_ = starte_testprozess(QByteArray::number(hin[0]) + " " + QByteArray::number(her[1]) + " " +
                                   QFile::encodeName(QDir::currentPath()));
        ::close(hin[0]);
        ::close(her[1]);
        hin_ = hin[1];
        her_ = her[0];
    }
    ~ZweitesFenster() {
        sende('q');
        ::close(hin_);
        ::close(her_);
        ergebnis_von(kind_);
    }
    ZweitesFenster(const ZweitesFenster&) = delete;
    ZweitesFenster& operator=(const ZweitesFenster&) = delete;

    // True once the step is done.
    bool tue(char was, const char* text = "") { return sende(was, text) && warte(); }

    // Tells the second window to do a step, without waiting for it.
    // False, said as a failure, where the second window has ended before it: at its own bound, a
    // save of its that stood.
    bool sende(char was, const char* text = "") {
        Befehl befehl{was, {}};
        std::strncpy(befehl.text, text, sizeof befehl.text - 1);
        if (kind_ <= 0)
            return false;
        if (schreibe_ohne_sigpipe(hin_, &befehl, sizeof befehl))
            return true;
        ADD_FAILURE() << "the second window ended before its step '" << was << "'";
        return false;
    }
    // True once the step last sent is done; false when it is not done within `hoechstens`.
    bool warte(std::chrono::milliseconds hoechstens = kind_hoechstens) {
        return byte_binnen(her_, hoechstens).has_value();
    }

  private:
    // A write into the pipe of a window that has ended raises SIGPIPE, which would end this process
    // past the fixture's cleanup, its folders left behind: blocked for the write, and the one the
    // write raised taken before the mask goes back, so that the write fails as any other.
    static bool schreibe_ohne_sigpipe(int pipe, const void* daten, std::size_t laenge) {
        sigset_t sigpipe, vorher;
        sigemptyset(&sigpipe);
        sigaddset(&sigpipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &sigpipe, &vorher);
        const bool geschrieben = ::write(pipe, daten, laenge) == static_cast<ssize_t>(laenge);
        if (!geschrieben && errno == EPIPE) {
            const timespec sofort{0, 0};
            sigtimedwait(&sigpipe, nullptr, &sofort);
        }
        pthread_sigmask(SIG_SETMASK, &vorher, nullptr);
        return geschrieben;
    }
    struct Befehl {
        char was;
        char text[16];
    };
    pid_t kind_ = -1;
    int hin_ = -1;
    int her_ = -1;
};
