/*
 * One template walks the shown stroked shapes, named before unnamed, and hands each to a caller
 * that keeps either its straight pieces or its whole subpaths. The dash test travels with the
 * shape, and each caller applies it to its own length.
 */
#include "tools/piclib/gezeigte_stuecke.h"

#include <set>

#include "tools/piclib/formen.h"
#include "tools/piclib/solide_stuecke.h"
#include "tools/piclib/striche_pruefen.h"

namespace {

constexpr double strichanteil_hoechstens = 0.9;
constexpr double perioden_wenigstens = 2.0;

// Calls `je_form(form, gestrichelt, ort)` for every shown stroked shape, with whether its pattern reads
// as dashes along a piece of a given length and its opening tag's offset.
template <class JeForm>
void je_gezeigte_form(const std::string& svg, const Benennungen& g, JeForm je_form) {
    const std::set<std::size_t> gestrichen = gestrichene(svg);
    const auto anteile = strich_anteile(svg), perioden = strich_perioden(svg);
    const auto erfasse = [&](const Element& e) {
        const std::size_t ort = e.oeffnend.anfang;
        if (!gestrichen.count(ort) || attribut(svg, e.oeffnend, "visibility") == "hidden")
            return;
        const auto anteil = anteile.find(ort);
        // The test refers to locals of this call, so je_form may use it only until it returns.
        je_form(
            form_von(svg, e.oeffnend),
            [&](double lang) {
                // "4 0.1" inks 4 / 4.1, about 0.98, and counts as solid; "6 4" inks 0.6 and
                // repeats every 10, so it needs a length of 20.
                return anteil != anteile.end() && anteil->second <= strichanteil_hoechstens &&
                       perioden.at(ort) * perioden_wenigstens <= lang;
            },
            ort);
    };
    for (const auto& [id, e] : g.elemente) erfasse(e);
    for (const Element& e : g.unbenannt) erfasse(e);
}

}  // namespace

std::vector<GezeigtesStueck> gezeigte_stuecke(const std::string& svg, const Benennungen& g) {
    std::vector<GezeigtesStueck> stuecke;
    je_gezeigte_form(svg, g, [&](const Form& f, const auto& gestrichelt, std::size_t) {
        for (const Strecke& s : f.strecken)
            if (laenge(s) > 0)
                stuecke.push_back({s, gestrichelt(laenge(s))});
    });
    return stuecke;
}

std::vector<GezeigterZug> gezeigte_zuege(const std::string& svg, const Benennungen& g) {
    std::vector<GezeigterZug> zuege;
    // Measured over the whole subpath: with "6 4", a square of side 15 is dashed here (60), while
    // its pieces (15) are not.
    je_gezeigte_form(svg, g, [&](const Form& f, const auto& gestrichelt, std::size_t ort) {
        for (const Teilpfad& t : f.teile)
            if (t.punkte.size() > 1 && laenge(t) > 0)
                zuege.push_back({t, gestrichelt(laenge(t)), ort});
    });
    return zuege;
}
