#include "platform/ende_auf_signal.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <cerrno>

#include "platform/kern/speicherschreiber.h"

namespace {

volatile sig_atomic_t schreibende = -1;  // the pipe's write end
// Lock-free, so the handler may use them. `begonnen`: set by the first signal and by an end without
// one. `signalisiert`: by the first signal only, so that a signal while an end without one waits
// (Ctrl+Q, the lock held elsewhere) is that end's first, and it waits on as after Ctrl+Q.
std::atomic<bool> begonnen{false};
std::atomic<bool> signalisiert{false};
static_assert(std::atomic<bool>::is_always_lock_free);

void bei_signal(int) {
    const int alt = errno;
    begonnen.store(true);
    if (signalisiert.exchange(true)) {
        // The loop may run no more (the end waits for the writers): the handler lets it go on.
        Speicherschreiber::lege_ab_jetzt_beiseite();
    } else {
        // A full pipe already holds a byte that says the same; where the loop has ended, the end
        // is on its way and nothing more is to be done.
        [[maybe_unused]] const ssize_t n = ::write(schreibende, "x", 1);
    }
    errno = alt;
}

// A box is answered as its Escape would (a dialog's done: none refuses it); the end retried from the loop.
void beende_ohne_box(const std::function<void()>& beenden) {
    QWidget* box = QApplication::activeModalWidget();
    if (box == nullptr)
        return beenden();
    if (auto* dialog = qobject_cast<QDialog*>(box))
        dialog->done(QDialog::Rejected);
    else
        box->close();
    QTimer::singleShot(0, [beenden] { beende_ohne_box(beenden); });
}

}  // namespace

void ende_hat_begonnen() noexcept {
    begonnen.store(true);
}

bool ende_hat_schon_begonnen() noexcept {
    return begonnen.load();
}

void beende_auf_signal(std::function<void()> beenden) {
    int rohr[2];
    if (::pipe2(rohr, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    schreibende = rohr[1];
    auto* melder = new QSocketNotifier(rohr[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(melder, &QSocketNotifier::activated, melder, [beenden, lese = rohr[0]] {
        char puffer[64];
        while (::read(lese, puffer, sizeof puffer) > 0) {
        }
        beende_ohne_box(beenden);
    });
    struct sigaction aktion {};
    aktion.sa_handler = &bei_signal;
    sigemptyset(&aktion.sa_mask);
    aktion.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(signal, &aktion, nullptr);
}
