/*
 * Walks the drawing's tags once with a stack of open elements, noting which labels stand inside
 * which id and which <use> refers to what. Labels in containers drawn by reference and repeated
 * names are reported during the walk. The <use> elements wait until the walk is over, since a
 * target may stand after its <use>; labels are then carried up through nested uses before the
 * repeats are reported.
 */
#include "tools/piclib/einmal_gezeichnet_pruefen.h"

#include <map>
#include <set>
#include <vector>

#include "tools/piclib/zeichnung_lesen.h"

namespace {

bool ist_beschriftung(const std::string& svg, const Tag& t) {
    return t.name == "g" && hat_attribut(svg, t, "data-tex");
}

// The id referred to, with href taking precedence over xlink:href. Anything but "#" and a name
// gives an empty string, which matches no entry, because empty ids are not recorded.
std::string verweis(const std::string& svg, const Tag& t) {
    std::string ziel = attribut(svg, t, "href");
    if (ziel.empty())
        ziel = attribut(svg, t, "xlink:href");
    return ziel.size() > 1 && ziel[0] == '#' ? ziel.substr(1) : std::string();
}

}  // namespace

std::string pruefe_einmal_gezeichnet(const std::string& svg) {
    static const std::set<std::string> nur_verwiesen{"defs", "symbol",  "clipPath",
                                                     "mask", "pattern", "marker"};
    struct Verwendung {
        std::string ziel, text;
        std::vector<std::string> in;  // the ids of the elements around it
    };
    std::map<std::string, std::set<std::string>> enthaelt;  // id -> the labels' TeX inside it
    std::vector<Verwendung> verwendungen;
    std::map<std::pair<std::string, std::string>, int> benannt;  // (TeX, data-nennt) -> how often
    std::string fehler;
    struct Offen {
        std::string name, id;
    };
    std::vector<Offen> stapel;
    for (const Tag& t : tags(svg)) {
        if (t.schliessend) {
            if (!stapel.empty())
                stapel.pop_back();
            continue;
        }
        const std::string id = attribut(svg, t, "id");
        if (ist_beschriftung(svg, t)) {
            const std::string tex = attribut(svg, t, "data-tex");
            // Goes from the outermost element inwards and stops at the first hit, so that nested
            // containers give one message per label.
            for (const Offen& o : stapel)
                if (nur_verwiesen.count(o.name)) {
                    fehler += "\n  label \"" + tex + "\" stands inside <" + o.name +
                              ">, which is drawn only where something refers to it: a label is drawn once, "
                              "where it stands";
                    break;
                }
            for (const Offen& o : stapel)
                if (!o.id.empty())
                    enthaelt[o.id].insert(tex);
            // The label itself is not on the stack yet, so its own id is entered separately.
            if (!id.empty())
                enthaelt[id].insert(tex);
            // Comparing with 2 reports a pair once, at its second label; a third adds no message.
            if (hat_attribut(svg, t, "data-nennt") && ++benannt[{tex, attribut(svg, t, "data-nennt")}] == 2)
                fehler += "\n  label \"" + tex + "\" names \"" + attribut(svg, t, "data-nennt") +
                          "\" twice: one label for each quantity";
        }
        if (t.name == "use") {
            Verwendung v{verweis(svg, t), std::string(text_von(svg, t)), {}};
            for (const Offen& o : stapel)
                if (!o.id.empty())
                    v.in.push_back(o.id);
            verwendungen.push_back(std::move(v));
        }
        // A self-closing element has no closing tag that would pop it again.
        if (!t.selbst)
            stapel.push_back({t.name, id});
    }
    // A <use> inside an element draws what it refers to as a part of it: carried up until nothing grows.
    for (bool gewachsen = true; gewachsen;) {
        // If b uses a and c uses b, a label in a reaches b and then c, in a second pass where c's
        // <use> comes first. The loop ends because the sets only grow and the labels are finite.
        gewachsen = false;
        for (const Verwendung& v : verwendungen) {
            const auto z = enthaelt.find(v.ziel);
            if (z == enthaelt.end())
                continue;
            // A copy, since the set being filled may be the target's own where a <use> stands
            // inside what it refers to.
            const std::set<std::string> texte = z->second;
            for (const std::string& um : v.in)
                for (const std::string& tex : texte) gewachsen = enthaelt[um].insert(tex).second || gewachsen;
        }
    }
    for (const Verwendung& v : verwendungen)
        if (const auto z = enthaelt.find(v.ziel); z != enthaelt.end())
            for (const std::string& tex : z->second)
                fehler += "\n  " + v.text + " draws label \"" + tex +
                          "\" once more: a label is drawn once, where it stands";
    return fehler;
}
