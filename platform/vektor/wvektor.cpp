/*
 * Exports a constant table of the two drawing functions, which stays valid while the module is
 * loaded.
 */
#include "platform/vektor/wvektor.h"

#include "platform/vektor/wvektorbild.h"

namespace {
const WVektorSchnittstelle schnittstelle{rastere_vektorbild, zeichne_vektorbild};
}  // namespace

extern "C" __attribute__((visibility("default"))) const WVektorSchnittstelle* wvektor_schnittstelle() {
    return &schnittstelle;
}
