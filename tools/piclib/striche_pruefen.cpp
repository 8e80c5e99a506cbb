/*
 * Walks a drawing's tags, carrying dash pattern, offset and stroke down from groups to shapes, and
 * hands each dashed shape that is not hidden to a callback. The check and the two maps share that
 * walk, so they agree on which shapes count as dashed. For the check, the pattern is laid along
 * one subpath after another and each resulting dash is measured. Lengths stay in user units until
 * massstab turns them into pixels.
 */
#include "tools/piclib/striche_pruefen.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <vector>

#include "tools/piclib/formen.h"

namespace {

struct Strichart {
    std::vector<double> muster;  // empty: a solid stroke
    double versatz = 0;
    bool strich = true;  // the stroke is not "none"
};

// Returns an empty pattern, meaning solid, for "none" (no number can be read) and for a list whose
// sum is not positive. "6,4" gives 6 4, and "5" gives 5 5.
std::vector<double> muster_von(const std::string& text) {
    std::string rein = text;
    for (char& c : rein)
        if (c == ',')
            c = ' ';
    std::istringstream ein(rein);
    std::vector<double> muster;
    double wert;
    while (ein >> wert) muster.push_back(wert);
    double summe = 0;
    for (const double w : muster) summe += w;
    if (muster.empty() || !(summe > 0))
        return {};
    // An odd list is repeated to make it even, as SVG does.
    if (muster.size() % 2 == 1)
        muster.insert(muster.end(), muster.begin(), muster.end());
    return muster;
}

// The drawn pieces of a dashed subpath of length `lang`: the intervals along it where a dash stands.
std::vector<std::pair<double, double>> striche(const std::vector<double>& muster, double versatz,
                                               double lang) {
    double periode = 0;
    for (const double w : muster) periode += w;
    // Starts at or before 0, less than one period back. With pattern 6 4 and offset 8, s is -8:
    // the dash to -2 is dropped, the gap ends at 2 and the first dash runs 2 to 8. The inner fmod
    // keeps a negative sign, so a period is added before the second: offset -3 gives -7. An empty
    // pattern must not get here, as the period would be 0.
    double s = -std::fmod(std::fmod(versatz, periode) + periode, periode);
    std::vector<std::pair<double, double>> aus;
    for (std::size_t i = 0; s < lang; i = (i + 1) % muster.size()) {
        const double ende = s + muster[i];
        // Even entries are dashes, odd ones gaps. A dash reaching over either end of the subpath
        // is clipped to it, which is how cut dashes arise.
        if (i % 2 == 0 && ende > 0 && muster[i] > 0)
            aus.emplace_back(std::max(s, 0.0), std::min(ende, lang));
        s = ende;
    }
    return aus;
}

// Spends weg segment by segment from the start of the subpath. Segments of no length are passed
// over, so l is never 0 in the division. If weg exceeds the whole length, for instance by
// rounding, x,y end at the last point.
void punkt_bei(const Teilpfad& teil, double weg, double& x, double& y) {
    x = teil.punkte.front().first;
    y = teil.punkte.front().second;
    for (std::size_t i = 1; i < teil.punkte.size(); ++i) {
        const auto [x0, y0] = teil.punkte[i - 1];
        const auto [x1, y1] = teil.punkte[i];
        const double l = std::hypot(x1 - x0, y1 - y0);
        if (weg <= l && l > 0) {
            x = x0 + (x1 - x0) * weg / l;
            y = y0 + (y1 - y0) * weg / l;
            return;
        }
        weg -= l;
        x = x1;
        y = y1;
    }
}

std::string zahl(double wert) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", wert);
    return text;
}

std::string pruefe_form(const std::string& svg, const Tag& t, const Strichart& art, double massstab) {
    const Form f = form_von(svg, t);
    if (!f.vollstaendig)
        return {};
    std::string fehler;
    const double erster = art.muster[0];
    for (const Teilpfad& teil : f.teile) {
        const double lang = laenge(teil);
        if (teil.punkte.size() < 2 || !(lang > 0))
            continue;
        const std::string ort = "\n  dashed " + form_name(svg, t) + ": its piece from " +
                                zahl(teil.punkte[0].first) + "," + zahl(teil.punkte[0].second);
        // With a first dash of 6 units and massstab 0.5, a piece of 4 units is reported as 2.00 px
        // against 3.00. The rest is skipped so that the same piece is not reported again for its
        // cut dash.
        if (lang < erster - 1e-6) {
            fehler += ort + " is " + zahl(lang * massstab) + " px long, shorter than one dash (" +
                      zahl(erster * massstab) + " px): a piece between two gaps holds a dash at least";
            continue;
        }
        auto stuecke = striche(art.muster, art.versatz, lang);
        // On a closed subpath the last dash runs on into the first.
        if (teil.zu && stuecke.size() > 1 && stuecke.front().first <= 0 && stuecke.back().second >= lang) {
            // On a closed length of 20 with pattern 6 4 and offset 3, the dashes 0 to 3 and 17 to
            // 20 become one from -3 to 3, which is 6 long and whole. Measured apart, each would
            // count as cut. The negative start is why the position below is clamped to 0.
            stuecke.front().first = stuecke.back().first - lang;
            stuecke.pop_back();
        }
        for (const auto& [von, bis] : stuecke) {
            // The limit applies in pixels, while the comparison with the pattern's entries stays
            // in user units, where those entries are given.
            const double px = (bis - von) * massstab;
            bool ganz = false;  // as long as an entry of the pattern: a dot the pattern sets
            for (std::size_t i = 0; i < art.muster.size(); i += 2)
                ganz = ganz || std::abs(bis - von - art.muster[i]) < 1e-6;
            if (ganz || px >= kleinster_strich_px - 1e-6)
                continue;
            double x, y;
            punkt_bei(teil, std::max(von, 0.0), x, y);
            fehler += ort + " cuts a dash to " + zahl(px) + " px at " + zahl(x) + "," + zahl(y) +
                      ", shorter than " + zahl(kleinster_strich_px) +
                      " px: it shows as a dot; move the piece's end or set stroke-dashoffset";
        }
    }
    return fehler;
}

bool ist_form(const std::string& name) {
    return name == "line" || name == "polyline" || name == "polygon" || name == "rect" || name == "circle" ||
           name == "ellipse" || name == "path";
}

// Calls `je_form(tag, art, massstab)` for every drawn shape whose stroke is dashed, with its pattern
// and offset (its own or a group's) and the root's pixels per user unit. Labels and what SVG draws only
// by reference are skipped.
template <class JeForm>
void je_gestrichelte_form(const std::string& svg, JeForm je_form) {
    // Both stacks are pushed and popped together, and their bottom entries stay for the root.
    std::vector<Strichart> stapel{{}};
    std::vector<bool> uebergehen{false};  // inside a label or <defs>
    double massstab = 1;
    bool wurzel = true;
    for (const Tag& t : tags(svg)) {
        if (t.schliessend) {
            if (stapel.size() > 1) {
                stapel.pop_back();
                uebergehen.pop_back();
            }
            continue;
        }
        // A copy of the parent's state, which the tag's own attributes then override: in a group
        // with "6 4", a line with "none" gets an empty pattern and is not reported as dashed.
        Strichart art = stapel.back();
        if (const std::string m = attribut(svg, t, "stroke-dasharray"); !m.empty())
            art.muster = muster_von(m);
        if (const std::string v = attribut(svg, t, "stroke-dashoffset"); !v.empty())
            art.versatz = std::atof(v.c_str());
        if (const std::string s = attribut(svg, t, "stroke"); !s.empty())
            art.strich = s != "none";
        const bool weg = uebergehen.back() || t.name == "defs" || t.name == "marker" || t.name == "symbol" ||
                         t.name == "clipPath" || t.name == "mask" || t.name == "pattern" ||
                         (t.name == "g" && hat_attribut(svg, t, "data-tex"));
        // Only the first svg tag sets the scale: width 300 with viewBox "0 0 600 400" gives 0.5.
        // Without a usable width and viewBox it stays 1.
        if (wurzel && t.name == "svg") {
            wurzel = false;
            double x, y, breite;
            const double aussen = std::atof(attribut(svg, t, "width").c_str());
            if (std::sscanf(attribut(svg, t, "viewBox").c_str(), "%lf %lf %lf", &x, &y, &breite) == 3 &&
                breite > 0 && aussen > 0)
                massstab = aussen / breite;
        }
        // The callbacks rely on the pattern being non-empty here: they read its first entry and
        // divide by its sum, which muster_von keeps above 0.
        if (!weg && ist_form(t.name) && !art.muster.empty() && art.strich &&
            attribut(svg, t, "visibility") != "hidden")
            je_form(t, art, massstab);
        // A self-closing tag has no closing tag to pop its entry, so pushing one would shift the
        // state of everything after it.
        if (!t.selbst) {
            stapel.push_back(art);
            uebergehen.push_back(weg);
        }
    }
}

}  // namespace

std::string pruefe_striche(const std::string& svg) {
    std::string fehler;
    je_gestrichelte_form(svg, [&](const Tag& t, const Strichart& art, double massstab) {
        fehler += pruefe_form(svg, t, art, massstab);
    });
    return fehler;
}

// Pattern 6 4 gives 0.6. Solid shapes get no entry, so a caller can also use the map to ask
// whether a shape is dashed.
std::map<std::size_t, double> strich_anteile(const std::string& svg) {
    std::map<std::size_t, double> anteile;
    je_gestrichelte_form(svg, [&](const Tag& t, const Strichart& art, double) {
        double striche = 0, alles = 0;
        for (std::size_t i = 0; i < art.muster.size(); ++i) {
            alles += art.muster[i];
            striche += i % 2 == 0 ? art.muster[i] : 0;
        }
        anteile[t.anfang] = striche / alles;
    });
    return anteile;
}

// An odd list counts with its repetition: 5 3 2 has the period 20, since dashes and gaps change
// places in the second half.
std::map<std::size_t, double> strich_perioden(const std::string& svg) {
    std::map<std::size_t, double> perioden;
    je_gestrichelte_form(svg, [&](const Tag& t, const Strichart& art, double) {
        double periode = 0;
        for (const double w : art.muster) periode += w;
        perioden[t.anfang] = periode;
    });
    return perioden;
}
