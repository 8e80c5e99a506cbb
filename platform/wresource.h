#pragma once
// Resources of a module: the program and each picture library carry their own, and a module handle
// (HINSTANCE) names whose resources a load reads, as the instance handle of a Windows module does.
//
// A module's resources are either one embedded block with a directory (the picture libraries, whose
// build writes both) or files under a Qt resource prefix (the program: <prefix>/bitmap/<id>.bmp or
// .png, <prefix>/icon/<id>.ico or .png). WBitmap and WIcon load through w_lade_ressource.

#include <QByteArray>
#include <QImage>
#include <cstddef>
#include <cstdint>

// Resource types, numbered as the Windows resource types are.
enum WRessourcenTyp : int {
    W_RT_BITMAP = 2,
    W_RT_ICON = 3,
    // A picture's source beside its bitmap (same id): a line with the bitmap's size, the frame its
    // drawing fills and the ink grey, then the SVG; a printout draws it at the printer's resolution,
    // a screen of a density with no stored form at its own.
    W_RT_VEKTOR = 10,
};

// One entry of an embedded block: where the bytes of resource (typ, id) lie in it. A bitmap may stand
// once more for each denser screen, drawn with that many more pixels (dichte_prozent: device pixels per
// pixel, in percent); the entry of 100 is the bitmap itself, which every load without a density reads.
struct WRessourcenEintrag {
    int typ;
    int id;
    std::size_t anfang;
    std::size_t laenge;
    int dichte_prozent = 100;
};

// A module's resources. Constant-initialised, so a library's static start code can use it.
struct WModul {
    const char* name;
    const WRessourcenEintrag* verzeichnis;  // embedded block: its directory, or nullptr
    std::size_t eintraege;
    const unsigned char* daten;  // embedded block: its bytes
    const char* qt_praefix;      // Qt resources instead: ":/numarel", or nullptr
};

using HINSTANCE = const WModul*;

// The main program's own module: its resources under the Qt resource prefix ":/numarel".
HINSTANCE w_programm_instanz();

class WResourceID {
  public:
    WResourceID(int id) : id_(id) {}  // NOLINT: resource numbers convert as in the original layer
    int GetID() const { return id_; }

  private:
    int id_;
};

// The stored bytes of a resource of the module, empty when the module has none of that type and id.
// A bitmap resource of an embedded block is a device-independent bitmap without its file header.
QByteArray w_lade_ressource(HINSTANCE modul, WRessourcenTyp typ, const WResourceID& id);

// The picture of a bitmap or icon resource, a null image when there is none or it cannot be read.
// The pictures last asked for are kept decoded.
QImage w_lade_bild(HINSTANCE modul, WRessourcenTyp typ, const WResourceID& id);

// The same bitmap for a screen of that device pixel ratio: of the densities the module carries it in,
// the least that is at least the ratio (the densest when none is), as an image of that device pixel
// ratio; the bitmap itself at a ratio of 1 or less or when it stands at no other density.
QImage w_lade_bild_fuer_dichte(HINSTANCE modul, const WResourceID& id, qreal dichte);

// The same bitmap for a screen of that device pixel ratio, as sharp as the screen's text: the form the
// module stores for that very density where it stores one, else drawn from the bitmap's source at that
// density (platform/vektor/wvektor.h) in the bitmap's colour table, else (no source, no vector module)
// what w_lade_bild_fuer_dichte chooses; the bitmap itself at a ratio of 1 or less. The forms drawn are
// kept as the decoded ones are, so a window on one screen draws each picture once.
QImage w_lade_bild_fuer_bildschirm(HINSTANCE modul, const WResourceID& id, qreal dichte);

// Decodes a device-independent bitmap as a resource stores it (information header, colour table,
// pixels; no file header). A null image for anything that is not a well-formed 4- or 8-bit DIB.
QImage w_dib_dekodieren(const QByteArray& dib);

// How many resources were loaded from embedded blocks since the process started (for tests that
// check that nothing is loaded behind the caller's back).
std::uint64_t w_ressourcen_ladezahl();
