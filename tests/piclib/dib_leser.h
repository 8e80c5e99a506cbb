#pragma once
// The tests' own reader of device-independent bitmaps, independent of the writer and of Qt, so that
// the format audit can compare three things: what the header says, what this reader decodes and what
// Qt decodes.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct DibKopf {
    std::uint32_t groesse = 0;
    std::int32_t breite = 0;
    std::int32_t hoehe = 0;
    std::uint16_t ebenen = 0;
    std::uint16_t bits = 0;
    std::uint32_t kompression = 0;
    std::uint32_t bild_bytes = 0;
    std::uint32_t farben = 0;
};

struct DibGelesen {
    DibKopf kopf;
    std::vector<std::uint32_t> palette;             // 0x00RRGGBB
    std::vector<std::vector<std::uint8_t>> zeilen;  // palette indices, top-down
};

// Reads the bitmap, or gives the reason why it is malformed: a header field out of range, a stream
// that runs past the bitmap or the data, trailing bytes after the end-of-bitmap code.
std::optional<DibGelesen> lies_dib(const std::vector<std::uint8_t>& daten, std::string& fehler);
