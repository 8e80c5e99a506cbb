#include "app/anzeige_abwarten.h"

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

void warte_auf_anzeige() {
    const char* plattform = std::getenv("QT_QPA_PLATFORM");
    if (plattform != nullptr && *plattform != '\0' && std::strncmp(plattform, "xcb", 3) != 0)
        return;
    const char* anzeige = std::getenv("DISPLAY");
    if (anzeige == nullptr || *anzeige == '\0')
        return;
    for (int versuch = 0; versuch < 50; ++versuch) {
        xcb_connection_t* verbindung = xcb_connect(nullptr, nullptr);
        const bool verbunden = xcb_connection_has_error(verbindung) == 0;
        xcb_disconnect(verbindung);
        if (verbunden)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}
