#include "platform/kern/wsortierung.h"

#include <QChar>
#include <vector>

namespace {

// One comparison unit: a sort class, the base letter or sign, its accent and its case.
struct gewicht {
    int klasse;  // 0 blank and signs, 1 digits, 2 letters
    char16_t basis;
    char16_t akzent;  // the character without case folding, 0 when it has no accent
    bool gross;
};

bool ist_bindestrich(QChar c) {
    return c == u'-' || c == u'\'' || c == QChar(0x2013) || c == QChar(0x2019);
}

void fuege_an(std::vector<gewicht>& folge, QChar zeichen) {
    if (zeichen == QChar(0x00DF)) {  // ß sorts as ss
        folge.push_back({2, u's', 0x00DF, false});
        folge.push_back({2, u's', 0x00DF, false});
        return;
    }
    const QChar klein = zeichen.toLower();
    const bool gross = zeichen != klein;
    if (klein.isLetter()) {
        // The base letter is the first character of the canonical decomposition (ä = a + ¨).
        const QString zerlegt = klein.decomposition();
        const bool zerlegbar =
            !zerlegt.isEmpty() && klein.decompositionTag() == QChar::Canonical && zerlegt.at(0).isLetter();
        const char16_t basis = zerlegbar ? zerlegt.at(0).unicode() : klein.unicode();
        folge.push_back({2, basis, zerlegbar ? klein.unicode() : char16_t{0}, gross});
    } else if (klein.isDigit()) {
        folge.push_back({1, klein.unicode(), 0, false});
    } else {
        folge.push_back({0, klein.unicode(), 0, false});
    }
}

std::vector<gewicht> gewichte(const QString& text) {
    std::vector<gewicht> folge;
    folge.reserve(text.size());
    for (QChar c : text)
        if (!ist_bindestrich(c))
            fuege_an(folge, c);
    return folge;
}

template <class Schluessel>
int vergleiche_folgen(const std::vector<gewicht>& a, const std::vector<gewicht>& b, Schluessel schluessel) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const auto sa = schluessel(a[i]);
        const auto sb = schluessel(b[i]);
        if (sa != sb)
            return sa < sb ? -1 : 1;
    }
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return 0;
}

}  // namespace

int vergleiche_listentexte(const WString& a, const WString& b) {
    const QString& ta = a.qt();
    const QString& tb = b.qt();
    const std::vector<gewicht> ga = gewichte(ta);
    const std::vector<gewicht> gb = gewichte(tb);
    if (int r = vergleiche_folgen(ga, gb, [](const gewicht& g) { return std::pair(g.klasse, g.basis); }))
        return r;
    if (int r = vergleiche_folgen(ga, gb, [](const gewicht& g) { return g.akzent; }))
        return r;
    if (int r = vergleiche_folgen(ga, gb, [](const gewicht& g) { return g.gross; }))
        return r;
    // Equal but for hyphens: the raw characters decide, so the order is total.
    if (int r = ta.compare(tb))
        return r < 0 ? -1 : 1;
    return 0;
}
