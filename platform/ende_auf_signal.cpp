#include "platform/ende_auf_signal.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <cerrno>

namespace {

volatile sig_atomic_t schreibende = -1;  // the pipe's write end

void bei_signal(int) {
    const int alt = errno;
    // The first signal closes the window through the loop. A full pipe already holds a byte that says
    // the same; where the loop has ended, the end is on its way and waits on. The end at once the
    // writers' wait sees by itself.
    if (ende_durch(Endeanlass::signal) == Endestand::signalisiert) {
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
