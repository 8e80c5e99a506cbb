#include "formula_core/register.h"

#include <map>
#include <string>
#include <utility>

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
    // Every key of a formula looks its name up again. A name once registered keeps its routine (a
    // second registration is only noted), so the one found last is what the register gives again.
    thread_local std::pair<std::string, Routine> zuletzt{};
    if (zuletzt.second != nullptr && zuletzt.first == name)
        return zuletzt.second;
    const auto& routinen = das_register().routinen;
    const auto it = routinen.find(name);
    if (it == routinen.end())
        return nullptr;
    zuletzt = {std::string(name), it->second};
    return it->second;
}

std::vector<std::string> registrierte_routinen() {
    std::vector<std::string> namen;
    for (const auto& [name, routine] : das_register().routinen) namen.push_back(name);
    return namen;
}

std::vector<std::string> doppelt_registrierte_routinen() {
    return das_register().doppelte;
}
