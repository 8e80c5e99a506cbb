#include "formula_core/register.h"

#include <map>

namespace {
struct Register {
    std::map<std::string, Routine, std::less<>> routinen;
    std::vector<std::string> doppelte;
};

// Built on first use, so registrations from static initialisers of any file find it ready.
Register& das_register() {
    static Register r;
    return r;
}
}  // namespace

bool registriere_routine(const char* name, Routine routine) {
    auto& r = das_register();
    if (!r.routinen.emplace(name, routine).second)
        r.doppelte.emplace_back(name);
    return true;
}

Routine finde_routine(std::string_view name) {
    const auto& routinen = das_register().routinen;
    const auto it = routinen.find(name);
    return it == routinen.end() ? nullptr : it->second;
}

std::vector<std::string> registrierte_routinen() {
    std::vector<std::string> namen;
    for (const auto& [name, routine] : das_register().routinen) namen.push_back(name);
    return namen;
}

std::vector<std::string> doppelt_registrierte_routinen() {
    return das_register().doppelte;
}
