/*
 * Compares a drawing's labels with a table of its triangles and quadrilaterals. lies_tabelle
 * parses the table into figures, and nach_regel gives each its default symbols, which later table
 * lines may replace. pruefe_figuren reduces a labelled element to a point, line or arc, finds with
 * steht_an which parts of a figure it lies on, and reports a symbol that the table gives to other
 * parts. figuren_masse computes measures from the same table, and benannte_stellen gives the
 * points that span the parts a label's symbols stand for.
 */
#include "tools/piclib/figuren_pruefen.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "tools/piclib/arten_pruefen.h"
#include "tools/piclib/benennungen_lesen.h"
#include "tools/piclib/formen.h"
#include "tools/piclib/masszahl.h"
#include "tools/piclib/tabellen.h"

namespace {

// How near a point must lie to a corner, a line or a position along a side to stand there, in user
// units; the same as the side labels' rule.
constexpr double nah = 2.0;
// How far a dimension line may stand beside the side or section it measures.
constexpr double daneben_hoechstens = 40.0;
// How far from a right angle a height may run, in degrees.
constexpr double rechtwinklig_grad = 2.0;

struct Punkt {
    double x = 0, y = 0;
};

// Points exactly `nah` apart still count as the same.
bool bei(Punkt p, Punkt q) {
    return std::hypot(q.x - p.x, q.y - p.y) <= nah;
}

// What a letter of a figure names: a corner, a line between two corners (a side or a diagonal), a
// height (in a triangle from corner a, in a quadrilateral onto the side from a to b), an angle at
// corner a, or the section of the side facing corner a that the foot of a's height cuts off at b's end.
enum class Ort { ecke, strecke, hoehe, winkel, abschnitt };

// One part of a figure. Equality compares a and b in order, so a line from A to B differs from one
// from B to A; lookups must use the order nach_regel stored. b stays empty for a corner, an angle
// and the height of a triangle.
struct Stelle {
    Ort ort;
    std::string a, b;
    bool operator==(const Stelle&) const = default;
};

// The corners must be listed in their order round the figure, as neighbours, sides and diagonals
// are derived from their positions. A symbol may stand for several parts, and `stellen` also holds
// parts that have no symbol.
struct Figur {
    int zeile = 0;  // of the table, for messages
    std::vector<std::pair<std::string, Punkt>> ecken;
    std::map<std::string, std::vector<Stelle>> namen;  // by symbol as the rows write it
    std::vector<Stelle> stellen;                       // every element the figure has

    Punkt ecke(const std::string& buchstabe) const {
        for (const auto& [b, p] : ecken)
            if (b == buchstabe)
                return p;
        // An unknown letter gives 0,0. figuren_masse looks up b before it knows the kind of part,
        // so the empty b of an angle ends here and goes unused.
        return {};
    }
    std::string buchstaben() const {
        std::string s;
        for (const auto& e : ecken) s += e.first;
        return s;
    }
    // The corners before and after a round the figure: the far ends of the two sides that meet at a.
    std::pair<Punkt, Punkt> nachbarn(const std::string& a) const {
        const std::size_t n = ecken.size();
        std::size_t i = 0;
        while (i < n && ecken[i].first != a) ++i;
        // Adding n before subtracting 1 keeps the unsigned index from going below zero: for A in A
        // B C D the neighbours are D and B.
        return {ecken[(i + n - 1) % n].second, ecken[(i + 1) % n].second};
    }
    // The corners other than a (of a triangle: the ends of the side facing a).
    std::vector<std::string> ausser(const std::string& a) const {
        // Keeps the order of the table. Callers take entries 0 and 1 as the two ends of a
        // triangle's side and depend on that order being the same in each call.
        std::vector<std::string> v;
        for (const auto& e : ecken)
            if (e.first != a)
                v.push_back(e.first);
        return v;
    }
};

std::string klein(const std::string& s) {
    std::string k = s;
    // The cast is needed because std::tolower is undefined for negative char values other than
    // EOF.
    for (char& c : k) c = char(std::tolower(static_cast<unsigned char>(c)));
    return k;
}

// The Greek letter of a corner's angle, as the rows write it.
std::string griechisch(const std::string& ecke) {
    static const std::map<std::string, std::string> buchstaben{
        {"A", "α"}, {"B", "β"}, {"C", "γ"}, {"D", "δ"}};
    // Corners beyond D have no letter here; the empty string makes nach_regel enter the angle
    // without a symbol.
    const auto b = buchstaben.find(ecke);
    return b == buchstaben.end() ? std::string() : b->second;
}

// The elements of the figure and the names the textbook gives them.
void nach_regel(Figur& f) {
    const std::size_t n = f.ecken.size();
    // Enters a part in `stellen` even where its symbol is empty, so that a table line can still
    // name it and steht_an can still find a line lying there.
    const auto nenne = [&](const std::string& symbol, Stelle s) {
        f.stellen.push_back(s);
        if (!symbol.empty())
            f.namen[symbol].push_back(s);
    };
    for (std::size_t i = 0; i < n; ++i) {
        const std::string& e = f.ecken[i].first;
        nenne(e, {Ort::ecke, e, {}});
        nenne(griechisch(e), {Ort::winkel, e, {}});
    }
    if (n == 3) {
        // In a triangle a side takes the letter of the corner it faces: a runs between B and C,
        // and ha comes down on it from A.
        for (std::size_t i = 0; i < 3; ++i) {
            const std::string& e = f.ecken[i].first;
            const std::vector<std::string> seite = f.ausser(e);
            nenne(klein(e), {Ort::strecke, seite[0], seite[1]});
            nenne("h" + klein(e), {Ort::hoehe, e, {}});
            // The foot of h_c cuts c into p at B's end and q at A's.
            for (const std::string& ende : seite)
                nenne(e != "C" ? "" : ende == "B" ? "p" : ende == "A" ? "q" : "", {Ort::abschnitt, e, ende});
        }
    } else {
        // In a quadrilateral a side takes the letter of the corner it starts from: with A B C D, a
        // runs from A to B and d from D back to A. The heights take the letter of the side they
        // stand on.
        for (std::size_t i = 0; i < 4; ++i)
            nenne(klein(f.ecken[i].first), {Ort::strecke, f.ecken[i].first, f.ecken[(i + 1) % 4].first});
        for (std::size_t i = 0; i < 4; ++i)
            nenne("h" + klein(f.ecken[i].first), {Ort::hoehe, f.ecken[i].first, f.ecken[(i + 1) % 4].first});
        // The diagonals get their symbols by position: e joins the first and third corners, f the
        // second and fourth.
        nenne("e", {Ort::strecke, f.ecken[0].first, f.ecken[2].first});
        nenne("f", {Ort::strecke, f.ecken[1].first, f.ecken[3].first});
    }
}

std::string beschreibe(const Figur& f, const Stelle& s) {
    switch (s.ort) {
        case Ort::ecke:
            return "corner " + s.a;
        case Ort::strecke:
            return "the line between " + s.a + " and " + s.b;
        case Ort::hoehe:
            return f.ecken.size() == 3 ? "the height from " + s.a
                                       : "the height onto the side between " + s.a + " and " + s.b;
        case Ort::winkel:
            return "the angle at " + s.a;
        case Ort::abschnitt: {
            const std::vector<std::string> seite = f.ausser(s.a);
            return "the section at " + s.b + "'s end of the side between " + seite[0] + " and " + seite[1] +
                   " (cut off by the height from " + s.a + ")";
        }
    }
    return {};
}

bool lies_punkt(const std::string& text, Punkt& p) {
    char rest = 0;
    // The extra %c detects trailing text: "3,4" converts two values and passes, "3,4x" converts
    // three and fails, "3" converts one and fails.
    return std::sscanf(text.c_str(), "%lf,%lf%c", &p.x, &p.y, &rest) == 2;
}

// A figure's line: "dreieck A x,y B x,y C x,y" or "viereck" with four corners in their order round
// the figure. A name's line: "<symbol> <element> <corners>[, <element> <corners>]...", which gives the
// symbol those elements in place of the textbook's.
std::vector<Figur> lies_tabelle(const std::string& tabelle, std::string& fehler) {
    std::vector<Figur> figuren;
    std::istringstream ein(tabelle);
    std::string zeile;
    int nummer = 0;
    while (std::getline(ein, zeile)) {
        // Blank and comment lines count too, so that the number in a message is the line's number
        // in the table.
        ++nummer;
        const auto falsch = [&](const std::string& warum) {
            fehler += "\n  table line " + std::to_string(nummer) + ": " + warum;
        };
        std::istringstream w(zeile);
        std::string erstes;
        if (!(w >> erstes) || erstes[0] == '#')
            continue;
        if (erstes == "dreieck" || erstes == "viereck") {
            Figur f;
            f.zeile = nummer;
            std::string buchstabe, lage;
            // A letter without a position ends the loop without a message of its own; the count of
            // corners below then reports the line.
            while (w >> buchstabe >> lage) {
                Punkt p;
                if (buchstabe.size() != 1 || !std::isupper(static_cast<unsigned char>(buchstabe[0])) ||
                    !lies_punkt(lage, p)) {
                    falsch("a corner is one capital letter and x,y");
                    break;
                }
                f.ecken.push_back({buchstabe, p});
            }
            if (f.ecken.size() != (erstes == "dreieck" ? 3u : 4u)) {
                falsch(erstes + " takes " + (erstes == "dreieck" ? "three" : "four") + " corners");
                continue;
            }
            // The default symbols must be in place before the name lines that follow, since those
            // overwrite entries and are checked against the figure's parts.
            nach_regel(f);
            figuren.push_back(std::move(f));
            continue;
        }
        if (figuren.empty()) {
            falsch("a name before the first figure");
            continue;
        }
        // A name line belongs to the figure read last. The reference holds for this round only, as
        // adding a figure may move the others.
        Figur& f = figuren.back();
        std::vector<Stelle> stellen;
        std::string rest;
        std::getline(w, rest);
        std::istringstream teile(rest);
        std::string teil;
        bool gut = true;
        while (gut && std::getline(teile, teil, ',')) {
            std::istringstream t(teil);
            std::string art, ecken;
            t >> art >> ecken;
            // The first letter becomes a, the second b. The kind is a placeholder until the word
            // before the letters has been looked up.
            Stelle s{Ort::ecke, ecken.substr(0, 1), ecken.size() > 1 ? ecken.substr(1, 1) : ""};
            // Side and diagonal are the same kind, a line between two corners, so either word
            // finds either line.
            static const std::map<std::string, Ort> arten{
                {"ecke", Ort::ecke},   {"seite", Ort::strecke}, {"diagonale", Ort::strecke},
                {"hoehe", Ort::hoehe}, {"winkel", Ort::winkel}, {"abschnitt", Ort::abschnitt}};
            const auto a = arten.find(art);
            gut = a != arten.end() && ecken.size() <= 2;
            if (gut)
                s.ort = a->second;
            // Only parts that nach_regel entered are accepted. In a triangle "hoehe A" is found
            // and "hoehe AB" is not; in a quadrilateral A B C D it is "hoehe AB" that is found,
            // and "hoehe BA" is not, since the swap below is for lines between corners.
            const auto hat = [&](const Stelle& x) {
                return std::find(f.stellen.begin(), f.stellen.end(), x) != f.stellen.end();
            };
            // A line between two corners is the same either way round.
            if (gut && s.ort == Ort::strecke && !hat(s))
                std::swap(s.a, s.b);
            // Checked again after the swap. A failure ends the loop before the next part is read,
            // so `teil` still holds the text to quote in the message.
            gut = gut && hat(s);
            stellen.push_back(s);
        }
        if (!gut || stellen.empty()) {
            // With nothing but blanks find_first_not_of returns npos, which substr would answer
            // with an exception; the minimum turns it into an empty quote.
            const std::size_t anfang = std::min(teil.find_first_not_of(' '), teil.size());
            falsch("\"" + teil.substr(anfang) + "\" is no element of the figure " + f.buchstaben());
            continue;
        }
        // Replaces what the symbol meant before, while other symbols keep their parts: after "x
        // seite AB" in a triangle A B C, both x and c name that side.
        f.namen[erstes] = stellen;
    }
    return figuren;
}

struct Linie {
    Punkt a, b;
};

// How far along the line from `von` to `nach` the foot of p lies, in user units: negative before
// `von`, more than the length beyond `nach`. From 0,0 to 10,0 the point 3,4 lies at 3. Where the
// two ends coincide the result is 0.
double entlang(Punkt p, Punkt von, Punkt nach) {
    const double l = std::hypot(nach.x - von.x, nach.y - von.y);
    return l > 0 ? ((p.x - von.x) * (nach.x - von.x) + (p.y - von.y) * (nach.y - von.y)) / l : 0;
}

// Signed: which side of the line from `von` to `nach` the point lies on, and how far.
double quer(Punkt p, Punkt von, Punkt nach) {
    // From 0,0 to 10,0 the point 3,4 gives 4 and the point 3,-4 gives -4. Where the two ends
    // coincide there is no side to tell, and the plain distance comes back.
    const double l = std::hypot(nach.x - von.x, nach.y - von.y);
    return l > 0 ? ((nach.x - von.x) * (p.y - von.y) - (nach.y - von.y) * (p.x - von.x)) / l
                 : std::hypot(p.x - von.x, p.y - von.y);
}

// Whether the line runs along the line from von to nach (or beside it, parallel, where `daneben`)
// from position `anfang` to `ende` on it.
bool laeuft(const Linie& l, Punkt von, Punkt nach, double anfang, double ende, bool daneben) {
    // Nearly equal signed distances mean parallel: ends at 5 and -5 differ by 10 and fail,
    // although both are equally far away. Beside the line, up to 40 units are allowed.
    const double q0 = quer(l.a, von, nach), q1 = quer(l.b, von, nach);
    if (std::abs(q0 - q1) > nah || std::abs(q0) > (daneben ? daneben_hoechstens : nah))
        return false;
    // Either end of the drawn line may come first. For positions 0 to 100 a line from 1 to 99
    // passes, and one from 10 to 90 fails.
    const double t0 = entlang(l.a, von, nach), t1 = entlang(l.b, von, nach);
    return (std::abs(t0 - anfang) <= nah && std::abs(t1 - ende) <= nah) ||
           (std::abs(t1 - anfang) <= nah && std::abs(t0 - ende) <= nah);
}

bool rechtwinklig(const Linie& l, Punkt von, Punkt nach) {
    return std::abs(winkel_grad(l.b.x - l.a.x, l.b.y - l.a.y, nach.x - von.x, nach.y - von.y) - 90) <=
           rechtwinklig_grad;
}

double abstand_von_seite(Punkt p, Punkt a, Punkt b) {
    // Measures to the segment, not to the endless line as quer does, by limiting t to 0..1. For
    // the segment 0,0 to 10,0 the point 13,4 is 5 away, where quer gives 4. A segment without
    // length counts as its first point.
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    const double t = l2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0;
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// What the label's element is, as far as the figure's elements go.
struct Gestalt {
    // At most one of the three flags is set; with none set, the label is left out of the
    // comparison. `pfad` points into the Element given to gestalt_von, which must outlive this
    // object.
    bool punkt = false, linie = false, bogen = false;
    Punkt mitte;                 // of a point
    Linie strecke;               // of a straight line
    const Pfad* pfad = nullptr;  // of an arc
};

Gestalt gestalt_von(const std::string& svg, const Element& e) {
    Gestalt g;
    if (e.art == ElementArt::punkt) {
        g.punkt = true;
        // A missing cx or cy reads as an empty string, which atof turns into 0, the value SVG
        // assumes as well.
        g.mitte = {std::atof(attribut(svg, e.oeffnend, "cx").c_str()),
                   std::atof(attribut(svg, e.oeffnend, "cy").c_str())};
    } else if (e.oeffnend.name == "path" && e.pfad.nur_boegen && !e.pfad.boegen.empty()) {
        g.bogen = true;
        g.pfad = &e.pfad;
    } else {
        if (const std::optional<Strecke> s = einzige_strecke(svg, e.oeffnend)) {
            g.linie = true;
            g.strecke = {{s->x0, s->y0}, {s->x1, s->y1}};
        }
    }
    return g;
}

// Whether the element stands at the figure's element s: on the figure itself, or (where `daneben`)
// as a dimension line beside a side or section.
bool steht_an(const Figur& f, const Stelle& s, const Gestalt& g, bool daneben) {
    const Punkt a = f.ecke(s.a);
    switch (s.ort) {
        case Ort::ecke:
            // A corner is matched on the figure itself and has no counterpart beside it, as a
            // dimension line has for a side.
            return g.punkt && !daneben && bei(g.mitte, a);
        case Ort::strecke: {
            const Punkt b = f.ecke(s.b);
            return g.linie && laeuft(g.strecke, a, b, 0, std::hypot(b.x - a.x, b.y - a.y), daneben);
        }
        case Ort::hoehe: {
            if (!g.linie || daneben)
                return false;
            const Linie& h = g.strecke;
            if (f.ecken.size() == 3) {
                const std::vector<std::string> seite = f.ausser(s.a);
                const Punkt p = f.ecke(seite[0]), q = f.ecke(seite[1]);
                // One end must be at the corner, the other on the endless line through the facing
                // side. The foot may thus lie outside that side: with A 0,0, B 100,0 and C 130,60
                // the height from C ends at 130,0.
                return rechtwinklig(h, p, q) && ((bei(h.a, a) && std::abs(quer(h.b, p, q)) <= nah) ||
                                                 (bei(h.b, a) && std::abs(quer(h.a, p, q)) <= nah));
            }
            // Onto the side from a to b, from the line of the side opposite it.
            const Punkt b = f.ecke(s.b);
            // The two corners left over span the opposite side. Their order does not matter, as
            // the distance to their line is taken without its sign.
            std::vector<std::string> gegenueber;
            for (const auto& e : f.ecken)
                if (e.first != s.a && e.first != s.b)
                    gegenueber.push_back(e.first);
            const Punkt c = f.ecke(gegenueber[0]), d = f.ecke(gegenueber[1]);
            // The height may stand anywhere along the side, as long as it is perpendicular and its
            // ends lie on the two opposite lines, in either order.
            return rechtwinklig(h, a, b) &&
                   ((std::abs(quer(h.a, a, b)) <= nah && std::abs(quer(h.b, c, d)) <= nah) ||
                    (std::abs(quer(h.b, a, b)) <= nah && std::abs(quer(h.a, c, d)) <= nah));
        }
        case Ort::winkel: {
            if (!g.bogen || daneben)
                return false;
            // An arc path may have several pieces: the first one's centre is tested against the
            // corner, then the start of the first and the end of the last against the sides.
            const BogenStueck &erst = g.pfad->boegen.front(), &letzt = g.pfad->boegen.back();
            if (bei({erst.cx, erst.cy}, a))
                return true;
            // At any radius: its ends lie on the two sides that meet at the corner.
            const auto [vor, nach] = f.nachbarn(s.a);
            const auto auf = [&](double x, double y, Punkt ende) {
                return abstand_von_seite({x, y}, a, ende) <= nah;
            };
            // The arc may be drawn in either sense, so both assignments of its ends to the two
            // sides are tried.
            return (auf(erst.x0, erst.y0, vor) && auf(letzt.x1, letzt.y1, nach)) ||
                   (auf(erst.x0, erst.y0, nach) && auf(letzt.x1, letzt.y1, vor));
        }
        case Ort::abschnitt: {
            if (!g.linie)
                return false;
            const std::vector<std::string> seite = f.ausser(s.a);
            const Punkt p = f.ecke(seite[0]), q = f.ecke(seite[1]), ende = f.ecke(s.b);
            // The section runs from the foot of the height to the corner `ende`. With A 0,0, B
            // 100,0 and C 30,40 the foot lies at 30, so the section at A covers 0 to 30 and the
            // one at B 30 to 100.
            return laeuft(g.strecke, p, q, entlang(a, p, q), entlang(ende, p, q), daneben);
        }
    }
    return false;
}

// The drawn triangles and quadrilaterals, by their corners.
std::vector<std::vector<Punkt>> gezeichnete_figuren(const std::string& svg, const Benennungen& g) {
    std::vector<std::vector<Punkt>> figuren;
    // Takes an element as a figure where figur_ecken gives three or four corners. Elements whose
    // own visibility attribute is "hidden" do not count as drawn.
    const auto erfasse = [&](const Element& e) {
        if (attribut(svg, e.oeffnend, "visibility") == "hidden")
            return;
        const auto ecken = figur_ecken(svg, e.oeffnend);
        if (ecken.size() != 3 && ecken.size() != 4)
            return;
        std::vector<Punkt> f;
        for (const auto& [x, y] : ecken) f.push_back({x, y});
        figuren.push_back(f);
    };
    // Named and unnamed elements are both gathered, since a figure's outline need not have a label
    // of its own.
    for (const auto& [id, e] : g.elemente) erfasse(e);
    for (const Element& e : g.unbenannt) erfasse(e);
    return figuren;
}

bool gleich(const std::vector<Punkt>& gezeichnet, const Figur& f) {
    // Compares the number of corners and then looks for a drawn corner near each table corner, so
    // the starting corner and the sense of drawing do not matter.
    return gezeichnet.size() == f.ecken.size() &&
           std::all_of(f.ecken.begin(), f.ecken.end(), [&](const auto& e) {
               return std::any_of(gezeichnet.begin(), gezeichnet.end(),
                                  [&](Punkt p) { return bei(p, e.second); });
           });
}

}  // namespace

std::string pruefe_figuren(const std::string& svg, const std::string& tabelle) {
    std::string fehler;
    // Errors in the table go into the same text as those in the drawing, and the check goes on
    // with the figures that could be read.
    const std::vector<Figur> figuren = lies_tabelle(tabelle, fehler);
    const Benennungen g = lies_benennungen(svg);

    // The corner labels: one capital letter naming a point.
    std::vector<std::pair<std::string, Punkt>> eckbeschriftungen;
    for (const Beschriftung& b : g.beschriftungen) {
        const auto e = g.elemente.find(b.nennt);
        if (e != g.elemente.end() && e->second.art == ElementArt::punkt && b.tex.size() == 1 &&
            std::isupper(static_cast<unsigned char>(b.tex[0])))
            eckbeschriftungen.push_back({b.tex, gestalt_von(svg, e->second).mitte});
    }
    const std::vector<std::vector<Punkt>> gezeichnet = gezeichnete_figuren(svg, g);
    for (const std::vector<Punkt>& d : gezeichnet) {
        // A drawn figure that is missing from the table is an error only where a corner label
        // stands at one of its corners; other triangles and quadrilaterals in the drawing pass.
        // The first such label is enough for the message.
        if (std::any_of(figuren.begin(), figuren.end(), [&](const Figur& f) { return gleich(d, f); }))
            continue;
        for (const auto& [buchstabe, p] : eckbeschriftungen)
            if (std::any_of(d.begin(), d.end(), [&](Punkt e) { return bei(e, p); })) {
                std::string ecken;
                for (const Punkt& e : d) ecken += (ecken.empty() ? "" : " ") + zahl(e.x) + "," + zahl(e.y);
                fehler += std::string("\n  the ") + (d.size() == 3 ? "triangle" : "quadrilateral") + " " +
                          ecken + " carries the corner label \"" + buchstabe +
                          "\", but the drawing's table of figures has no figure there";
                break;
            }
    }
    // The opposite direction: a figure of the table must be found among the drawn ones, whether or
    // not it carries labels.
    for (const Figur& f : figuren)
        if (std::none_of(gezeichnet.begin(), gezeichnet.end(),
                         [&](const std::vector<Punkt>& d) { return gleich(d, f); }))
            fehler += "\n  table line " + std::to_string(f.zeile) + ": the figure " + f.buchstaben() +
                      " is drawn nowhere in the drawing";

    for (const Beschriftung& b : g.beschriftungen) {
        const auto e = g.elemente.find(b.nennt);
        if (e == g.elemente.end())
            continue;
        const Gestalt gestalt = gestalt_von(svg, e->second);
        if (!gestalt.punkt && !gestalt.linie && !gestalt.bogen)
            continue;
        // A label may hold several symbols, and each is judged alone, against each figure that
        // knows it. A figure without the symbol has no say.
        for (const std::string& symbol : beschriftungs_symbole(b.tex))
            for (const Figur& f : figuren) {
                const auto soll = f.namen.find(symbol);
                if (soll == f.namen.end())
                    continue;
                // On the figure itself first: a dimension line beside a side is judged only where the
                // line stands at no element of the figure (a rectangle's side is beside its opposite).
                std::vector<Stelle> an;
                for (const bool daneben : {false, true}) {
                    for (const Stelle& s : f.stellen)
                        if (steht_an(f, s, gestalt, daneben))
                            an.push_back(s);
                    if (!an.empty())
                        break;
                }
                // A line can be several parts at once, and one match is enough: with a right angle
                // at C the side b is also the height from A, so "b" and "ha" are both accepted
                // there. An element that lies at no part of this figure is passed over.
                if (an.empty() || std::any_of(an.begin(), an.end(), [&](const Stelle& s) {
                        return std::find(soll->second.begin(), soll->second.end(), s) != soll->second.end();
                    }))
                    continue;
                std::string wo;
                for (const Stelle& s : soll->second) wo += (wo.empty() ? "" : " or ") + beschreibe(f, s);
                fehler += "\n  label \"" + b.tex + "\" names \"" + b.nennt + "\", " +
                          beschreibe(f, an.front()) + " of the figure " + f.buchstaben() +
                          ", but the table of figures gives " + symbol + " " + wo;
            }
    }
    return fehler;
}

std::vector<std::map<std::string, std::vector<double>>> figuren_masse(const std::string& tabelle) {
    std::string fehler;
    std::vector<std::map<std::string, std::vector<double>>> masse;
    for (const Figur& f : lies_tabelle(tabelle, fehler)) {
        // lies_tabelle has read the whole table before the first round, so an error in a later
        // line also stops the work before any measure is computed.
        if (!fehler.empty())
            throw std::runtime_error("table of figures:" + fehler);
        // One map per figure, in the table's order. The reference is used within this round only,
        // because the next emplace_back may move the maps.
        auto& m = masse.emplace_back();
        double flaeche = 0;
        for (std::size_t i = 0; i < f.ecken.size(); ++i) {
            const Punkt &p = f.ecken[i].second, &q = f.ecken[(i + 1) % f.ecken.size()].second;
            // The shoelace sum, twice the area, with a sign that depends on the sense of the
            // corners: 0,0 4,0 0,3 sums to 12 and gives the area 6.
            flaeche += p.x * q.y - q.x * p.y;
        }
        m["Fläche"].push_back(std::abs(flaeche) / 2);
        // Goes by symbol, so parts without one get no measure. A symbol for several parts collects
        // one value for each, corners excepted.
        for (const auto& [symbol, stellen] : f.namen)
            for (const Stelle& s : stellen) {
                const Punkt a = f.ecke(s.a), b = f.ecke(s.b);
                const std::vector<std::string> seite = f.ausser(s.a);
                switch (s.ort) {
                    case Ort::ecke:
                        // Continues the loop over the parts: a corner has no measure, and its
                        // symbol gets no entry in the map.
                        continue;
                    case Ort::strecke:
                        m[symbol].push_back(std::hypot(b.x - a.x, b.y - a.y));
                        break;
                    case Ort::hoehe:
                        if (f.ecken.size() == 3) {
                            m[symbol].push_back(std::abs(quer(a, f.ecke(seite[0]), f.ecke(seite[1]))));
                        } else {
                            // To the corner after b, on the side opposite a and b.
                            m[symbol].push_back(std::abs(quer(f.nachbarn(s.b).second, a, b)));
                        }
                        break;
                    case Ort::winkel: {
                        const auto [vor, nach] = f.nachbarn(s.a);
                        m[symbol].push_back(
                            winkel_grad(vor.x - a.x, vor.y - a.y, nach.x - a.x, nach.y - a.y));
                        break;
                    }
                    case Ort::abschnitt: {
                        const Punkt p = f.ecke(seite[0]), q = f.ecke(seite[1]);
                        // The distance along the side between the foot and the corner b: with A
                        // 0,0, B 100,0 and C 30,40, q is 30 and p is 70. The absolute value makes
                        // the order of the side's ends irrelevant.
                        m[symbol].push_back(std::abs(entlang(b, p, q) - entlang(a, p, q)));
                        break;
                    }
                }
            }
    }
    return masse;
}

std::string figurentabelle(const std::filesystem::path& zeichnung) {
    return tabelle_neben(zeichnung, ".figur");
}

std::vector<BenannteStelle> benannte_stellen(const std::string& svg, const std::string& tabelle) {
    std::string fehler;
    // The table's errors are collected but not passed on here; pruefe_figuren is what reports
    // them.
    const std::vector<Figur> figuren = lies_tabelle(tabelle, fehler);
    std::vector<BenannteStelle> stellen;
    if (figuren.empty())
        return stellen;
    const Benennungen g = lies_benennungen(svg);
    const auto als_paar = [](Punkt p) { return std::pair(p.x, p.y); };
    for (const Beschriftung& b : g.beschriftungen) {
        // One entry per label, gathering the parts of all its symbols in all figures. The parts
        // come from the table alone; where the labelled element lies is not compared here.
        BenannteStelle stelle{b.tex, b.nennt, {}};
        for (const std::string& symbol : beschriftungs_symbole(b.tex))
            for (const Figur& f : figuren) {
                const auto namen = f.namen.find(symbol);
                if (namen == f.namen.end())
                    continue;
                for (const Stelle& s : namen->second) {
                    const std::string wer = beschreibe(f, s) + " of the figure " + f.buchstaben();
                    const Punkt a = f.ecke(s.a);
                    const std::vector<std::string> andere = f.ausser(s.a);
                    switch (s.ort) {
                        case Ort::ecke:
                            break;
                        case Ort::strecke:
                            stelle.soll.push_back(
                                {SollElement::Art::strecke, {als_paar(a), als_paar(f.ecke(s.b))}, wer});
                            break;
                        case Ort::abschnitt: {
                            const Punkt p = f.ecke(andere[0]), q = f.ecke(andere[1]);
                            // t is the foot's position as a fraction of the side: with A 0,0, B
                            // 100,0 and C 30,40 it is 0.3, which puts the foot at 30,0. In an
                            // obtuse triangle it can fall below 0 or above 1, and the foot then
                            // lies outside the side.
                            const double l = std::hypot(q.x - p.x, q.y - p.y), t = entlang(a, p, q) / l;
                            const Punkt fuss{p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)};
                            stelle.soll.push_back(
                                {SollElement::Art::abschnitt, {als_paar(fuss), als_paar(f.ecke(s.b))}, wer});
                            break;
                        }
                        case Ort::hoehe: {
                            SollElement e{SollElement::Art::hoehe, {}, wer};
                            if (f.ecken.size() == 3) {
                                // The order of the points carries their meaning: first the corner
                                // the height comes from, then the ends of the side it stands on.
                                e.punkte = {als_paar(a), als_paar(f.ecke(andere[0])),
                                            als_paar(f.ecke(andere[1]))};
                            } else {
                                // Here the side the height stands on comes first, then the two
                                // corners of the opposite side. Four points instead of three tell
                                // the two cases apart.
                                e.punkte = {als_paar(a), als_paar(f.ecke(s.b))};
                                for (const auto& ecke : f.ecken)
                                    if (ecke.first != s.a && ecke.first != s.b)
                                        e.punkte.push_back(als_paar(ecke.second));
                            }
                            stelle.soll.push_back(e);
                            break;
                        }
                        case Ort::winkel: {
                            // The vertex goes first, followed by the far ends of the two sides
                            // that meet in it.
                            const auto [vor, nach] = f.nachbarn(s.a);
                            stelle.soll.push_back({SollElement::Art::winkel,
                                                   {als_paar(a), als_paar(vor), als_paar(nach)},
                                                   wer});
                            break;
                        }
                    }
                }
            }
        // Labels that name no part of a figure, or corners alone, have gathered nothing and are
        // left out.
        if (!stelle.soll.empty())
            stellen.push_back(std::move(stelle));
    }
    return stellen;
}
