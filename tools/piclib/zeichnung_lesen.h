#pragma once
// Reading a rendered drawing (its labels filled with MathJax's glyphs): its tags and attributes, and
// where a label's glyphs land in the fine raster the label checks measure on.

#include <librsvg/rsvg.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tools/piclib/raster.h"
#include "tools/piclib/tabellen.h"

// The checks draw a drawing at this many times the bitmap's resolution, so that a thin line keeps pixels
// it covers fully wherever it falls on the grid.
constexpr int feinheit = 4;
// A pixel of that fine raster counts as ink from half coverage on: the antialiased fringe of a line does
// not.
constexpr int tinte_ab = 127;

struct Tag {
    std::size_t anfang = 0, ende = 0;  // '<' and one past '>'
    std::size_t name_ende = 0;         // one past the name as written, where an attribute may go
    std::string name;                  // the element's local name, whatever prefix writes it
    bool schliessend = false, selbst = false;
    // An opening tag's attributes as the XML parser reads them: quotes, entities, character references
    // and whitespace resolved. A plain attribute goes by its name, an XLink or XML one as "xlink:..." or
    // "xml:...", whatever prefix the drawing binds to its namespace.
    std::vector<std::pair<std::string, std::string>> attribute;
    std::string inhalt;  // a <style>'s text, CDATA sections and references resolved
};

// The element tags of svg in order, read by an XML parser as the renderer reads them. Throws
// std::runtime_error, naming what it meets, at what is not plain SVG: XML that is not well-formed, a
// DOCTYPE that declares entities or an entity it does not declare, a processing instruction, an element
// outside SVG's namespace, an attribute in a namespace other than XLink's or XML's, and the elements
// that would draw what is not the drawing's own shapes (text in a host font, an image, a script, a
// foreign object).
std::vector<Tag> tags(const std::string& svg);

// One past the '>' of svg's root tag, read as tags() reads it; 0 where it has none.
std::size_t wurzel_ende(const std::string& svg);

std::string_view text_von(const std::string& svg, const Tag& t);
bool hat_attribut(const std::string& svg, const Tag& t, std::string_view name);
// The attribute's value as the parser reads it; empty when the tag has none.
std::string attribut(const std::string& svg, const Tag& t, std::string_view name);

struct Kasten {
    int links = 0, rechts = -1, oben = 0, unten = -1;  // pixels of the fine raster, inclusive
    bool leer() const { return rechts < links; }
};

// The ink box of the element `id` ("#..." form) in the fine raster, rounded outwards; empty when it draws
// nothing. librsvg gives it in pixels of the drawing's own size, whatever the viewport, so `f` is the
// fine raster's pixels per such pixel. Throws std::runtime_error when librsvg cannot measure it.
Kasten glyphen_kasten(RsvgHandle* dokument, const std::string& id, const RsvgRectangle& rahmen, double f);

// "x 12-30, y 4-15": a fine box in bitmap pixels, for messages.
std::string als_pixel(const Kasten& k);

// The fine raster of a drawing rasterized within a library's bounds: its size in fine pixels and the
// viewport that fills it.
struct FeinesRaster {
    int breite = 0, hoehe = 0;
    RsvgRectangle rahmen{};
    double f = 0;  // fine pixels per pixel of the drawing's own size
    BildRahmen als_bild_rahmen() const { return {rahmen.x, rahmen.y, rahmen.width, rahmen.height}; }
};
FeinesRaster raster_fuer(BildGroesse groesse, const GroessenGrenzen& grenzen);

using RsvgDokument = std::unique_ptr<RsvgHandle, void (*)(gpointer)>;
// Throws std::runtime_error when librsvg cannot read svg.
RsvgDokument lies_dokument(const std::string& svg);

// svg with an id on every label (the opening tags `beschriftungen`) whose entry of `ids` is empty (the
// entry becomes that id), and with the labels hidden when `verborgen`.
std::string mit_beschriftungs_ids(const std::string& svg, const std::vector<Tag>& beschriftungen,
                                  std::vector<std::string>& ids, bool verborgen);

// svg with every element drawn as if shown, whole and opaque, and each label's glyphs in black: what the
// drawing would draw, to compare with what it does draw. Nothing is hidden, transparent, clipped (by a
// clip path or a nested viewport), masked or filtered.
std::string alles_gezeigt(const std::string& svg);
// The CSS selector ("#..." form) of the element whose id attribute is `id` (as the parser reads it):
// every character CSS gives a meaning escaped, so that an id with a dot, a colon or a leading digit
// selects the element itself and not nothing.
std::string id_waehler(const std::string& id);

// How many ids the checks' own rules count to outweigh every rule of svg's style sheets, whatever
// their importance: one more than the most any of its selectors counts, and at least three.
int ueberwiegende_ids(const std::string& svg);
// A selector of element `id` (as id_waehler takes it) that counts `ids` ids: the id that often.
std::string id_waehler(const std::string& id, int ids);
// A selector of every element that counts `ids` ids: no element has two different ids.
std::string jedes_element(int ids);

// svg with a style sheet of `css` first in its root, where its rules marked important outrank the
// drawing's own.
std::string mit_stil(const std::string& svg, const std::string& css);

// Element `id` ("#..." form) of the document drawn alone, where the whole drawing puts it, over the fine
// pixels x0..x1, y0..y1 of the raster (inclusive; they may lie outside it).
GrauBild zeichne_ausschnitt(RsvgHandle* dokument, const std::string& id, const FeinesRaster& raster, int x0,
                            int y0, int x1, int y1);

// How much of the ink of element `id`, drawn alone over box k in `gezeigt` (its alles_gezeigt form), the
// whole drawing as it is (`ganz`) shows there: its darkness summed over the pixels it darkens, each
// counted at most as dark as the element draws it (0 where it darkens none: what draws nothing does
// not show). What a group's opacity makes lighter is as faint in the drawing; a clipped, masked or
// covered part is missing.
double gezeigter_anteil(RsvgHandle* gezeigt, const std::string& id, const FeinesRaster& raster,
                        const GrauBild& ganz, const Kasten& k);
