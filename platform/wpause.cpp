#include "platform/wpause.h"

#include <QApplication>
#include <chrono>
#include <thread>

namespace {

bool pausen_aus = false;
long long summe_ms = 0;

}  // namespace

void WPause(int milliseconds, bool repaint) {
    if (milliseconds <= 0)
        return;
    summe_ms += milliseconds;
    if (pausen_aus)
        return;
    const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    if (repaint && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        // Only the update requests that changes have posted: the windows paint what changed, and no
        // input, timer or other event is dispatched. One pass over the queue for every receiver:
        // asking window by window walked every widget of the application to find the windows, on
        // each of the shutter's frames.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
    // The painting counts towards the pause.
    std::this_thread::sleep_until(ende);
}

void WSetPausesOffForTests(bool aus) {
    pausen_aus = aus;
}

long long WPausedMillisecondsTotal() {
    return summe_ms;
}
