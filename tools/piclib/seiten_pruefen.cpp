#include "tools/piclib/seiten_pruefen.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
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

// The distance of a point from the straight line through a and b (not only the piece between them: a
// height's foot may lie on a side produced).
double abstand_von_gerade(double x, double y, const Ecke& a, const Ecke& b) {
    const double l = std::hypot(b.x - a.x, b.y - a.y);
    return l > 0 ? std::abs((x - a.x) * (b.y - a.y) - (y - a.y) * (b.x - a.x)) / l
                 : std::hypot(x - a.x, y - a.y);
}

// The distance of a point from the piece between a and b.
double abstand_von_seite(double x, double y, const Ecke& a, const Ecke& b) {
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    const double t = l2 > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / l2, 0.0, 1.0) : 0;
    return std::hypot(x - a.x - t * dx, y - a.y - t * dy);
}

// The corner whose angle a Greek angle letter names in a triangle lettered A, B, C; 0 for another
// letter.
char ecke_des_winkels(const std::string& symbol) {
    if (symbol == "α")
        return 'A';
    if (symbol == "β")
        return 'B';
    if (symbol == "γ")
        return 'C';
    return 0;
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
        const std::optional<Strecke> linie = benannte_strecke(svg, g, b.nennt);
        if (!linie)
            continue;
        const Strecke& s = *linie;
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
    const auto name = [](const Ecke& e) {
        return e.buchstabe.empty() ? std::string("an unlabelled corner") : e.buchstabe;
    };
    const auto hat_ecke = [](const std::vector<Ecke>& d, const std::string& buchstabe) {
        return std::any_of(d.begin(), d.end(), [&](const Ecke& e) { return e.buchstabe == buchstabe; });
    };
    // An angle's and a height's label stand at the corner their letter names: the arc of α spans the
    // angle at A (its ends on the two sides that meet there), h_a runs from A onto the side facing it.
    // One letter at all three corners (an equilateral triangle's α) is no other corner's.
    struct AnDerEcke {
        const Beschriftung* b;
        std::string symbol;
        std::size_t dreieck, ecke;
        bool hoehe;
    };
    std::vector<AnDerEcke> an_ecken;
    std::vector<std::array<std::set<std::string>, 3>> an_ecke(dreiecke.size());
    for (const Beschriftung& b : g.beschriftungen) {
        const auto e = g.elemente.find(b.nennt);
        if (e == g.elemente.end())
            continue;
        const Element& element = e->second;
        for (const std::string& symbol : beschriftungs_symbole(b.tex)) {
            const bool hoehe =
                symbol.size() == 2 && symbol[0] == 'h' && std::islower(static_cast<unsigned char>(symbol[1]));
            const char winkel = ecke_des_winkels(symbol);
            const bool bogen = winkel != 0 && element.oeffnend.name == "path" && element.pfad.nur_boegen &&
                               !element.pfad.boegen.empty();
            if (!hoehe && !bogen)
                continue;
            const std::string soll(
                1, hoehe ? char(std::toupper(static_cast<unsigned char>(symbol[1]))) : winkel);
            const std::optional<Strecke> linie = einzige_strecke(svg, element.oeffnend);
            if (hoehe && !linie)
                continue;
            for (std::size_t n = 0; n < dreiecke.size(); ++n) {
                const std::vector<Ecke>& d = dreiecke[n];
                if (!hat_ecke(d, soll))
                    continue;
                for (std::size_t i = 0; i < 3; ++i) {
                    const Ecke &k = d[i], &k1 = d[(i + 1) % 3], &k2 = d[(i + 2) % 3];
                    bool an_k = false;
                    if (hoehe) {
                        const Strecke& h = *linie;
                        an_k = (bei(h.x0, h.y0, k.x, k.y) &&
                                abstand_von_gerade(h.x1, h.y1, k1, k2) <= an_der_ecke) ||
                               (bei(h.x1, h.y1, k.x, k.y) &&
                                abstand_von_gerade(h.x0, h.y0, k1, k2) <= an_der_ecke);
                    } else {
                        const BogenStueck &erst = element.pfad.boegen.front(),
                                          &letzt = element.pfad.boegen.back();
                        const auto auf = [&](double x, double y, const Ecke& n) {
                            return abstand_von_seite(x, y, k, n) <= an_der_ecke;
                        };
                        an_k = (auf(erst.x0, erst.y0, k1) && auf(letzt.x1, letzt.y1, k2)) ||
                               (auf(erst.x0, erst.y0, k2) && auf(letzt.x1, letzt.y1, k1));
                    }
                    if (!an_k)
                        continue;
                    an_ecken.push_back({&b, symbol, n, i, hoehe});
                    an_ecke[n][i].insert(symbol);
                }
            }
        }
    }
    for (const AnDerEcke& a : an_ecken) {
        const std::vector<Ecke>& d = dreiecke[a.dreieck];
        const std::string soll(1, a.hoehe ? char(std::toupper(static_cast<unsigned char>(a.symbol[1])))
                                          : ecke_des_winkels(a.symbol));
        const auto& ecken = an_ecke[a.dreieck];
        if (d[a.ecke].buchstabe == soll ||
            std::all_of(ecken.begin(), ecken.end(), [&](const auto& s) { return s.count(a.symbol) != 0; }))
            continue;
        const Ecke &k = d[a.ecke], &k1 = d[(a.ecke + 1) % 3], &k2 = d[(a.ecke + 2) % 3];
        fehler += "\n  label \"" + a.b->tex + "\" names \"" + a.b->nennt + "\", " +
                  (a.hoehe ? "the height from " + name(k) + " onto the side between " + name(k1) + " and " +
                                 name(k2) + ": " + a.symbol.substr(0, 1) + "_" + a.symbol.substr(1) +
                                 " is the height from corner " + soll
                           : "the arc of the angle at " + name(k) + ": " + a.symbol +
                                 " is the angle at corner " + soll);
    }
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
        fehler += "\n  label \"" + l.b->tex + "\" names \"" + l.b->nennt + "\", the side between " +
                  name(d[std::size_t(l.anfang)]) + " and " + name(d[std::size_t(l.ende)]) + ", which faces " +
                  name(gegenueber) + ": side " + l.buchstabe + " is the side opposite corner " + ecke;
    }
    return fehler;
}
