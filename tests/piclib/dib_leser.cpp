/*
 * Decodes a stored bitmap of a 40-byte header, a colour table and pixels into a palette and rows
 * of colour indices, top row first. lies_dib checks header, table and size field in that order, as
 * each later offset rests on the earlier values, then reads plain rows itself or leaves run-length
 * data to rle_lesen. The first rule broken puts its reason into fehler and no bitmap is returned.
 */
#include "dib_leser.h"

namespace {

// Put together byte by byte, lowest first, so the byte order of the machine does not matter: 28 00
// 00 00 in hex gives 40. The caller makes sure that i + 3 lies within the data.
std::uint32_t u32(const std::vector<std::uint8_t>& d, std::size_t i) {
    return std::uint32_t(d[i]) | std::uint32_t(d[i + 1]) << 8 | std::uint32_t(d[i + 2]) << 16 |
           std::uint32_t(d[i + 3]) << 24;
}
std::uint16_t u16(const std::vector<std::uint8_t>& d, std::size_t i) {
    return std::uint16_t(d[i] | d[i + 1] << 8);
}

// Reads two-byte codes from pos on: a count above 0 repeats the second byte, a count of 0 makes it
// an escape. Pixels that a line leaves out keep the 0 that lies_dib filled in.
bool rle_lesen(const std::vector<std::uint8_t>& d, std::size_t pos, DibGelesen& bild, std::string& fehler) {
    const int breite = bild.kopf.breite;
    const int hoehe = bild.kopf.hoehe;
    const bool vier = bild.kopf.bits == 4;
    int x = 0;
    int y = hoehe - 1;  // rows are stored bottom-up
    auto setze = [&](std::uint8_t wert) {
        // Checked per pixel and not at the end of a line, since y rightly becomes -1 after the
        // bottom-up walk has closed the top row; only a further pixel is then an error.
        if (y < 0 || x >= breite) {
            fehler = "run past the bitmap";
            return false;
        }
        bild.zeilen[std::size_t(y)][std::size_t(x++)] = wert;
        return true;
    };
    for (;;) {
        if (pos + 2 > d.size()) {
            fehler = "stream ends without end-of-bitmap";
            return false;
        }
        const std::uint8_t n = d[pos], wert = d[pos + 1];
        pos += 2;
        if (n > 0) {
            for (int k = 0; k < n; ++k) {
                // With 4 bits the byte holds two indices that alternate, high half first: a count
                // of 5 with 0x3A gives 3, 10, 3, 10, 3.
                const std::uint8_t p = vier ? std::uint8_t(k % 2 == 0 ? wert >> 4 : wert & 0x0f) : wert;
                if (!setze(p))
                    return false;
            }
        } else if (wert == 0) {
            x = 0;
            --y;
        } else if (wert == 1) {
            if (pos != d.size()) {
                fehler = "bytes after end-of-bitmap";
                return false;
            }
            return true;
        } else if (wert == 2) {
            fehler = "delta codes are not used by the libraries";
            return false;
        } else {
            // From 3 up, the byte counts pixels that follow literally, padded to an even number of
            // bytes. Five pixels take 3 bytes plus 1 of padding with 4 bits, and 5 plus 1 with 8
            // bits.
            const std::size_t bytes = vier ? (std::size_t(wert) + 1) / 2 : wert;
            if (pos + bytes + (bytes % 2) > d.size()) {
                fehler = "absolute run past the data";
                return false;
            }
            for (int k = 0; k < wert; ++k) {
                const std::uint8_t b = d[pos + (vier ? std::size_t(k) / 2 : std::size_t(k))];
                if (!setze(vier ? std::uint8_t(k % 2 == 0 ? b >> 4 : b & 0x0f) : b))
                    return false;
            }
            pos += bytes + (bytes % 2);
        }
    }
}

}  // namespace

std::optional<DibGelesen> lies_dib(const std::vector<std::uint8_t>& d, std::string& fehler) {
    // Covers every header read below, which go up to byte 35.
    if (d.size() < 40) {
        fehler = "shorter than the header";
        return std::nullopt;
    }
    DibGelesen bild;
    DibKopf& k = bild.kopf;
    k.groesse = u32(d, 0);
    k.breite = std::int32_t(u32(d, 4));
    k.hoehe = std::int32_t(u32(d, 8));
    k.ebenen = u16(d, 12);
    k.bits = u16(d, 14);
    k.kompression = u32(d, 16);
    k.bild_bytes = u32(d, 20);
    k.farben = u32(d, 32);
    // Signed sizes are tested here, so a negative height, which marks rows stored from the top, is
    // refused. The upper bound also limits the memory taken for the rows.
    if (k.groesse != 40 || k.breite <= 0 || k.hoehe <= 0 || k.breite > 4096 || k.hoehe > 4096 ||
        k.ebenen != 1 || (k.bits != 4 && k.bits != 8)) {
        fehler = "header out of range";
        return std::nullopt;
    }
    // A count of 0 stands for the full table: 16 colours with 4 bits, 256 with 8.
    const std::uint32_t farben = k.farben == 0 ? 1u << k.bits : k.farben;
    if (farben > 1u << k.bits || d.size() < 40 + std::size_t(farben) * 4) {
        fehler = "colour table out of range";
        return std::nullopt;
    }
    // An entry is stored as blue, green, red and a spare byte, so the number read is 0xRRGGBB once
    // the mask has dropped the spare one.
    for (std::uint32_t i = 0; i < farben; ++i)
        bild.palette.push_back(u32(d, 40 + std::size_t(i) * 4) & 0xffffff);
    const std::size_t pos = 40 + std::size_t(farben) * 4;
    if (k.bild_bytes != d.size() - pos) {
        fehler = "image size field differs from the stored pixels";
        return std::nullopt;
    }
    bild.zeilen.assign(std::size_t(k.hoehe), std::vector<std::uint8_t>(std::size_t(k.breite), 0));
    if (k.kompression == 0) {
        // Rows are padded to whole groups of 4 bytes: 9 pixels of 4 bits are 36 bits and take 8
        // bytes.
        const std::size_t zeile = ((std::size_t(k.breite) * k.bits + 31) / 32) * 4;
        if (d.size() - pos != zeile * std::size_t(k.hoehe)) {
            fehler = "pixel data of the wrong length";
            return std::nullopt;
        }
        for (int y = 0; y < k.hoehe; ++y) {
            // The last stored row is the top one: with a height of 3, y = 0 reads the third.
            const std::size_t anfang = pos + std::size_t(k.hoehe - 1 - y) * zeile;
            for (int x = 0; x < k.breite; ++x) {
                const std::uint8_t b = d[anfang + (k.bits == 8 ? std::size_t(x) : std::size_t(x) / 2)];
                bild.zeilen[std::size_t(y)][std::size_t(x)] =
                    k.bits == 8 ? b : std::uint8_t(x % 2 == 0 ? b >> 4 : b & 0x0f);
            }
        }
    } else if ((k.kompression == 1 && k.bits == 8) || (k.kompression == 2 && k.bits == 4)) {
        if (!rle_lesen(d, pos, bild, fehler))
            return std::nullopt;
    } else {
        fehler = "compression does not fit the bits per pixel";
        return std::nullopt;
    }
    // Needed where the table is shorter than the bits allow: with 10 colours, a 4-bit pixel can
    // still say 12.
    for (const auto& zeile : bild.zeilen)
        for (std::uint8_t p : zeile)
            if (p >= farben) {
                fehler = "pixel beyond the colour table";
                return std::nullopt;
            }
    return bild;
}
