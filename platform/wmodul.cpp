#include "platform/wmodul.h"

#include <dlfcn.h>

#include <string>

const void* lade_modul(const char* datei, const char* eintritt) {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&lade_modul), &info) || !info.dli_fname)
        return nullptr;
    std::string pfad = info.dli_fname;
    const auto strich = pfad.rfind('/');
    pfad = (strich == std::string::npos ? std::string(".") : pfad.substr(0, strich)) + "/" + datei;
    void* handle = dlopen(pfad.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return nullptr;
    using Eintritt = const void* (*)();
    auto Eintrittspunkt = reinterpret_cast<Eintritt>(dlsym(handle, eintritt));
    return Eintrittspunkt ? Eintrittspunkt() : nullptr;
}
