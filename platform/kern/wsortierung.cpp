#include "platform/kern/wsortierung.h"

#include <QChar>
#include <array>

namespace {

// What one character weighs in the comparison: a sort class, its base letter or sign, its accent
// and its case. The sorted lists compare on every insertion, so the weights of the characters the
// program's texts use are worked out once.
struct Gewicht {
    int klasse = 0;  // 0 blank and signs, 1 digits, 2 letters
    char16_t basis = 0;
    char16_t akzent = 0;  // the small letter itself when it carries an accent, 0 otherwise
    bool gross = false;
    bool ignoriert = false;  // hyphens and apostrophes count only when all else is equal
    bool doppelt = false;    // ß weighs as two letters s
};

Gewicht berechne(char16_t code) {
    const QChar zeichen(code);
    Gewicht g;
    if (code == u'-' || code == u'\'' || code == 0x2013 || code == 0x2019) {
        g.ignoriert = true;
        return g;
    }
    if (code == 0x00DF)
        return {2, u's', 0x00DF, false, false, true};
    const QChar klein = zeichen.toLower();
    g.gross = zeichen != klein;
    if (klein.isLetter()) {
        // The base letter is the first character of the canonical decomposition (ä = a + ¨).
        const QString zerlegt = klein.decomposition();
        const bool zerlegbar =
            !zerlegt.isEmpty() && klein.decompositionTag() == QChar::Canonical && zerlegt.at(0).isLetter();
        g.klasse = 2;
        g.basis = zerlegbar ? zerlegt.at(0).unicode() : klein.unicode();
        g.akzent = zerlegbar ? klein.unicode() : char16_t{0};
    } else if (klein.isDigit()) {
        g.klasse = 1;
        g.basis = klein.unicode();
    } else {
        g.basis = klein.unicode();
    }
    return g;
}

constexpr char16_t tabellengrenze = 0x250;  // Latin-1 and the Latin extensions: every cp1252 letter

Gewicht gewicht_von(char16_t code) {
    static const std::array<Gewicht, tabellengrenze> tabelle = [] {
        std::array<Gewicht, tabellengrenze> t{};
        for (char16_t c = 0; c < tabellengrenze; ++c) t[c] = berechne(c);
        return t;
    }();
    return code < tabellengrenze ? tabelle[code] : berechne(code);
}

// Walks a text weight by weight: hyphens skipped, ß as two weights.
class Gewichtsleser {
  public:
    explicit Gewichtsleser(const QString& text) : text_(text) {}
    bool naechstes(Gewicht& g) {
        if (zweites_s_) {
            zweites_s_ = false;
            g = letztes_;
            return true;
        }
        while (stelle_ < text_.size()) {
            g = gewicht_von(text_[stelle_++].unicode());
            if (g.ignoriert)
                continue;
            if (g.doppelt) {
                zweites_s_ = true;
                letztes_ = g;
            }
            return true;
        }
        return false;
    }

  private:
    const QString& text_;
    qsizetype stelle_ = 0;
    bool zweites_s_ = false;
    Gewicht letztes_;
};

// One level of the comparison: the texts' weights compared by `schluessel`, a shorter run first.
template <class Schluessel>
int vergleiche_stufe(const QString& a, const QString& b, Schluessel schluessel) {
    Gewichtsleser la(a);
    Gewichtsleser lb(b);
    Gewicht ga;
    Gewicht gb;
    while (true) {
        const bool mehr_a = la.naechstes(ga);
        const bool mehr_b = lb.naechstes(gb);
        if (!mehr_a || !mehr_b)
            return mehr_a == mehr_b ? 0 : (mehr_a ? 1 : -1);
        const auto sa = schluessel(ga);
        const auto sb = schluessel(gb);
        if (sa != sb)
            return sa < sb ? -1 : 1;
    }
}

}  // namespace

int vergleiche_listentexte(const WString& a, const WString& b) {
    const QString& ta = a.qt();
    const QString& tb = b.qt();
    if (int r = vergleiche_stufe(ta, tb, [](const Gewicht& g) { return (g.klasse << 16) | g.basis; }))
        return r;
    if (int r = vergleiche_stufe(ta, tb, [](const Gewicht& g) { return g.akzent; }))
        return r;
    if (int r = vergleiche_stufe(ta, tb, [](const Gewicht& g) { return g.gross; }))
        return r;
    // Equal but for hyphens: the raw characters decide, so the order is total.
    if (int r = ta.compare(tb))
        return r < 0 ? -1 : 1;
    return 0;
}
