/*
 * Compares two sets of names: the symbols found in a drawing's labels and those found in the rows
 * of the titles that show it. A first pass over the rows reports symbols that are neither labelled
 * nor excepted, and records which rows name each symbol. A second pass uses that record to test
 * the exceptions themselves, so it must come after the first. Malformed table lines throw while
 * the table is read, whereas mismatches are gathered into one returned text.
 */
#include "tools/piclib/zeilengroessen_pruefen.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "tools/piclib/arten_pruefen.h"
#include "tools/piclib/benennungen_lesen.h"
#include "tools/piclib/tabellen.h"

namespace {

// The two end points of a segment named by them ("AB", "ZA'", "A'B'"); empty for any other symbol.
std::vector<std::string> streckenpunkte(const std::string& symbol) {
    std::vector<std::string> punkte;
    for (const char c : symbol) {
        // A prime joins the letter before it, and only once: "ZA'" gives Z and A', while "A''", a
        // leading prime or a lowercase letter makes the whole symbol no segment.
        if (c >= 'A' && c <= 'Z')
            punkte.emplace_back(1, c);
        else if (c == '\'' && !punkte.empty() && punkte.back().size() == 1)
            punkte.back() += c;
        else
            return {};
    }
    // A single point such as "A" and a run of three such as "ABC" are not segments either.
    return punkte.size() == 2 ? punkte : std::vector<std::string>{};
}

// What a row says of its quantity: its symbols and text, without the unit.
std::string zeilen_kopf(const std::string& zeile) {
    // Cuts at the last '(', so earlier parentheses stay in the head; without any, rfind gives npos
    // and the whole row is kept.
    return zeile.substr(0, zeile.rfind('('));
}

}  // namespace

const std::vector<AusnahmeArt>& ausnahme_arten() {
    static const std::vector<AusnahmeArt> arten{
        {"halber Umfang", "halber Umfang"}, {"Umfang", "Umfang"},       {"Mantelfläche", "Mantelfläche"},
        {"Oberfläche", "Oberfläche"},       {"Gesamtfläche", "gesamt"}, {"Quadrat einer Seite", "²"}};
    return arten;
}

std::vector<Ausnahme> lies_ausnahmen(const std::string& datei) {
    std::vector<Ausnahme> liste;
    std::set<std::pair<std::string, std::string>> gesehen;
    for (const auto& [nummer, zeile] : datenzeilen(datei)) {
        const std::vector<std::string> f = felder(zeile);
        const std::string ort = datei + ":" + std::to_string(nummer);
        if (f.size() != 4 || f[0].empty() || f[1].empty() || f[2].empty() || f[3].empty())
            throw std::runtime_error(ort +
                                     ": expected drawing key, symbol, kind and reason separated by tabs");
        // Key and symbol together must be unique; the same symbol may be excepted again for
        // another drawing.
        if (!gesehen.insert({f[0], f[1]}).second)
            throw std::runtime_error(ort + ": " + f[0] + " " + f[1] + " stands twice");
        liste.push_back({f[0], f[1], f[2], f[3], nummer});
    }
    return liste;
}

std::string pruefe_zeilengroessen(const std::string& svg, const std::vector<TitelZeile>& zeilen,
                                  const std::vector<const Ausnahme*>& ausnahmen) {
    std::set<std::string> beschriftet;
    for (const Beschriftung& b : lies_benennungen(svg).beschriftungen)
        for (const std::string& s : beschriftungs_symbole(b.tex)) beschriftet.insert(s);
    const auto gezeigt = [&](const std::string& symbol) {
        if (beschriftet.count(symbol))
            return true;
        const std::vector<std::string> punkte = streckenpunkte(symbol);
        return !punkte.empty() && beschriftet.count(punkte[0]) && beschriftet.count(punkte[1]);
    };
    // Holds pointers into the caller's exceptions, keyed by symbol alone: the drawing key is not
    // compared here, so the caller must pass only this drawing's entries.
    std::map<std::string, const Ausnahme*> ausgenommen;
    for (const Ausnahme* a : ausnahmen) ausgenommen[a->symbol] = a;

    std::string fehler;
    std::set<std::string> gemeldet;
    std::map<std::string, std::vector<std::string>> genannt;  // symbol: the rows of a kind naming it
    for (const auto& [titel, zeile] : zeilen) {
        const GroessenArt art = zeilen_art(zeile);
        if (art == GroessenArt::keine)
            continue;  // a volume, a count, a constant: no drawing shows it
        for (const std::string& s : zeilen_symbole(zeile)) {
            // Recorded before the tests below can skip the symbol, because the second pass needs
            // the rows of excepted symbols too.
            genannt[s].push_back(zeile);
            // The insert comes last so that only symbols about to be reported enter the set; a
            // symbol missing in three rows gives one message, quoting the first.
            if (gezeigt(s) || ausgenommen.count(s) || !gemeldet.insert(s).second)
                continue;
            fehler += "\n  the row \"" + zeile + "\" of \"" + titel + "\" names " + s + ", " + art_wort(art) +
                      ", which no label names: draw and label it, or say in the exception table why the "
                      "drawing does not";
        }
    }
    for (const auto& [symbol, a] : ausgenommen) {
        const std::string ort =
            "\n  the exception table's line " + std::to_string(a->zeile) + " (" + symbol + ")";
        // Each exception yields at most one message, since every failed test but the last moves on
        // to the next.
        if (gezeigt(symbol)) {
            fehler += ort + " excepts a quantity the drawing labels";
            continue;
        }
        const auto zeilen_des_symbols = genannt.find(symbol);
        if (zeilen_des_symbols == genannt.end()) {
            fehler += ort + " excepts a quantity no row of a length, angle or area names";
            continue;
        }
        const auto& arten = ausnahme_arten();
        const auto art =
            std::find_if(arten.begin(), arten.end(), [&](const AusnahmeArt& k) { return a->art == k.art; });
        if (art == arten.end()) {
            std::string liste;
            for (const AusnahmeArt& k : arten) liste += std::string(liste.empty() ? "" : ", ") + k.art;
            fehler += ort + " gives the kind \"" + a->art +
                      "\", which is none of the kinds the table allows (" + liste + ")";
            continue;
        }
        // front() is valid because an entry in genannt arises only together with its first row;
        // later rows naming the symbol are not consulted.
        const std::string& zeile = zeilen_des_symbols->second.front();
        if (zeilen_kopf(zeile).find(art->zeilenwort) == std::string::npos)
            fehler += ort + " gives the kind \"" + a->art + "\", but its row \"" + zeile +
                      "\" does not say \"" + art->zeilenwort + "\": the kind says what the row's quantity is";
    }
    return fehler;
}
