#include "tools/piclib/gezeigte_stuecke.h"

#include <set>

#include "tools/piclib/formen.h"
#include "tools/piclib/solide_stuecke.h"
#include "tools/piclib/striche_pruefen.h"

namespace {

constexpr double strichanteil_hoechstens = 0.9;
constexpr double perioden_wenigstens = 2.0;

}  // namespace

std::vector<GezeigtesStueck> gezeigte_stuecke(const std::string& svg, const Benennungen& g) {
    const std::set<std::size_t> gestrichen = gestrichene(svg);
    const auto anteile = strich_anteile(svg), perioden = strich_perioden(svg);
    std::vector<GezeigtesStueck> stuecke;
    const auto erfasse = [&](const Element& e) {
        const std::size_t ort = e.oeffnend.anfang;
        if (!gestrichen.count(ort) || attribut(svg, e.oeffnend, "visibility") == "hidden")
            return;
        for (const Strecke& s : form_von(svg, e.oeffnend).strecken) {
            if (!(laenge(s) > 0))
                continue;
            const auto anteil = anteile.find(ort);
            const bool gestrichelt = anteil != anteile.end() && anteil->second <= strichanteil_hoechstens &&
                                     perioden.at(ort) * perioden_wenigstens <= laenge(s);
            stuecke.push_back({s, gestrichelt});
        }
    };
    for (const auto& [id, e] : g.elemente) erfasse(e);
    for (const Element& e : g.unbenannt) erfasse(e);
    return stuecke;
}
