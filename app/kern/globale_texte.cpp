#include "app/kern/globale_texte.h"

#include <algorithm>
#include <map>

#include "app/kern/texte_rahmen.h"

namespace {

struct Tabelle {
    std::map<int, WString> eintraege;
    std::vector<int> doppelte;
};

Tabelle& roh() {
    static Tabelle tabelle;
    return tabelle;
}

template <class Block>
void trage_ein(Tabelle& t, const Block& block) {
    for (const GlobalerText& e : block) {
        if (!t.eintraege.emplace(e.nummer, WString(e.text)).second)
            t.doppelte.push_back(e.nummer);
    }
}

// Built on first use, with the frame's own block first, so a block registered from any static
// initialiser finds the table ready.
Tabelle& tabelle() {
    static Tabelle& t = []() -> Tabelle& {
        trage_ein(roh(), rahmentexte());
        return roh();
    }();
    return t;
}

}  // namespace

bool registriere_texte(std::initializer_list<GlobalerText> block) {
    trage_ein(tabelle(), block);
    return true;
}

const WString& globale_texte(int nummer) {
    static const WString leer("");
    const Tabelle& t = tabelle();
    auto it = t.eintraege.find(nummer);
    return it == t.eintraege.end() ? leer : it->second;
}

std::vector<Textfeld> alle_globalen_texte() {
    std::vector<Textfeld> alle;
    for (const auto& [nummer, text] : tabelle().eintraege) alle.push_back({nummer, text});
    return alle;
}

std::vector<int> doppelte_textnummern() {
    return tabelle().doppelte;
}
