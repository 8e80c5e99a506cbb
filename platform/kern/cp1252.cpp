/*
 * Converts between bytes and UTF-16 text through one 32-entry table, which zeichen reads by index
 * and byte_von searches by value. Both decoders run the same loop and differ only in the character
 * they put for an unassigned byte. The encoders build on byte_von and differ in how they treat a
 * character it has no byte for. Text is handled one UTF-16 unit at a time, so a result is as long
 * as its input.
 */
#include "platform/kern/cp1252.h"

#include <array>

namespace cp1252 {
namespace {

// 0x80-0x9F; 0 marks an unassigned byte. Every other byte is its own Unicode code point.
constexpr std::array<char16_t, 32> oberer_block = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

}  // namespace

std::optional<char16_t> zeichen(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        char16_t z = oberer_block[byte - 0x80];
        if (z == 0)
            return std::nullopt;
        return z;
    }
    return static_cast<char16_t>(byte);
}

std::optional<unsigned char> byte_von(char16_t z) {
    // These units equal their byte. U+0080 to U+009F go on to the search and end in nullopt, as
    // the table holds none of them; U+201E is found at entry 4 and gives 0x84.
    if (z < 0x80 || (z >= 0xA0 && z <= 0xFF))
        return static_cast<unsigned char>(z);
    for (std::size_t i = 0; i < oberer_block.size(); ++i) {
        if (oberer_block[i] != 0 && oberer_block[i] == z)
            return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

bool darstellbar(const QString& text) {
    for (QChar c : text) {
        if (!byte_von(c.unicode()))
            return false;
    }
    return true;
}

QByteArray kodiere(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        auto b = byte_von(c.unicode());
        // A character beyond U+FFFF is two surrogate units in a QString, so it becomes two '?'.
        out.append(static_cast<char>(b ? *b : '?'));
    }
    return out;
}

namespace {
// One character per byte, written in place: the store decodes whole files on every access.
template <typename Ersatz>
QString dekodiere_mit(const QByteArray& bytes, Ersatz ersatz) {
    // The buffer starts uninitialised, so each pass of the loop must write exactly one character,
    // on both branches.
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* ziel = out.data();
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            *ziel++ = QChar(char16_t(b));
            continue;
        }
        const auto z = zeichen(b);
        *ziel++ = QChar(z ? *z : ersatz(b));
    }
    return out;
}
}  // namespace

QString dekodiere(const QByteArray& bytes) {
    return dekodiere_mit(bytes, [](unsigned char) { return char16_t(0xFFFD); });
}

QString dekodiere_verlustfrei(const QByteArray& bytes) {
    return dekodiere_mit(bytes, [](unsigned char b) { return char16_t(b); });
}

QByteArray kodiere_verlustfrei(const QString& text) {
    // One byte per character, written in place: every line a history entry's opening writes (its
    // section, its three keys, the renumbered sections after the oldest went) comes through here.
    QByteArray out(text.size(), Qt::Uninitialized);
    char* ziel = out.data();
    for (QChar c : text) {
        const char16_t z = c.unicode();
        if (z < 0x80) {
            *ziel++ = static_cast<char>(z);
            continue;
        }
        auto b = byte_von(z);
        // Only a control character whose byte is unassigned goes back to that byte: U+0081 gives
        // 0x81. U+0080 becomes '?', since byte 0x80 decodes to U+20AC and would not return as
        // U+0080.
        if (!b && z <= 0x9F && !zeichen(static_cast<unsigned char>(z)))
            b = static_cast<unsigned char>(z);
        *ziel++ = static_cast<char>(b ? *b : '?');
    }
    return out;
}

std::optional<QByteArray> kodiere_umkehrbar(const QString& text) {
    QByteArray out(text.size(), Qt::Uninitialized);
    char* ziel = out.data();
    for (QChar c : text) {
        const char16_t z = c.unicode();
        if (z < 0x80) {
            *ziel++ = static_cast<char>(z);
            continue;
        }
        auto b = byte_von(z);
        if (!b && z <= 0x9F && !zeichen(static_cast<unsigned char>(z)))
            b = static_cast<unsigned char>(z);
        // A '?' here would decode to a different text, so one such character voids the whole
        // result.
        if (!b)
            return std::nullopt;
        *ziel++ = static_cast<char>(*b);
    }
    return out;
}

}  // namespace cp1252
