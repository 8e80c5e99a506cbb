/*
 * Judges where labelled elements lie by comparing their ink, pixel by pixel, with the finished
 * drawing in the fine raster. pruefe_lage grows the drawn ink once, then tests each hidden element
 * against it and each arc against the ink of the straight shapes. ausserhalb_des_winkels goes the
 * other way and takes a label's box back to user units, where the arc's angle is known. Findings
 * are returned as text, and an empty string means none.
 */
#include "tools/piclib/lage_pruefen.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <vector>

namespace {

// The drawn ink grown by one bitmap pixel: where a hidden element counts as lying on it.
class Umgebung {
  public:
    // Grows the ink in two passes, along the rows and then down the columns, which turns a lone
    // ink pixel into a square of 2 * feinheit + 1 pixels a side, cut off at the raster's edge.
    // Dark is low: a pixel is ink at tinte_ab or below.
    explicit Umgebung(const GrauBild& bild) : breite_(bild.breite), hoehe_(bild.hoehe) {
        std::vector<bool> zeile(std::size_t(breite_) * std::size_t(hoehe_));
        for (int y = 0; y < hoehe_; ++y)
            for (int x = 0; x < breite_; ++x) {
                if (bild.at(x, y) > tinte_ab)
                    continue;
                for (int xx = std::max(x - feinheit, 0); xx <= std::min(x + feinheit, breite_ - 1); ++xx)
                    zeile[index(xx, y)] = true;
            }
        // The second pass needs a target of its own: written back into `zeile`, the grown pixels
        // would be read again further down and the ink would run on to the bottom.
        nah_.resize(zeile.size());
        for (int y = 0; y < hoehe_; ++y)
            for (int x = 0; x < breite_; ++x) {
                if (!zeile[index(x, y)])
                    continue;
                for (int yy = std::max(y - feinheit, 0); yy <= std::min(y + feinheit, hoehe_ - 1); ++yy)
                    nah_[index(x, yy)] = true;
            }
    }
    // Points outside the raster are allowed and count as off the ink.
    bool nah(int x, int y) const {
        return x >= 0 && y >= 0 && x < breite_ && y < hoehe_ && nah_[index(x, y)];
    }

  private:
    std::size_t index(int x, int y) const { return std::size_t(y) * std::size_t(breite_) + std::size_t(x); }
    int breite_, hoehe_;
    std::vector<bool> nah_;
};

// A user point in the fine raster.
void fein(const Lage& lage, double ux, double uy, double& x, double& y) {
    // With origin -10, massstab 2 and f 4, user x = 5 lands at (5 + 10) * 2 * 4 = 120.
    x = (ux - lage.g.ursprung_x) * lage.g.massstab * lage.raster.f;
    y = (uy - lage.g.ursprung_y) * lage.g.massstab * lage.raster.f;
}

// Decided by the tag alone, so a path is not counted even if all its pieces are straight.
bool ist_gerade_form(const Element& e) {
    static const std::set<std::string> gerade{"line", "polyline", "polygon", "rect"};
    return gerade.count(e.oeffnend.name) != 0;
}

std::string prozent(double anteil) {
    char text[16];
    std::snprintf(text, sizeof text, "%.0f%%", anteil * 100);
    return text;
}

}  // namespace

std::string pruefe_lage(const Lage& lage, const std::map<std::string, std::string>& benannt_von) {
    std::string fehler;
    const Umgebung tinte(lage.gezeichnet);
    for (const auto& [id, tex] : benannt_von) {
        // Each id in benannt_von must be a key of g.elemente, or at() throws.
        const Element& e = lage.g.elemente.at(id);
        const auto eigene = lage.tinte.find(id);
        if (eigene == lage.tinte.end() || eigene->second.empty())
            continue;  // reported as drawing nothing
        const std::string ort = "label \"" + tex + "\" names \"" + id + "\", ";
        // A hidden face is the place of what its label shows (a species of a reaction): it needs no ink.
        if (attribut(lage.svg, e.oeffnend, "visibility") == "hidden" && e.art != ElementArt::flaeche) {
            const Tinte& t = eigene->second;
            if (e.art == ElementArt::punkt) {
                // A marker is judged by the mean of its pixels, so one that touches a line only
                // with its rim does not pass. The division is sound because empty ink was skipped
                // above.
                long sx = 0, sy = 0;
                for (const Punkt& p : t) {
                    sx += p.x;
                    sy += p.y;
                }
                const auto n = long(t.size());
                if (!tinte.nah(int(sx / n), int(sy / n)))
                    fehler +=
                        "\n  " + ort +
                        "a hidden marker off the drawn ink: a hidden point marks a corner or point that "
                        "the drawing's lines show, and lies on them";
            } else {
                const auto auf =
                    std::count_if(t.begin(), t.end(), [&](const Punkt& p) { return tinte.nah(p.x, p.y); });
                // With 130 of 200 pixels on ink the share is 0.65 and passes; with 110 it is 0.55
                // and is reported as 55%.
                const double anteil = double(auf) / double(t.size());
                if (anteil < verborgen_auf_tinte_anteil)
                    fehler +=
                        "\n  " + ort + "a hidden <" + e.oeffnend.name + "> of which " + prozent(anteil) +
                        " lies on drawn ink: a hidden side runs along a line the drawing draws (at least " +
                        prozent(verborgen_auf_tinte_anteil) + ")";
            }
        }
        if (e.art != ElementArt::bogen)
            continue;
        // An arc along a side: both its ends and its middle on the same straight shape.
        for (const BogenStueck& b : e.pfad.boegen) {
            // The middle decides: an angle's arc at a polygon's corner has both ends on that one
            // outline, but its middle stands clear of it.
            double punkte[3][2];
            fein(lage, b.x0, b.y0, punkte[0][0], punkte[0][1]);
            fein(lage, b.x1, b.y1, punkte[1][0], punkte[1][1]);
            double mx, my;
            bogen_mitte(b, mx, my);
            fein(lage, mx, my, punkte[2][0], punkte[2][1]);
            for (const auto& [anderes_id, andere] : lage.tinte) {
                if (anderes_id == id)
                    continue;
                // An id is looked up among the named elements first. Otherwise the digits after
                // the ten characters of "nmrl_form_" are an index into g.unbenannt, so
                // "nmrl_form_3" means unbenannt.at(3). Ink under any other id leaves `a` null and
                // is passed over.
                const Element* a = nullptr;
                if (const auto f = lage.g.elemente.find(anderes_id); f != lage.g.elemente.end())
                    a = &f->second;
                else if (anderes_id.rfind("nmrl_form_", 0) == 0)
                    a = &lage.g.unbenannt.at(std::stoul(anderes_id.substr(10)));
                if (!a || !ist_gerade_form(*a))
                    continue;
                if (std::all_of(std::begin(punkte), std::end(punkte),
                                [&](const double* p) { return abstand(andere, p[0], p[1]) <= 1.0; })) {
                    const std::string wer =
                        a->id.empty() ? "an unnamed <" + a->oeffnend.name + ">" : "\"" + anderes_id + "\"";
                    fehler += "\n  " + ort + "an arc lying along " + wer +
                              " (its ends and middle on its ink): an arc bulges off the sides it spans";
                    // One straight shape is enough to report this arc piece; the path's other
                    // pieces are still checked.
                    break;
                }
            }
        }
    }
    return fehler;
}

std::string ausserhalb_des_winkels(const Lage& lage, const Element& e, const Kasten& k) {
    // The box's centre in user units.
    const double f = lage.g.massstab * lage.raster.f;
    // The box includes its last pixel, hence the + 1: links 10 and rechts 19 have their centre at
    // 15. The rest undoes the conversion in fein().
    const double x = (k.links + k.rechts + 1) / 2.0 / f + lage.g.ursprung_x;
    const double y = (k.oben + k.unten + 1) / 2.0 / f + lage.g.ursprung_y;
    // Standing inside the angle of any one of the path's arcs is enough.
    for (const BogenStueck& b : e.pfad.boegen)
        if (im_winkel(b, x, y))
            return {};
    return "stands outside the angle of its arc: an angle's label stands between the rays from the arc's "
           "centre through its ends";
}
