#include "tools/piclib/seiten_pruefen.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "tools/piclib/arten_pruefen.h"
#include "tools/piclib/benennungen_lesen.h"
#include "tools/piclib/formen.h"

namespace {

// How near a line's end or a corner's marker must lie to a triangle's corner to stand at it, in user
// units.
constexpr double an_der_ecke = 2.0;

struct Ecke {
    double x, y;
    std::string buchstabe;  // the corner label's letter, empty without one
};

bool bei(double x0, double y0, double x1, double y1) {
    return std::hypot(x1 - x0, y1 - y0) <= an_der_ecke;
}

double zahl(const std::string& svg, const Tag& t, const char* name) {
    return std::atof(attribut(svg, t, name).c_str());
}

}  // namespace

std::string pruefe_seiten(const std::string& svg) {
    const Benennungen g = lies_benennungen(svg);
    // The corner labels: one capital letter naming a point.
    std::vector<Ecke> punkte;
    for (const Beschriftung& b : g.beschriftungen) {
        const auto e = g.elemente.find(b.nennt);
        if (e != g.elemente.end() && e->second.art == ElementArt::punkt && b.tex.size() == 1 &&
            std::isupper(static_cast<unsigned char>(b.tex[0])))
            punkte.push_back(
                {zahl(svg, e->second.oeffnend, "cx"), zahl(svg, e->second.oeffnend, "cy"), b.tex});
    }
    // The drawn triangles, each corner with the letter of the corner label standing at it.
    std::vector<std::vector<Ecke>> dreiecke;
    const auto erfasse = [&](const Element& e) {
        if (attribut(svg, e.oeffnend, "visibility") == "hidden")
            return;
        const auto punkte_der_figur = figur_ecken(svg, e.oeffnend);
        if (punkte_der_figur.size() != 3)
            return;
        std::vector<Ecke> ecken;
        for (const auto& [x, y] : punkte_der_figur) {
            Ecke ecke{x, y, {}};
            for (const Ecke& p : punkte)
                if (bei(ecke.x, ecke.y, p.x, p.y))
                    ecke.buchstabe = p.buchstabe;
            ecken.push_back(ecke);
        }
        dreiecke.push_back(ecken);
    };
    for (const auto& [id, e] : g.elemente) erfasse(e);
    for (const Element& e : g.unbenannt) erfasse(e);

    // Per triangle and side (by the corner it faces) the small letters labelled on it.
    struct Seitenbeschriftung {
        const Beschriftung* b;
        std::string buchstabe;
        std::size_t dreieck;
        int anfang, ende;
    };
    std::vector<Seitenbeschriftung> liste;
    std::vector<std::array<std::set<std::string>, 3>> auf_seite(dreiecke.size());
    for (const Beschriftung& b : g.beschriftungen) {
        const auto e = g.elemente.find(b.nennt);
        if (e == g.elemente.end())
            continue;
        const Form f = form_von(svg, e->second.oeffnend);
        if (f.strecken.size() != 1 || f.teile.size() != 1)
            continue;  // not one straight line
        const Strecke& s = f.strecken[0];
        for (const std::string& symbol : beschriftungs_symbole(b.tex)) {
            if (symbol.size() != 1 || !std::islower(static_cast<unsigned char>(symbol[0])))
                continue;
            const std::string ecke(1, char(std::toupper(static_cast<unsigned char>(symbol[0]))));
            for (std::size_t n = 0; n < dreiecke.size(); ++n) {
                const std::vector<Ecke>& d = dreiecke[n];
                int anfang = -1, ende = -1;
                bool hat_ecke = false;
                for (int i = 0; i < 3; ++i) {
                    if (bei(s.x0, s.y0, d[std::size_t(i)].x, d[std::size_t(i)].y))
                        anfang = i;
                    if (bei(s.x1, s.y1, d[std::size_t(i)].x, d[std::size_t(i)].y))
                        ende = i;
                    hat_ecke = hat_ecke || d[std::size_t(i)].buchstabe == ecke;
                }
                if (!hat_ecke || anfang < 0 || ende < 0 || anfang == ende)
                    continue;
                liste.push_back({&b, symbol, n, anfang, ende});
                auf_seite[n][std::size_t(3 - anfang - ende)].insert(symbol);
            }
        }
    }
    std::string fehler;
    for (const Seitenbeschriftung& l : liste) {
        const std::vector<Ecke>& d = dreiecke[l.dreieck];
        const std::string ecke(1, char(std::toupper(static_cast<unsigned char>(l.buchstabe[0]))));
        const Ecke& gegenueber = d[std::size_t(3 - l.anfang - l.ende)];
        if (gegenueber.buchstabe == ecke)
            continue;
        // Three equal sides carry one letter (an equilateral triangle's a): that is no other side's.
        const auto& seiten = auf_seite[l.dreieck];
        if (std::all_of(seiten.begin(), seiten.end(),
                        [&](const auto& s) { return s.count(l.buchstabe) != 0; }))
            continue;
        const auto name = [](const Ecke& e) {
            return e.buchstabe.empty() ? std::string("an unlabelled corner") : e.buchstabe;
        };
        fehler += "\n  label \"" + l.b->tex + "\" names \"" + l.b->nennt + "\", the side between " +
                  name(d[std::size_t(l.anfang)]) + " and " + name(d[std::size_t(l.ende)]) + ", which faces " +
                  name(gegenueber) + ": side " + l.buchstabe + " is the side opposite corner " + ecke;
    }
    return fehler;
}
