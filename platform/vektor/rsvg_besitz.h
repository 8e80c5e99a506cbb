#pragma once
// Owners of cairo's and librsvg's objects, for the two places that draw SVG with librsvg: the vector
// module and the picture build. Only the C libraries' headers: Qt's keyword macros would break GLib's.

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <memory>

struct CairoFlaecheLoeschen {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoZeichnerLoeschen {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
struct RsvgDokumentLoeschen {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
};

using CairoFlaeche = std::unique_ptr<cairo_surface_t, CairoFlaecheLoeschen>;
using CairoZeichner = std::unique_ptr<cairo_t, CairoZeichnerLoeschen>;
using RsvgDokument = std::unique_ptr<RsvgHandle, RsvgDokumentLoeschen>;
