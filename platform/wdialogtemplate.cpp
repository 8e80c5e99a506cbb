/*
 * Keeps pointers to registered dialog templates, which must therefore stay alive, and finds the
 * first whose name matches, ignoring case.
 */
#include "platform/wdialogtemplate.h"

#include <vector>

namespace wvorlage {

namespace {
std::vector<const Vorlage*>& alle() {
    // Made on first use, so static initialisers elsewhere can already register.
    static std::vector<const Vorlage*> vorlagen;
    return vorlagen;
}
}  // namespace

void registriere(const Vorlage* vorlage) {
    alle().push_back(vorlage);
}

const Vorlage* finde(const QString& name) {
    for (const Vorlage* v : alle())
        if (QString::fromUtf8(v->name).compare(name, Qt::CaseInsensitive) == 0)
            return v;
    return nullptr;
}

}  // namespace wvorlage
