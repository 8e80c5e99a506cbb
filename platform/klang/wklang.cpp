/*
 * Hides QSoundEffect behind void* in a table of functions and exports the table's address. The
 * caller owns what erzeuge returns and must end it with loesche.
 */
#include "platform/klang/wklang.h"

#include <QSoundEffect>
#include <QUrl>

namespace {

QSoundEffect* klang(void* k) {
    return static_cast<QSoundEffect*>(k);
}

const WKlangSchnittstelle schnittstelle{
    [] { return static_cast<void*>(new QSoundEffect); },
    [](void* k, const QString& pfad) { klang(k)->setSource(QUrl::fromLocalFile(pfad)); },
    [](void* k) { klang(k)->play(); },
    [](void* k) { klang(k)->stop(); },
    [](void* k) { delete klang(k); },
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const WKlangSchnittstelle* wklang_schnittstelle() {
    return &schnittstelle;
}
