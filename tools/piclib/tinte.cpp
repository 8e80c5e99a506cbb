/*
 * Scans all the ink for the pixel nearest to a box or point, measuring in fine raster units and
 * dividing by feinheit only at the end.
 */
#include "tools/piclib/tinte.h"

#include <algorithm>
#include <cmath>
#include <limits>

double abstand(const Tinte& tinte, const Kasten& k) {
    double naechster = std::numeric_limits<double>::infinity();
    for (const Punkt& p : tinte) {
        // Zero from links to rechts inclusive: with 10 and 20, x = 7 gives 3, x = 15 gives max(-5,
        // 0, -5) = 0.
        const int dx = std::max({k.links - p.x, 0, p.x - k.rechts});
        const int dy = std::max({k.oben - p.y, 0, p.y - k.unten});
        naechster = std::min(naechster, std::hypot(double(dx), double(dy)));
        if (naechster == 0)
            break;
    }
    return naechster / feinheit;
}

double abstand(const Tinte& tinte, double x, double y) {
    double naechster = std::numeric_limits<double>::infinity();
    // A pixel's ink stands at its centre.
    for (const Punkt& p : tinte) naechster = std::min(naechster, std::hypot(p.x + 0.5 - x, p.y + 0.5 - y));
    return naechster / feinheit;
}
