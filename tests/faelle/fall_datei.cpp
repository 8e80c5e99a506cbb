/*
 * Splits a case table into lines, columns and fields and turns each line into a Fall or a reported
 * reason. lies_faelle strips line ends and skips comments, lies_fall checks the columns from left
 * to right, and lies_eingaben and lies_pruefung take the finer parts. The helpers share one
 * convention: an empty string means success, any other is the reason, and the first reason ends
 * the line. A Fall that failed may be half filled, so it is dropped and just its line number is
 * kept.
 */
#include "tests/faelle/fall_datei.h"

#include <charconv>

namespace {

// Keeps empty parts, so n separators always give n + 1 parts: "a||b" gives "a", "" and "b", and an
// empty text gives one empty part. Callers can therefore read element 0 without a size check.
std::vector<std::string> teile(const std::string& text, char trenner) {
    std::vector<std::string> teile;
    size_t anfang = 0;
    while (true) {
        const size_t ende = text.find(trenner, anfang);
        teile.push_back(text.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang));
        if (ende == std::string::npos)
            return teile;
        anfang = ende + 1;
    }
}

std::optional<int> zahl(const std::string& text, int kleinste, int groesste) {
    int wert = 0;
    const char* ende = text.data() + text.size();
    auto [stelle, fehler] = std::from_chars(text.data(), ende, wert);
    // The whole text must be the number: "7x" stops before the end, and " 7", "+7" or a value too
    // large for int are refused by from_chars.
    if (text.empty() || fehler != std::errc() || stelle != ende || wert < kleinste || wert > groesste)
        return std::nullopt;
    return wert;
}

// The keys of a display check, with the row numbers each takes (0: none).
struct Pruefart {
    const char* was;
    // A largest row of 0 marks a key that must stand without a number.
    int kleinste_zeile;
    int groesste_zeile;
};
constexpr Pruefart pruefarten[] = {
    {"bild", 0, 0},   {"zeile", 1, 7},      {"ergebnis", 0, 0}, {"hinweis", 1, 7},
    {"fest", 1, 7},   {"gesperrt", 1, 7},   {"option", 1, 15},  {"optionen", 0, 0},
    {"zeilen", 0, 0}, {"vorzeichen", 0, 0}, {"icon", 1, 7},
};

std::string lies_pruefung(const std::string& spalte, Pruefung& p) {
    // Splits at the first "=", so the expected text may itself contain more of them.
    const size_t gleich = spalte.find('=');
    if (gleich == std::string::npos)
        return "check without \"=\": " + spalte;
    const std::string schluessel = spalte.substr(0, gleich);
    p.text = spalte.substr(gleich + 1);
    for (const Pruefart& art : pruefarten) {
        const std::string was = art.was;
        // Matches only the start of the key, so one key can match several entries. "optionen"
        // first meets "option", whose rest "en" is no number, and the loop goes on to the entry
        // "optionen"; "zeilen" passes "zeile" in the same way.
        if (schluessel.compare(0, was.size(), was) != 0)
            continue;
        const std::string nummer = schluessel.substr(was.size());
        if (art.groesste_zeile == 0) {
            if (!nummer.empty())
                continue;
        } else {
            const auto nr = zahl(nummer, art.kleinste_zeile, art.groesste_zeile);
            if (!nr)
                continue;
            p.zeile = *nr;
        }
        p.was = was;
        const bool ja_nein = was == "gesperrt" || was == "vorzeichen";
        // Values are checked while reading, since a misspelt one could never equal the shown text
        // and would look like a failure of the window.
        if (ja_nein && p.text != "ja" && p.text != "nein")
            return "check " + schluessel + " takes ja or nein";
        if ((was == "optionen" || was == "zeilen") && !zahl(p.text, 0, 15))
            return "check " + schluessel + " takes a count";
        if (was == "icon" && p.text != "101" && p.text != "102" && p.text != "103")
            return "check " + schluessel + " takes 101, 102 or 103";
        return {};
    }
    return "unknown check: " + schluessel;
}

std::string lies_eingaben(const std::string& spalte, Fall& f) {
    if (spalte.empty())
        return {};
    for (const std::string& paar : teile(spalte, '|')) {
        const size_t gleich = paar.find('=');
        if (gleich == std::string::npos)
            return "input without \"=\": " + paar;
        // The two word forms are tested before the row number, because zahl would refuse them as
        // rows.
        if (paar.substr(0, gleich) == "leere") {
            const auto nr = zahl(paar.substr(gleich + 1), 1, 7);
            if (!nr)
                return "leere takes a row from 1 to 7: " + paar;
            // The sign carries the meaning: "leere=3" becomes row -3 with no text, while a sign
            // button click below becomes row 0.
            f.eingaben.push_back({-*nr, ""});
            continue;
        }
        if (paar.substr(0, gleich) == "vorzeichen") {
            const std::string seite = paar.substr(gleich + 1);
            if (seite != "plus" && seite != "minus")
                return "vorzeichen takes plus or minus: " + paar;
            f.eingaben.push_back({0, seite});
            continue;
        }
        const auto nr = zahl(paar.substr(0, gleich), 1, 7);
        if (!nr)
            return "input row must be 1 to 7: " + paar;
        // An empty text is allowed and types nothing. A "|" cannot be part of it, since the column
        // was already split there.
        const std::string text = paar.substr(gleich + 1);
        // A control character is no key a user types; the key simulation would abort the run.
        for (const char c : text)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
                return "input holds a character that cannot be typed: " + std::to_string(*nr);
        f.eingaben.push_back({*nr, text});
    }
    return {};
}

// Parses one case line; returns the reason when it is not a case.
std::string lies_fall(const std::string& zeile, Fall& f) {
    const std::vector<std::string> spalten = teile(zeile, '\t');
    // The fifth column decides the kind of line. The size tests that follow guarantee at least
    // five columns, which the unchecked indexing below relies on.
    const bool anzeige = spalten.size() >= 5 && spalten[4] == "zeigt";
    if (anzeige && spalten.size() < 6)
        return "a display line needs at least one check";
    if (!anzeige && (spalten.size() < 5 || spalten.size() > 6))
        return "expected 5 or 6 tab-separated columns";
    const auto fachgebiet = zahl(spalten[0], 1, 6);
    if (!fachgebiet)
        return "subject must be 1 to 6";
    f.fachgebiet = *fachgebiet;
    f.titel = spalten[1];
    if (f.titel.empty())
        return "empty title";
    const auto option = zahl(spalten[2], 0, 15);
    if (!option)
        return "option must be 0 to 15";
    f.option = *option;
    if (std::string grund = lies_eingaben(spalten[3], f); !grund.empty())
        return grund;
    if (anzeige) {
        // Checks start at the sixth column and keep their order; one bad check rejects the whole
        // line.
        for (size_t i = 5; i < spalten.size(); ++i) {
            Pruefung p;
            if (std::string grund = lies_pruefung(spalten[i], p); !grund.empty())
                return grund;
            f.pruefungen.push_back(std::move(p));
        }
        return {};
    }
    f.erwartet = spalten[4];
    if (spalten.size() == 6) {
        const std::vector<std::string> stellen = teile(spalten[5], '/');
        // Anything but exactly two parts leaves both values empty, so one test covers a wrong
        // count and a bad number. "2/3" gives 2 for parameter and 3 for ergebnis.
        const auto p = stellen.size() == 2 ? zahl(stellen[0], 0, 99) : std::nullopt;
        const auto e = stellen.size() == 2 ? zahl(stellen[1], 0, 99) : std::nullopt;
        if (!p || !e)
            return "decimals must be parameter/ergebnis";
        f.kommastellen = {{*p, *e}};
    }
    return {};
}

}  // namespace

Falldatei lies_faelle(const std::string& inhalt) {
    Falldatei datei;
    std::vector<std::string> zeilen = teile(inhalt, '\n');
    // A text ending in a newline leaves an empty last part, which is not a line of its own.
    if (!zeilen.empty() && zeilen.back().empty())
        zeilen.pop_back();
    for (size_t i = 0; i < zeilen.size(); ++i) {
        std::string zeile = zeilen[i];
        // Takes off the carriage return of a CRLF file, which would otherwise stick to the last
        // column and break exact comparisons.
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.pop_back();
        if (zeile.empty() || zeile[0] == '#')
            continue;
        Fall f;
        // Set before parsing so that a rejected line can still be named; skipped lines count too,
        // so the number matches the file.
        f.zeilennummer = static_cast<int>(i) + 1;
        const std::string grund = lies_fall(zeile, f);
        if (grund.empty())
            datei.faelle.push_back(std::move(f));
        else
            datei.fehler.push_back({f.zeilennummer, grund});
    }
    return datei;
}
