#include "platform/wpause.h"

#include <QApplication>
#include <QWidget>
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
    if (repaint && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        // repaint() paints synchronously and dispatches nothing, unlike processEvents().
        for (QWidget* fenster : QApplication::topLevelWidgets()) {
            if (fenster->isVisible())
                fenster->repaint();
        }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void WSetPausesOffForTests(bool aus) {
    pausen_aus = aus;
}

long long WPausedMillisecondsTotal() {
    return summe_ms;
}
