#include "platform/wmodul.h"

#include <dlfcn.h>

#include <QFileInfo>
#include <QLibrary>
#include <QString>

const void* wmodul::lade_und_rufe_eintritt(const char* datei, const char* eintritt) {
    // The modules lie beside this library, wherever it was installed: its own path says where.
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&wmodul::lade_und_rufe_eintritt), &info) || !info.dli_fname)
        return nullptr;
    const QString pfad = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath() + QLatin1Char('/') +
                         QLatin1String(datei);
    // Never unloaded: the tables point into the module for the rest of the program.
    QLibrary modul(pfad);
    modul.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    using Eintritt = const void* (*)();
    const auto eintrittspunkt = reinterpret_cast<Eintritt>(modul.resolve(eintritt));
    return eintrittspunkt ? eintrittspunkt() : nullptr;
}
