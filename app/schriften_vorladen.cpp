#include "app/schriften_vorladen.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

SchriftkonfigurationVorladen::SchriftkonfigurationVorladen() {
    // Without a thread the configuration is read when the first font is used, as before.
    try {
        faden_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
    }
}

SchriftkonfigurationVorladen::~SchriftkonfigurationVorladen() {
    abwarten();
}

void SchriftkonfigurationVorladen::abwarten() {
    if (faden_.joinable())
        faden_.join();
}
