/*
 * Builds edited drawings for the piclib tests and turns the label check's outcome into text that
 * erwarte_befund compares.
 */
#include "zeichnung_aendern.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "bilddaten.h"
#include "tools/piclib/beschriftung_pruefen.h"

const GroessenGrenzen vorlage_grenzen{90, 403, 33, 119, 0};
const BildGroesse vorlage_groesse{120, 60};

std::string ersetzt(std::string text, const std::string& alt, const std::string& neu) {
    const std::size_t p = text.find(alt);
    // A missing `alt` fails the test without stopping it, so the unedited text goes on to the
    // check.
    EXPECT_NE(p, std::string::npos) << alt;
    return p == std::string::npos ? text : text.replace(p, alt.size(), neu);
}

std::string geaenderte_zeichnung(const std::string& name, const std::string& alt, const std::string& neu) {
    const std::string svg = ausgelieferte_zeichnung(name);
    // An empty `alt` would be found at position 0 and put `neu` in front of the drawing.
    return alt.empty() ? svg : ersetzt(svg, alt, neu);
}

std::string beschriftungs_befund(const std::string& svg) {
    try {
        pruefe_beschriftungen(svg, vorlage_groesse, vorlage_grenzen);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return {};
}

void erwarte_befund(const std::string& befund, const std::string& meldung, const std::string& fall) {
    // Needs its own branch: find("") succeeds on any text, so an unexpected finding would pass.
    if (meldung.empty())
        EXPECT_EQ(befund, "") << fall;
    else
        EXPECT_NE(befund.find(meldung), std::string::npos) << fall << "\n" << meldung << "\n" << befund;
}
