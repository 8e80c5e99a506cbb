/*
 * Compares what a drawing's labels point at with what the rows say they are: an angle belongs on
 * an arc, an area on a face, a length on a line or an arc. Rows and labels spell their symbols
 * differently, so zeilen_symbole and beschriftungs_symbole first reduce both to the same plain
 * form. pruefe_arten joins the two through a map from symbol to kind, with the kind read from the
 * row's unit. Findings collect in one string, and an empty one means there were none.
 */
#include "tools/piclib/arten_pruefen.h"

#include <cctype>
#include <map>
#include <set>

#include "tools/piclib/benennungen_lesen.h"

namespace {

std::string ohne_leerzeichen(const std::string& text) {
    std::string aus;
    for (char c : text)
        if (c != ' ')
            aus += c;
    return aus;
}

std::string getrimmt(const std::string& text) {
    const std::size_t a = text.find_first_not_of(' ');
    return a == std::string::npos ? std::string() : text.substr(a, text.find_last_not_of(' ') + 1 - a);
}

// Splits at '=' and drops empty parts.
std::vector<std::string> gleichungsteile(const std::string& text) {
    // "A = a b" gives "A" and "ab"; spaces go from each part, so spacing cannot keep a row and a
    // label apart.
    std::vector<std::string> teile;
    std::size_t a = 0;
    while (true) {
        const std::size_t e = text.find('=', a);
        const std::string teil = ohne_leerzeichen(text.substr(a, e == std::string::npos ? e : e - a));
        if (!teil.empty())
            teile.push_back(teil);
        if (e == std::string::npos)
            return teile;
        a = e + 1;
    }
}

// Both spellings of epsilon give ε and both of phi give φ, so a row's letter matches either, while
// theta and vartheta stay two different symbols.
const std::map<std::string, std::string>& griechisch() {
    static const std::map<std::string, std::string> buchstaben{
        {"alpha", "α"},      {"beta", "β"},   {"gamma", "γ"}, {"delta", "δ"},    {"epsilon", "ε"},
        {"varepsilon", "ε"}, {"eta", "η"},    {"theta", "θ"}, {"vartheta", "ϑ"}, {"lambda", "λ"},
        {"mu", "μ"},         {"nu", "ν"},     {"pi", "π"},    {"rho", "ρ"},      {"sigma", "σ"},
        {"tau", "τ"},        {"varphi", "φ"}, {"phi", "φ"},   {"omega", "ω"},    {"Delta", "Δ"},
        {"Gamma", "Γ"},      {"Phi", "Φ"},    {"Omega", "Ω"}, {"Sigma", "Σ"}};
    return buchstaben;
}

std::string art_text(GroessenArt art) {
    static const std::map<GroessenArt, std::string> benennt{{GroessenArt::winkel, ", which names an arc"},
                                                            {GroessenArt::flaeche, ", which names a face"},
                                                            {GroessenArt::laenge, ", which names a line"},
                                                            {GroessenArt::keine, ""}};
    return art_wort(art) + benennt.at(art);
}

// A length may sit on an arc as well as on a line, since an arc has a length too. A quantity
// without a kind fits every element.
bool passt(GroessenArt art, ElementArt element) {
    switch (art) {
        case GroessenArt::winkel:
            return element == ElementArt::bogen;
        case GroessenArt::flaeche:
            return element == ElementArt::flaeche;
        case GroessenArt::laenge:
            return element == ElementArt::linie || element == ElementArt::bogen;
        case GroessenArt::keine:
            break;
    }
    return true;
}

// One capital letter, primed or not: a point's name such as A, B' or M.
bool ist_punktname(const std::string& tex) {
    if (tex.empty() || tex[0] < 'A' || tex[0] > 'Z')
        return false;
    // B', B^\prime and B^{\prime} pass, while AB and A_1 do not.
    const std::string rest = ohne_leerzeichen(tex.substr(1));
    return rest.empty() || rest == "'" || rest == "^\\prime" || rest == "^{\\prime}";
}

// The Greek letters that name angles: the arc such a label names reads as an arc whatever the rows say.
bool ist_winkelbuchstabe(const std::string& tex) {
    static const std::set<std::string> winkel{"alpha", "beta",     "gamma",  "delta", "epsilon", "varepsilon",
                                              "theta", "vartheta", "varphi", "phi",   "psi"};
    if (tex.empty() || tex[0] != '\\')
        return false;
    // Reads just the command's letters, so \alpha_1 counts as alpha.
    std::size_t e = 1;
    while (e < tex.size() && std::isalpha(static_cast<unsigned char>(tex[e]))) ++e;
    return winkel.count(tex.substr(1, e - 1)) != 0;
}

}  // namespace

const char* art_wort(GroessenArt art) {
    switch (art) {
        case GroessenArt::winkel:
            return "an angle";
        case GroessenArt::flaeche:
            return "an area";
        case GroessenArt::laenge:
            return "a length";
        case GroessenArt::keine:
            break;
    }
    return "no quantity";
}

std::vector<std::string> zeilen_symbole(const std::string& zeile) {
    // The symbols stand before the first " - "; a row without it names none.
    const std::size_t strich = zeile.find(" - ");
    if (strich == std::string::npos)
        return {};
    std::string kopf = zeile.substr(0, strich);
    // "A1 (A3)": the row stands for either.
    std::vector<std::string> symbole;
    while (true) {
        const std::size_t auf = kopf.find('('), zu = kopf.find(')');
        if (auf == std::string::npos || zu == std::string::npos || zu < auf)
            break;
        for (const std::string& s : gleichungsteile(kopf.substr(auf + 1, zu - auf - 1))) symbole.push_back(s);
        // Cutting out the bracket just read lets the loop reach the next one and end. "A1 (A3)"
        // yields A3 here and leaves A1 for the last step.
        kopf.erase(auf, zu + 1 - auf);
    }
    for (const std::string& s : gleichungsteile(kopf)) symbole.push_back(s);
    return symbole;
}

// The unit is the last bracket, and it must come after " - ": "A - Fläche (cm²)" is an area, but
// in "A1 (A3) - Fläche" the bracket holds a symbol, so the row has no kind.
GroessenArt zeilen_art(const std::string& zeile) {
    const std::size_t zu = zeile.rfind(')');
    const std::size_t auf = zeile.rfind('(', zu);
    if (zu == std::string::npos || auf == std::string::npos || zeile.find(" - ") > auf)
        return GroessenArt::keine;
    const std::string einheit = getrimmt(zeile.substr(auf + 1, zu - auf - 1));
    static const std::set<std::string> flaechen{"m²", "cm²", "mm²", "dm²", "km²"};
    static const std::set<std::string> laengen{"m", "cm", "mm", "dm", "km"};
    if (einheit == "°" || einheit.find("Grad") != std::string::npos || einheit.rfind("rad", 0) == 0)
        return GroessenArt::winkel;
    // Area and length units must match whole, so m³ falls through to no kind.
    if (flaechen.count(einheit))
        return GroessenArt::flaeche;
    if (laengen.count(einheit))
        return GroessenArt::laenge;
    return GroessenArt::keine;
}

// Strips the TeX down to the rows' spelling: \alpha_{1} becomes α1, and B^{\prime} becomes B'.
std::vector<std::string> beschriftungs_symbole(const std::string& tex) {
    std::string text;
    for (std::size_t i = 0; i < tex.size();) {
        const char c = tex[i];
        if (c == '\\') {
            std::size_t e = i + 1;
            while (e < tex.size() && std::isalpha(static_cast<unsigned char>(tex[e]))) ++e;
            const std::string befehl = tex.substr(i + 1, e - i - 1);
            if (const auto g = griechisch().find(befehl); g != griechisch().end())
                text += g->second;
            else if (befehl == "prime")
                text += '\'';
            else if (befehl != "mathrm" && befehl != "text" && befehl != "mathit")
                text += "\\" + befehl;  // a sign such as \parallel: no row's symbol
            // Continues behind the command's letters; the backslash alone already moves i on by
            // one, so the loop ends even when no letter follows.
            i = e;
            continue;
        }
        if (c != '_' && c != '^' && c != '{' && c != '}')
            text += c;
        ++i;
    }
    return gleichungsteile(text);
}

std::string pruefe_arten(const std::string& svg, const std::vector<std::string>& zeilen) {
    // A symbol can hold several kinds, which is how conflicting rows are noticed later. emplace
    // keeps the first row of each kind for the message.
    std::map<std::string, std::map<GroessenArt, std::string>> arten;  // symbol: kind and a row naming it
    for (const std::string& z : zeilen) {
        const GroessenArt art = zeilen_art(z);
        if (art != GroessenArt::keine)
            for (const std::string& s : zeilen_symbole(z)) arten[s].emplace(art, z);
    }
    const Benennungen g = lies_benennungen(svg);
    std::string fehler;
    for (const Beschriftung& b : g.beschriftungen) {
        const auto e = g.elemente.find(b.nennt);
        if (e == g.elemente.end())
            continue;  // the naming check reports it
        const Element& element = e->second;
        const std::string ort =
            "label \"" + b.tex + "\" names \"" + b.nennt + "\", " + art_beschreibung(element);
        // Does not depend on the rows and does not end the label's turn, so the same label can get
        // a second finding below.
        if (ist_winkelbuchstabe(b.tex) && element.oeffnend.name == "path" && element.pfad.nur_boegen &&
            !element.kein_bogen.empty())
            fehler += "\n  " + ort +
                      ": the arc of an angle's letter bulges off its chord, whether or not a row "
                      "names the angle";
        std::map<GroessenArt, std::string> eigene;
        for (const std::string& s : beschriftungs_symbole(b.tex))
            if (const auto a = arten.find(s); a != arten.end())
                eigene.insert(a->second.begin(), a->second.end());
        // The letter A can be both a corner and an area in the rows. Without data-punkt, such a
        // corner label would fail as an area that names a point; with it, the label must be a
        // point's name, name a point, and have area rows only.
        if (attribut(svg, b.oeffnend, "data-punkt") == "1") {
            if (!ist_punktname(b.tex))
                fehler += "\n  " + ort + ": data-punkt is for one capital letter, primed or not";
            else if (element.art != ElementArt::punkt)
                fehler += "\n  " + ort + ", but carries data-punkt, which names a point";
            else if (eigene.size() != 1 || eigene.begin()->first != GroessenArt::flaeche) {
                std::string warum = eigene.empty() ? "no row names its letter" : "";
                for (const auto& [art, zeile] : eigene)
                    if (art != GroessenArt::flaeche)
                        warum += (warum.empty() ? "the row \"" : ", the row \"") + zeile + "\" makes it " +
                                 art_text(art);
                fehler += "\n  " + ort + " with data-punkt, but " + warum +
                          ": data-punkt is only for a corner whose letter an area row also uses";
            }
            continue;
        }
        // A label whose symbols no row gives a kind passes without a finding.
        if (eigene.size() > 1) {
            fehler += "\n  " + ort + ", but rows of two kinds name it:";
            for (const auto& [art, zeile] : eigene) fehler += " \"" + zeile + "\" (" + art_text(art) + ")";
        } else if (eigene.size() == 1 && !passt(eigene.begin()->first, element.art)) {
            fehler += "\n  " + ort + ", but the row \"" + eigene.begin()->second + "\" makes it " +
                      art_text(eigene.begin()->first);
        }
    }
    return fehler;
}
