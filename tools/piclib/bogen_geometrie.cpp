/*
 * Turns the d attribute of an SVG path into subpaths of points, straight pieces and arcs, and
 * answers questions about one arc's angle and midpoint. A small cursor class cuts the string into
 * letters, numbers and flags, while the parsing loop keeps the current point and dispatches on the
 * last letter read. Arcs are first converted from endpoints to a centre with start angle and
 * sweep, and every later step on a curved arc works from those values. Reading stops at the first
 * malformed command, with what was gathered before it left in the result.
 */
#include "tools/piclib/bogen_geometrie.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <numbers>

namespace {

constexpr double zwei_pi = 2 * std::numbers::pi;

class Leser {
  public:
    // Keeps only a reference, so the string must outlive the reader.
    explicit Leser(const std::string& d) : d_(d) {}

    void leer() {
        while (i_ < d_.size() && (std::isspace(static_cast<unsigned char>(d_[i_])) || d_[i_] == ',')) ++i_;
    }
    bool ende() {
        leer();
        return i_ >= d_.size();
    }
    bool zahl_folgt() {
        leer();
        if (i_ >= d_.size())
            return false;
        const char c = d_[i_];
        return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.';
    }
    // Takes whatever character stands next, without a bounds check: the caller must have seen
    // ende() return false first.
    char befehl() {
        leer();
        return d_[i_++];
    }
    bool zahl(double& wert) {
        if (!zahl_folgt())
            return false;
        char* weiter = nullptr;
        // strtod stops at the first character that cannot continue the number, so "10-5" gives 10
        // and then -5, and ".5.5" gives .5 twice, with no separator needed.
        wert = std::strtod(d_.c_str() + i_, &weiter);
        // A lone sign or dot passes zahl_folgt but converts to nothing; the position then stays
        // where it was.
        if (weiter == d_.c_str() + i_)
            return false;
        i_ = std::size_t(weiter - d_.c_str());
        return true;
    }
    // A flag of an arc is one digit, which may stand without a separator before the next number.
    bool flagge(bool& wert) {
        // In "0110" two calls take 0 and 1 and leave 10 for zahl, which would otherwise have
        // swallowed all four digits as one number.
        leer();
        if (i_ >= d_.size() || (d_[i_] != '0' && d_[i_] != '1'))
            return false;
        wert = d_[i_++] == '1';
        return true;
    }

  private:
    const std::string& d_;
    std::size_t i_ = 0;
};

double winkel_zwischen(double ux, double uy, double vx, double vy) {
    // The cross product over the dot product gives the signed angle from u to v, between -pi and
    // pi; neither vector need have length 1. From (1, 0) to (0, 1) it is atan2(1, 0), a quarter
    // turn.
    return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
}

// Here t is the angle on the unit circle, before the radii stretch it and phi rotates it, so with
// unequal radii it is not the angle seen from the centre.
void punkt_bei(const BogenStueck& b, double t, double& x, double& y) {
    const double c = std::cos(b.phi), s = std::sin(b.phi);
    x = b.cx + b.rx * c * std::cos(t) - b.ry * s * std::sin(t);
    y = b.cy + b.rx * s * std::cos(t) + b.ry * c * std::sin(t);
}

// The endpoint form of SVG's arc turned into its centre form (SVG 1.1, appendix F.6.5).
BogenStueck bogen(double x0, double y0, double rx, double ry, double grad, bool gross, bool positiv,
                  double x1, double y1) {
    BogenStueck b;
    b.x0 = x0;
    b.y0 = y0;
    b.x1 = x1;
    b.y1 = y1;
    rx = std::abs(rx);
    ry = std::abs(ry);
    // Leaving here keeps the divisions by the radii and by the chord length below from dividing by
    // zero. Centre, radii and angles stay 0, so users of the result must look at gerade before
    // anything else.
    if (rx == 0 || ry == 0 || (x0 == x1 && y0 == y1)) {
        b.gerade = true;
        return b;
    }
    b.phi = grad * std::numbers::pi / 180;
    const double c = std::cos(b.phi), s = std::sin(b.phi);
    // The chord's midpoint is moved to the origin and the rotation undone, which puts the start at
    // (xs, ys) and the end at (-xs, -ys).
    const double xs = c * (x0 - x1) / 2 + s * (y0 - y1) / 2;
    const double ys = -s * (x0 - x1) / 2 + c * (y0 - y1) / 2;
    // Above 1 the ellipse is too small to reach both ends. With radii 5 and ends 20 apart, xs is
    // 10 in size, lambda is 100 / 25 = 4, and both radii double to 10.
    const double lambda = xs * xs / (rx * rx) + ys * ys / (ry * ry);
    if (lambda > 1) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    const double zaehler = rx * rx * ry * ry - rx * rx * ys * ys - ry * ry * xs * xs;
    const double nenner = rx * rx * ys * ys + ry * ry * xs * xs;
    // Two centres fit the same ends and radii, and the sign picks one from the two flags. After
    // enlarging, the numerator is 0 but for rounding, which may leave it just below; the max keeps
    // the root from becoming NaN.
    const double faktor = (gross != positiv ? 1 : -1) * std::sqrt(std::max(0.0, zaehler / nenner));
    const double cxs = faktor * rx * ys / ry, cys = -faktor * ry * xs / rx;
    b.cx = c * cxs - s * cys + (x0 + x1) / 2;
    b.cy = s * cxs + c * cys + (y0 + y1) / 2;
    b.rx = rx;
    b.ry = ry;
    const double ux = (xs - cxs) / rx, uy = (ys - cys) / ry;
    const double vx = (-xs - cxs) / rx, vy = (-ys - cys) / ry;
    b.anfang = winkel_zwischen(1, 0, ux, uy);
    b.lauf = winkel_zwischen(ux, uy, vx, vy);
    // The measured angle takes the shorter way round, so a full turn is added where its sign
    // disagrees with the flag: -pi/2 with positiv set becomes 3 pi/2. The large-arc flag is not
    // needed again, since it already decided the centre.
    if (!positiv && b.lauf > 0)
        b.lauf -= zwei_pi;
    else if (positiv && b.lauf < 0)
        b.lauf += zwei_pi;
    // The bulge over the chord, sampled finely enough for the half pixel it is judged by.
    const double sx = x1 - x0, sy = y1 - y0, sehne = std::hypot(sx, sy);
    constexpr int schritte = 256;
    for (int k = 1; k < schritte; ++k) {
        double x, y;
        punkt_bei(b, b.anfang + b.lauf * k / schritte, x, y);
        // The cross product divided by the chord's length is the distance from the line through
        // both ends. For a half circle of radius 10 the largest value comes at k = 128 and is 10.
        b.wolbung = std::max(b.wolbung, std::abs(sx * (y - y0) - sy * (x - x0)) / sehne);
    }
    return b;
}

// The arc's stroke as points along it, appended to its subpath.
void folge_bogen(const BogenStueck& b, Teilpfad& teil) {
    constexpr int schritte = 64;
    for (int k = 1; k <= schritte; ++k) {
        // The last point is the stored end itself, so rounding leaves no gap before the next
        // piece. The start is not added, as it already closes the subpath's list.
        double x = b.x1, y = b.y1;
        if (!b.gerade && k < schritte)
            punkt_bei(b, b.anfang + b.lauf * k / schritte, x, y);
        teil.punkte.emplace_back(x, y);
    }
}

}  // namespace

Pfad lies_pfad(const std::string& d) {
    Pfad p;
    Leser l(d);
    double x = 0, y = 0, start_x = 0, start_y = 0;
    char befehl = 0;
    bool offen = false;  // a subpath has begun and is not closed
    bool alle_zu = true, fremd = false, bogen_da = false, pfad_da = false;
    char letzte_art = 0;  // 'C' or 'Q' after a curve, whose last control point S or T reflect
    double letzte_kx = 0, letzte_ky = 0;
    // Each stroke point appended to the subpath being read; a straight piece kept as well.
    const auto gerade_nach = [&p](double nx, double ny) {
        // The pair is copied, not referenced, because emplace_back below may move the vector's
        // storage. There must be a subpath already, which the callers check before they call.
        const auto [vx, vy] = p.teile.back().punkte.back();
        p.strecken.push_back({vx, vy, nx, ny});
        p.teile.back().punkte.emplace_back(nx, ny);
    };
    while (!l.ende()) {
        if (!l.zahl_folgt()) {
            befehl = l.befehl();
        } else if (befehl == 0) {
            p.lesbar = false;
            return p;
        }
        const bool relativ = std::islower(static_cast<unsigned char>(befehl)) != 0;
        // For an absolute command the base is 0, so the same additions serve both cases.
        const double bx = relativ ? x : 0, by = relativ ? y : 0;
        double a = 0, b = 0;
        // Stops at the first number that fails, which makes the whole path unreadable further
        // down.
        const auto zahlen = [&l](std::initializer_list<double*> ziele) {
            return std::all_of(ziele.begin(), ziele.end(), [&l](double* z) { return l.zahl(*z); });
        };
        bool gelesen = true;
        switch (std::toupper(static_cast<unsigned char>(befehl))) {
            case 'M':
                gelesen = zahlen({&a, &b});
                // A move that leaves the previous subpath open rules out geschlossen for the whole
                // path, even if later subpaths are closed.
                if (offen)
                    alle_zu = false;
                x = start_x = bx + a;
                y = start_y = by + b;
                offen = pfad_da = true;
                p.teile.push_back({{{x, y}}, false});
                befehl = relativ ? 'l' : 'L';  // further pairs are lines
                break;
            case 'L':
                gelesen = zahlen({&a, &b}) && !p.teile.empty();
                x = bx + a;
                y = by + b;
                fremd = true;
                if (gelesen)
                    gerade_nach(x, y);
                break;
            case 'H':
                gelesen = zahlen({&a}) && !p.teile.empty();
                x = bx + a;
                fremd = true;
                if (gelesen)
                    gerade_nach(x, y);
                break;
            case 'V':
                gelesen = zahlen({&a}) && !p.teile.empty();
                y = by + a;
                fremd = true;
                if (gelesen)
                    gerade_nach(x, y);
                break;
            case 'A': {
                double rx = 0, ry = 0, grad = 0, ex = 0, ey = 0;
                bool gross = false, positiv = false;
                gelesen =
                    zahlen({&rx, &ry, &grad}) && l.flagge(gross) && l.flagge(positiv) && zahlen({&ex, &ey});
                gelesen = gelesen && !p.teile.empty();
                // Leaves before teile.back() could be called on an empty list. An arc of radius 0
                // that passes is kept in boegen with gerade set and does not enter strecken.
                if (!gelesen)
                    break;
                p.boegen.push_back(bogen(x, y, rx, ry, grad, gross, positiv, bx + ex, by + ey));
                folge_bogen(p.boegen.back(), p.teile.back());
                x = bx + ex;
                y = by + ey;
                bogen_da = true;
                break;
            }
            case 'Z':
                if (!p.teile.empty() && offen) {
                    // The closing piece is recorded even when the pen is already at the start,
                    // which then gives a piece of length 0.
                    gerade_nach(start_x, start_y);
                    p.teile.back().zu = true;
                }
                x = start_x;
                y = start_y;
                offen = false;
                fremd = true;
                break;
            case 'C':
            case 'S':
            case 'Q':
            case 'T': {
                // A curve: followed as points along it, so that a curve that runs straight is read as
                // the line it draws. S and T reflect the previous curve's last control point.
                const char art = char(std::toupper(static_cast<unsigned char>(befehl)));
                const bool kubisch = art == 'C' || art == 'S';
                const bool glatt = art == 'S' || art == 'T';
                double k1x = 0, k1y = 0, k2x = 0, k2y = 0, ex = 0, ey = 0;
                if (art == 'C')
                    gelesen = zahlen({&k1x, &k1y, &k2x, &k2y, &ex, &ey});
                else if (art == 'S' || art == 'Q')
                    gelesen = zahlen({&k2x, &k2y, &ex, &ey});
                else
                    gelesen = zahlen({&ex, &ey});
                gelesen = gelesen && !p.teile.empty();
                fremd = p.kurven = true;
                if (!gelesen)
                    break;
                const bool folgt = glatt && (kubisch ? letzte_art == 'C' : letzte_art == 'Q');
                // The reflection mirrors the last control point at the current point: at (10, 0)
                // with (8, 4) before, it is (12, -4). After a command of another kind the current
                // point itself serves.
                const double rx = folgt ? 2 * x - letzte_kx : x, ry = folgt ? 2 * y - letzte_ky : y;
                if (art == 'C') {
                    k1x += bx;
                    k1y += by;
                }
                // The base is added before S and T put in their reflected point, which is already
                // absolute and must not be shifted.
                if (art != 'T') {
                    k2x += bx;
                    k2y += by;
                }
                ex += bx;
                ey += by;
                if (art == 'S') {
                    k1x = rx;
                    k1y = ry;
                } else if (art == 'T') {
                    k2x = rx;
                    k2y = ry;
                }
                constexpr int schritte = 64;
                for (int k = 1; k <= schritte; ++k) {
                    const double t = double(k) / schritte, u = 1 - t;
                    double px = ex, py = ey;
                    if (k < schritte && kubisch) {
                        // x and y must still hold the curve's start here, so they move to the end
                        // only after the loop.
                        px = u * u * u * x + 3 * u * u * t * k1x + 3 * u * t * t * k2x + t * t * t * ex;
                        py = u * u * u * y + 3 * u * u * t * k1y + 3 * u * t * t * k2y + t * t * t * ey;
                    } else if (k < schritte) {
                        px = u * u * x + 2 * u * t * k2x + t * t * ex;
                        py = u * u * y + 2 * u * t * k2y + t * t * ey;
                    }
                    p.teile.back().punkte.emplace_back(px, py);
                }
                x = ex;
                y = ey;
                letzte_kx = k2x;
                letzte_ky = k2y;
                letzte_art = kubisch ? 'C' : 'Q';
                // Skips the reset below, which would forget the control point just stored for a
                // following S or T.
                continue;
            }
            default: {
                // Anything else is unknown: its numbers are skipped, its end is not followed.
                fremd = p.kurven = true;
                double n;
                while (l.zahl(n)) {
                }
                break;
            }
        }
        letzte_art = 0;
        if (!gelesen) {
            p.lesbar = false;
            return p;
        }
    }
    // An empty string is readable but not closed, since no move was seen.
    p.geschlossen = pfad_da && alle_zu && !offen;
    p.nur_boegen = bogen_da && !fremd;
    return p;
}

bool im_winkel(const BogenStueck& b, double x, double y) {
    if (b.gerade)
        return false;
    const double c = std::cos(b.phi), s = std::sin(b.phi);
    const double dx = x - b.cx, dy = y - b.cy;
    // Undoes punkt_bei step by step: shift to the centre, rotate back, divide by the radii. The
    // angle is then comparable with anfang.
    const double t = std::atan2((-s * dx + c * dy) / b.ry, (c * dx + s * dy) / b.rx);
    const double weg = b.lauf >= 0 ? t - b.anfang : b.anfang - t;
    // The way from the start, taken in the arc's own direction, is brought into one turn. With
    // anfang 3, lauf 1 and t = -3 it is -6, which becomes about 0.28 and lies inside.
    return std::fmod(std::fmod(weg, zwei_pi) + zwei_pi, zwei_pi) <= std::abs(b.lauf);
}

void bogen_mitte(const BogenStueck& b, double& x, double& y) {
    if (b.gerade) {
        x = (b.x0 + b.x1) / 2;
        y = (b.y0 + b.y1) / 2;
        return;
    }
    // The sweep carries its sign, so half of it leads to the middle in either direction.
    punkt_bei(b, b.anfang + b.lauf / 2, x, y);
}
