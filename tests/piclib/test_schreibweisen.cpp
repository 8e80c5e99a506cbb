// The drawing checks read a drawing as the renderer reads it, whatever the XML or the CSS spelling: a
// square mark at a corner of 53 degrees is named in single quotes, under a namespace prefix, with its
// stroke from a style attribute, a class or an escaped property, as it is with plain attributes; a
// group's transform after a tab and a <use> under a prefix still move what they hold, and an escaped
// CSS geometry property still sets a shape's geometry; a faint edge or label stays faint however a
// style sheet makes it so; and what is not plain SVG (an entity, a foreign namespace, text, an image)
// is refused by name. Each fixture is a passing drawing with one edit; the plain spelling of each is
// the control.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "bilddaten.h"
#include "tools/piclib/benennung_pruefen.h"
#include "tools/piclib/einmal_gezeichnet_pruefen.h"
#include "tools/piclib/linien_gezeigt_pruefen.h"
#include "tools/piclib/unverschoben_pruefen.h"
#include "tools/piclib/winkelmarken_pruefen.h"
#include "zeichnung_aendern.h"

namespace {

using Pruefung = std::function<std::string(const std::string&)>;

// What a check says, or why it cannot read the drawing at all.
Pruefung gefangen(Pruefung pruefe) {
    return [pruefe](const std::string& svg) {
        try {
            return pruefe(svg);
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
    };
}

const Pruefung winkelmarken = gefangen(pruefe_winkelmarken);
const Pruefung unverschoben = gefangen(pruefe_unverschoben);
const Pruefung linien = gefangen(
    [](const std::string& svg) { return pruefe_gezeigte_linien(svg, vorlage_groesse, vorlage_grenzen); });
const Pruefung beschriftung = gefangen(beschriftungs_befund);
// The line rule at the size of the shipped drawings.
const Pruefung linien_ausgeliefert = gefangen([](const std::string& svg) {
    return pruefe_gezeigte_linien(svg, {391, 107}, vorlage_grenzen);
});
// Every rule above, and the naming rule, together.
const Pruefung alle = gefangen([](const std::string& svg) {
    pruefe_benennungen(svg, vorlage_groesse, vorlage_grenzen);
    return beschriftungs_befund(svg) + pruefe_winkelmarken(svg) + pruefe_unverschoben(svg) +
           pruefe_einmal_gezeichnet(svg) + pruefe_gezeigte_linien(svg, vorlage_groesse, vorlage_grenzen);
});

// text with every double quote a single one.
std::string in_einfachen_anfuehrungszeichen(std::string text) {
    for (char& c : text)
        if (c == '"')
            c = '\'';
    return text;
}

struct Fall {
    const char* name;
    std::string zeichnung;
    Pruefung pruefe;
    const char* meldung;  // empty: passes
};

const std::string ecke_53 = "at the vertex 10.00,50.00 marks a corner of 53.1 degrees";
const std::string nicht_schlicht = "the drawing is not plain SVG: ";

// rechter_winkel with `text` before its end, and with `kopf` before its root.
std::string mit(const std::string& text, const std::string& kopf = {}) {
    return kopf + ersetzt(zeichnung("rechter_winkel"), "</svg>", text + "</svg>");
}

TEST(Schreibweisen, JedeSchreibweiseWirdGelesenWieDerRendererSieLiest) {
    const std::string marke = "<polyline fill=\"none\" stroke=\"#000\" points=\"16,50 16,44 10,44\"/>";
    const std::string kante = zeichnung("kante_blass");
    const std::string kante_strich = "<line stroke=\"#eee\"";
    const std::string winkel = zeichnung("winkel_innen");
    const std::string alpha = "<g data-tex=\"\\alpha\" data-nennt=\"alpha\"";
    const std::string prisma = geaenderte_zeichnung("m_113_bild", "", "");
    const std::string dach = "<polyline points=\"140,42 196,6";
    const Fall faelle[] = {
        {"plain attributes", mit(marke), winkelmarken, ecke_53.c_str()},
        {"single quotes", mit("<polyline fill='none' stroke='#000' points='16,50 16,44 10,44'/>"),
         winkelmarken, ecke_53.c_str()},
        {"a namespace prefix",
         mit("<s:polyline xmlns:s=\"http://www.w3.org/2000/svg\" fill=\"none\" stroke=\"#000\" "
             "points=\"16,50 16,44 10,44\"/>"),
         winkelmarken, ecke_53.c_str()},
        {"whitespace and a character reference",
         mit("<polyline\n\tfill=\"none\"\tstroke=\"&#x23;000\" points=\"16,50&#32;16,44 10,44\"/>"),
         winkelmarken, ecke_53.c_str()},
        {"a style attribute",
         mit("<polyline fill=\"none\" style=\"stroke:#000\" points=\"16,50 16,44 10,44\"/>"), winkelmarken,
         ecke_53.c_str()},
        {"an escaped property in a style attribute",
         mit("<polyline fill=\"none\" style=\"str\\6f ke : #000\" points=\"16,50 16,44 10,44\"/>"),
         winkelmarken, ecke_53.c_str()},
        {"an escaped class of a style sheet",
         mit("<style>.\\6d{stroke:#000}</style><polyline class=\"m\" fill=\"none\" points=\"16,50 16,44 "
             "10,44\"/>"),
         winkelmarken, ecke_53.c_str()},
        {"a style sheet in CDATA",
         mit("<style><![CDATA[svg > polyline.m{stroke:#000}]]></style>"
             "<polyline class=\"m\" fill=\"none\" points=\"16,50 16,44 10,44\"/>"),
         winkelmarken, ecke_53.c_str()},
        // The stroke that wins the cascade: by the weight of its selector, by its importance.
        {"a stroke by the more specific rule",
         mit("<style>#m.m{stroke:#000} .m{stroke:none}</style>"
             "<polyline id=\"m\" class=\"m\" fill=\"none\" points=\"16,50 16,44 10,44\"/>"),
         winkelmarken, ecke_53.c_str()},
        {"a stroke by an important rule",
         mit("<style>polyline{stroke:#000!IMPORTANT}</style>"
             "<polyline fill=\"none\" style=\"stroke:NONE\" points=\"16,50 16,44 10,44\"/>"),
         winkelmarken, ecke_53.c_str()},
        {"a mark written by an entity", mit("&m;", "<!DOCTYPE svg [<!ENTITY m '" + marke + "'>]>"),
         winkelmarken, "its DOCTYPE declares entities"},
        {"a mark's stroke by an attribute's default",
         mit("<polyline fill=\"none\" points=\"16,50 16,44 10,44\"/>",
             "<!DOCTYPE svg [<!ATTLIST polyline stroke CDATA '#000'>]>"),
         winkelmarken, "its DOCTYPE declares attributes' defaults"},
        {"a foreign namespace",
         mit("<m:polyline xmlns:m=\"urn:marke\" fill=\"none\" stroke=\"#000\" points=\"16,50 16,44 "
             "10,44\"/>"),
         winkelmarken, "<m:polyline> is in the namespace \"urn:marke\", not in SVG's"},
        {"a prefixed <use> of a symbol",
         mit("<symbol id=\"q\">" + marke +
             "</symbol><s:use xmlns:s=\"http://www.w3.org/2000/svg\" "
             "xmlns:l=\"http://www.w3.org/1999/xlink\" "
             "l:href=\"#q\"/>"),
         unverschoben, "draws a copy elsewhere"},
        {"a geometry property by an escape",
         mit("<circle style=\"c\\78 : 20px\" cx=\"46\" cy=\"50\" r=\"1.5\"/>"), unverschoben,
         "sets its geometry by the CSS property cx"},
        {"a group's transform after a tab",
         ersetzt(ersetzt(zeichnung("rechter_winkel"), "<polyline id=\"marke_c\"",
                         "<g\ttransform=\"translate(6,0)\"><polyline id=\"marke_c\""),
                 "<g data-tex", "</g><g data-tex"),
         unverschoben, "moves the shapes it holds by a transform"},
        {"text under a prefix", mit("<s:text xmlns:s=\"http://www.w3.org/2000/svg\">A</s:text>"),
         winkelmarken, "<s:text> needs a host font"},
        {"text by an entity", mit("&t;", "<!DOCTYPE svg [<!ENTITY t '<text>A</text>'>]>"), winkelmarken,
         "its DOCTYPE declares entities"},
        {"an image under a prefix",
         mit("<s:image xmlns:s=\"http://www.w3.org/2000/svg\" href=\"foto.png\" width=\"9\" height=\"9\"/>"),
         winkelmarken, "<s:image> is not allowed in a picture"},
        {"a label's TeX by an entity",
         "<!DOCTYPE svg [<!ENTITY c 'h'>]>" +
             ersetzt(zeichnung("rechter_winkel"), "data-tex=\"h\"", "data-tex=\"&c;\""),
         winkelmarken, "its DOCTYPE declares entities"},
        {"an edge faint by its attribute", kante, linien, "that reads grey 238"},
        {"an edge faint by a class",
         ersetzt(kante, kante_strich, "<style>.dach{stroke:#eee}</style><line class=\"dach\""), linien,
         "that reads grey 238"},
        {"a label faint by a rule of three ids",
         ersetzt(winkel, alpha,
                 "<style>[data-nennt=\"alpha\"]:not(#z#z#z) *{fill:#eee!important}</style>" + alpha),
         beschriftung, "does not show: "},
        {"a label faint by a rule of four ids",
         ersetzt(winkel, alpha,
                 "<style>[data-nennt=\"alpha\"]:not(#z#z#z#z) *{fill:#eee!important}</style>" + alpha),
         beschriftung, "does not show: "},
        // m_113's roof, stroked by its group, made faint by a class, and two of m_171's corner letters
        // swapped by entities.
        {"a prism's roof faint by a class",
         ersetzt(prisma, dach,
                 "<style>.dach{stroke:#eee}</style><polyline class=\"dach\" points=\"140,42 196,6"),
         linien_ausgeliefert,
         "<polyline class=\"dach\" points=\"140,42 196,6 240,42\"/> draws a side from 140.00,42.00 to "
         "196.00,6.00 that reads grey 238"},
        {"corner labels swapped by entities",
         "<!DOCTYPE svg [<!ENTITY a 'A'><!ENTITY b 'B'>]>" +
             ersetzt(
                 ersetzt(geaenderte_zeichnung("m_171_bild", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>", ""),
                         "data-tex=\"A\" data-nennt=\"A\"", "data-tex=\"&b;\" data-nennt=\"A\""),
                 "data-tex=\"B\" data-nennt=\"B\"", "data-tex=\"&a;\" data-nennt=\"B\""),
         winkelmarken, "its DOCTYPE declares entities"},
        // The correct variants pass: attributes reordered and quoted otherwise, a black class stroke.
        {"a passing drawing with its attributes reordered",
         ersetzt(winkel, "<path id=\"alpha\" fill=\"none\" stroke=\"#000\"",
                 "<path stroke='#000' fill='none' id='alpha'"),
         alle, ""},
        {"a passing drawing in single quotes", in_einfachen_anfuehrungszeichen(winkel), alle, ""},
        {"a black class stroke",
         ersetzt(kante, kante_strich, "<style>.dach{stroke:#000}</style><line class=\"dach\""), linien, ""},
        {"a prism's roof black by a class",
         ersetzt(prisma, dach,
                 "<style>.dach{stroke:#000}</style><polyline class=\"dach\" points=\"140,42 196,6"),
         linien_ausgeliefert, ""},
    };
    for (const Fall& f : faelle)
        erwarte_befund(f.pruefe(f.zeichnung), f.meldung, f.name + ("\n" + f.zeichnung));
}

}  // namespace
