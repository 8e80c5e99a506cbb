/*
 * Turns the attributes of an SVG shape into subpaths and straight pieces, and answers questions
 * about strokes, fills, lengths, angles and corners on top of them. form_von is the entry for
 * geometry: the line lookups and figur_ecken start from its result, and figur_ecken hands the one
 * subpath it accepts on to ecken_von. Coordinates are taken as written in the attributes; no
 * transform is applied here. Nothing is kept between calls, so the text and the tag passed in must
 * belong together.
 */
#include "tools/piclib/formen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <sstream>

namespace {

// Goes through atof, so text that does not begin with a number counts as 0 and anything after the
// number is ignored: "12px" gives 12.
double zahl(const std::string& svg, const Tag& t, const char* name) {
    return std::atof(attribut(svg, t, name).c_str());
}

// Commas become blanks so that "0,0 10,5" and "0 0 10 5" read alike. Reading stops at the first
// thing that is not a number, and an x without its y is dropped: "0,0 10" gives one point.
std::vector<std::pair<double, double>> punkte_von(const std::string& text) {
    std::string rein = text;
    for (char& c : rein)
        if (c == ',')
            c = ' ';
    std::istringstream ein(rein);
    std::vector<std::pair<double, double>> punkte;
    double x, y;
    while (ein >> x >> y) punkte.emplace_back(x, y);
    return punkte;
}

// A closed outline gets its first point again at the end, so its last side needs no special case:
// three corners become four points and three pieces. The pieces must be built before the points
// are moved into the subpath.
Form aus_punkten(std::vector<std::pair<double, double>> punkte, bool zu) {
    Form f;
    if (punkte.empty())
        return f;
    if (zu)
        punkte.push_back(punkte.front());
    for (std::size_t i = 1; i < punkte.size(); ++i)
        f.strecken.push_back({punkte[i - 1].first, punkte[i - 1].second, punkte[i].first, punkte[i].second});
    f.teile.push_back({std::move(punkte), zu});
    return f;
}

// Approximates the outline by 256 chords, the last point falling on the first again up to
// rounding. It fills no straight pieces, so a circle is never mistaken for a line.
Form ellipse(double cx, double cy, double rx, double ry) {
    Form f;
    // Written as a negation so that NaN radii are turned away along with zero and negative ones.
    if (!(rx > 0 && ry > 0))
        return f;
    Teilpfad teil;
    constexpr int schritte = 256;
    for (int k = 0; k <= schritte; ++k) {
        const double t = 2 * std::numbers::pi * k / schritte;
        teil.punkte.emplace_back(cx + rx * std::cos(t), cy + ry * std::sin(t));
    }
    teil.zu = true;
    f.teile.push_back(std::move(teil));
    return f;
}

}  // namespace

Form form_von(const std::string& svg, const Tag& t) {
    if (t.name == "line")
        return aus_punkten(
            {{zahl(svg, t, "x1"), zahl(svg, t, "y1")}, {zahl(svg, t, "x2"), zahl(svg, t, "y2")}}, false);
    if (t.name == "polyline" || t.name == "polygon")
        return aus_punkten(punkte_von(attribut(svg, t, "points")), t.name == "polygon");
    if (t.name == "rect") {
        const double x = zahl(svg, t, "x"), y = zahl(svg, t, "y");
        const double b = zahl(svg, t, "width"), h = zahl(svg, t, "height");
        return aus_punkten({{x, y}, {x + b, y}, {x + b, y + h}, {x, y + h}}, true);
    }
    if (t.name == "circle")
        return ellipse(zahl(svg, t, "cx"), zahl(svg, t, "cy"), zahl(svg, t, "r"), zahl(svg, t, "r"));
    if (t.name == "ellipse")
        return ellipse(zahl(svg, t, "cx"), zahl(svg, t, "cy"), zahl(svg, t, "rx"), zahl(svg, t, "ry"));
    if (t.name == "path") {
        Pfad p = lies_pfad(attribut(svg, t, "d"));
        Form f;
        f.teile = std::move(p.teile);
        f.strecken = std::move(p.strecken);
        // Arcs alone do not clear the flag here; figur_ecken asks about them separately.
        f.vollstaendig = p.lesbar && !p.kurven;
        return f;
    }
    return {};
}

namespace {

// The tags whose attribute `name`, theirs or inherited, is `an` (true: set and not "none").
std::set<std::size_t> mit_geerbtem(const std::string& svg, const char* name, bool vorgabe) {
    // The stack holds the value in force inside each open element, with the default at the bottom.
    // A closing tag never pops that bottom entry, so back() stays valid even with surplus closing
    // tags.
    std::set<std::size_t> aus;
    std::vector<bool> stapel{vorgabe};
    for (const Tag& t : tags(svg)) {
        if (t.schliessend) {
            if (stapel.size() > 1)
                stapel.pop_back();
            continue;
        }
        bool an = stapel.back();
        if (hat_attribut(svg, t, name))
            an = attribut(svg, t, name) != "none";
        if (an)
            aus.insert(t.anfang);
        // A self-closing tag has no closing tag to pop its entry, so it must not push one.
        if (!t.selbst)
            stapel.push_back(an);
    }
    return aus;
}

}  // namespace

std::set<std::size_t> gestrichene(const std::string& svg) {
    return mit_geerbtem(svg, "stroke", false);
}

std::set<std::size_t> gefuellte(const std::string& svg) {
    return mit_geerbtem(svg, "fill", true);
}

std::optional<Strecke> einzige_strecke(const std::string& svg, const Tag& t) {
    const Form f = form_von(svg, t);
    // Both counts matter: a polygon of two points runs there and back, which makes two pieces and
    // therefore no single line.
    if (f.strecken.size() != 1 || f.teile.size() != 1)
        return std::nullopt;
    return f.strecken[0];
}

std::optional<Strecke> benannte_strecke(const std::string& svg, const Benennungen& g,
                                        const std::string& nennt) {
    const auto e = g.elemente.find(nennt);
    if (e == g.elemente.end())
        return std::nullopt;
    return einzige_strecke(svg, e->second.oeffnend);
}

std::string form_name(const std::string& svg, const Tag& t) {
    if (const std::string id = attribut(svg, t, "id"); !id.empty())
        return "<" + t.name + " id=\"" + id + "\">";
    constexpr std::size_t hoechstens = 90;
    const std::string_view text = text_von(svg, t);
    return text.size() <= hoechstens ? std::string(text) : std::string(text.substr(0, hoechstens)) + "...";
}

// Adds up only the gaps between stored points, so the closing side counts because the first point
// is repeated: a 10 by 10 rect gives 40.
double laenge(const Teilpfad& teil) {
    double summe = 0;
    for (std::size_t i = 1; i < teil.punkte.size(); ++i)
        summe += std::hypot(teil.punkte[i].first - teil.punkte[i - 1].first,
                            teil.punkte[i].second - teil.punkte[i - 1].second);
    return summe;
}

double winkel_grad(double ax, double ay, double bx, double by) {
    // Rounding can push the cosine slightly past 1 or -1, where acos would give NaN, hence the
    // clamp below. With a direction of length zero the quotient is NaN, which this order of min
    // and max turns into 1, so the angle comes out as 0.
    const double c = (ax * bx + ay * by) / (std::hypot(ax, ay) * std::hypot(bx, by));
    return std::acos(std::max(-1.0, std::min(1.0, c))) * 180 / std::numbers::pi;
}

// Works in two passes: first points within 0.01 of the last one kept are dropped, then those on a
// straight run. The order matters, since a doubled point would give the angle test a direction of
// almost no length.
std::vector<std::pair<double, double>> ecken_von(const Teilpfad& t) {
    std::vector<std::pair<double, double>> p;
    for (const auto& q : t.punkte)
        if (p.empty() || std::hypot(q.first - p.back().first, q.second - p.back().second) > 0.01)
            p.push_back(q);
    if (t.zu && p.size() > 1 &&
        std::hypot(p[0].first - p.back().first, p[0].second - p.back().second) <= 0.01)
        p.pop_back();
    // Measures the angle at m between the ways to its two neighbours: for (0,0), (5,0), (10,0) it
    // is 180, so the middle point goes. A line folding back on itself gives 0 and keeps its
    // corner.
    const auto gerade_durch = [](std::pair<double, double> a, std::pair<double, double> m,
                                 std::pair<double, double> b) {
        return winkel_grad(a.first - m.first, a.second - m.second, b.first - m.first, b.second - m.second) >=
               179;
    };
    // Each removal gives the neighbours a new angle, so the search starts over until nothing goes
    // or two points are left.
    for (bool weiter = true; weiter && p.size() > 2;) {
        weiter = false;
        const std::size_t n = p.size();
        // A closed outline wraps round, so its starting point can be dropped too when it lies
        // within a side; an open one keeps both ends.
        for (std::size_t i = t.zu ? 0 : 1; i < (t.zu ? n : n - 1); ++i)
            if (gerade_durch(p[(i + n - 1) % n], p[i], p[(i + 1) % n])) {
                p.erase(p.begin() + std::ptrdiff_t(i));
                weiter = true;
                break;
            }
    }
    return p;
}

std::vector<std::pair<double, double>> figur_ecken(const std::string& svg, const Tag& t) {
    if (t.name != "polygon" && t.name != "rect" && t.name != "polyline" && t.name != "path")
        return {};
    Form f = form_von(svg, t);
    if (t.name == "path") {
        // Straight pieces only: an arc that bulges makes no corner of a polygon.
        const Pfad p = lies_pfad(attribut(svg, t, "d"));
        if (!p.lesbar || p.kurven ||
            std::any_of(p.boegen.begin(), p.boegen.end(), [](const BogenStueck& b) { return !b.gerade; }))
            return {};
    }
    if (f.teile.size() != 1 || f.teile[0].punkte.size() < 2)
        return {};
    // A reference, because setting zu below has to reach ecken_von, which compares the last point
    // with the first only for closed subpaths.
    Teilpfad& teil = f.teile[0];
    const auto& a = teil.punkte.front();
    const auto& b = teil.punkte.back();
    // A figure that ends where it began is closed, however it says so.
    teil.zu = teil.zu || std::hypot(a.first - b.first, a.second - b.second) <= 0.01;
    if (!teil.zu)
        return {};
    return ecken_von(teil);
}
