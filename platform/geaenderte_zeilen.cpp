#include "platform/geaenderte_zeilen.h"

#include <cstring>

std::optional<Zeilenlaeufe> geaenderte_zeilen(const QImage& alt, const QImage& neu) {
    // A palette would let equal bytes mean other colours; pictures of 32 bits carry their colours.
    if (alt.isNull() || neu.isNull() || alt.size() != neu.size() || alt.format() != neu.format() ||
        alt.devicePixelRatio() != neu.devicePixelRatio() || neu.depth() != 32)
        return std::nullopt;
    Zeilenlaeufe laeufe;
    const auto bytes = static_cast<std::size_t>(neu.width()) * 4;
    for (int y = 0; y < neu.height(); ++y) {
        if (std::memcmp(alt.constScanLine(y), neu.constScanLine(y), bytes) == 0)
            continue;
        if (!laeufe.empty() && laeufe.back().second == y)
            laeufe.back().second = y + 1;
        else
            laeufe.emplace_back(y, y + 1);
    }
    return laeufe;
}

const std::optional<Zeilenlaeufe>& Zeilenvergleiche::zwischen(const QImage& alt, const QImage& neu) {
    // A null picture has no key of its own, and there is nothing to compare.
    static const std::optional<Zeilenlaeufe> keine;
    if (alt.isNull() || neu.isNull())
        return keine;
    const qint64 a = alt.cacheKey(), n = neu.cacheKey();
    if (const Verglichen* v =
            verglichen_.finde([&](const Verglichen& v) { return v.alt == a && v.neu == n; }))
        return v->zeilen;
    return verglichen_.merke(Verglichen{a, n, geaenderte_zeilen(alt, neu)}).zeilen;
}
