#pragma once
// Dialog templates as data: a window's controls with their rectangles in dialog units, their
// styles and template texts, as a resource compiler would store them. A form made from a template
// gets one widget per item, which the control objects then attach to by dialog id.

#include <QString>
#include <cstdint>
#include <vector>

namespace wvorlage {

// Item styles. A flag stands for what the template says beyond the control's class.
enum Stil : std::uint32_t {
    kein_stil = 0,
    versteckt = 1u << 0,             // not visible until code shows it
    gesperrt = 1u << 1,              // created disabled
    tabstopp = 1u << 2,              // reached by the tab key
    gruppe = 1u << 3,                // starts a group (option buttons)
    kante = 1u << 4,                 // sunken client edge
    rahmen = 1u << 5,                // thin border
    rechtsbuendig = 1u << 6,         // right-aligned text
    mehrzeilig = 1u << 7,            // multi-line edit or caption
    auto_hscroll = 1u << 8,          // horizontal scrolling while typing
    auto_vscroll = 1u << 9,          // vertical scrolling while typing
    nur_lesen = 1u << 10,            // read-only text
    sortiert = 1u << 11,             // list keeps its rows sorted
    keine_auswahl = 1u << 12,        // list rows cannot be selected
    vscroll_immer = 1u << 13,        // vertical scroll bar shown even when not needed
    vscroll = 1u << 14,              // vertical scroll bar when needed
    transparent = 1u << 15,          // draws no background of its own
    kein_klick = 1u << 16,           // label reports no mouse clicks
    umbruch = 1u << 17,              // word wrap
    zentriert = 1u << 18,            // centred text
    text_links = 1u << 19,           // button text left of the button
    zeilenumbruch_taste = 1u << 20,  // Enter makes a new line
    bild_zentriert = 1u << 21,       // picture centred in its box
    icon_bild = 1u << 22,            // picture box shows an icon
    geaetzt = 1u << 23,              // etched frame
    nur_ziffern = 1u << 24,          // text box takes digits only
    standard_knopf = 1u << 25,       // the default push button: Enter presses it
    abbruch_knopf = 1u << 26,        // the push button that Escape presses
};

// Window styles of the template itself.
enum FensterStil : std::uint32_t {
    kein_fensterstil = 0,
    titelleiste = 1u << 0,
    systemmenue = 1u << 1,  // close box
    minimieren = 1u << 2,
    maximieren = 1u << 3,
    groesse_aendern = 1u << 4,
    zentrieren = 1u << 5,
    dialograhmen = 1u << 6,
    duenner_rahmen = 1u << 7,
};

struct Element {
    int id;
    const char* name;                // the member that attaches to it
    const char* klasse;              // the W class, e.g. "WTextBox"
    int links, oben, breite, hoehe;  // dialog units
    std::uint32_t stil;
    const char* text;  // template text, UTF-8; "" when none
};

struct Vorlage {
    const char* name;  // looked up without regard to case
    std::uint32_t fensterstil;
    int links, oben, breite, hoehe;  // dialog units; a negative left means "no position"
    const char* titel;
    const char* schrift;  // face of the template font
    int schriftgrad;      // its point size
    std::vector<Element> elemente;
};

// Registers a template; resources/ do this from static initialisers.
void registriere(const Vorlage* vorlage);

// The template of that name, compared without regard to case, or null.
const Vorlage* finde(const QString& name);

struct Registrierung {
    explicit Registrierung(const Vorlage* vorlage) { registriere(vorlage); }
};

}  // namespace wvorlage
