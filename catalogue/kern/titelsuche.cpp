#include "catalogue/kern/titelsuche.h"

WString baue_suchtext(const std::vector<WString>& titel) {
    QString text;
    for (const WString& t : titel) {
        text += t.qt();
        text += QChar(u'\n');
    }
    return WString(std::move(text));
}

int zeile_der_position(const WString& text, int position) {
    if (position <= 0)
        return 0;
    const QString& t = text.qt();
    const qsizetype bis = std::min<qsizetype>(position, t.size());
    return static_cast<int>(QStringView(t).left(bis).count(QChar(u'\n')));
}

namespace {

std::optional<Suchtreffer> finde_ab(const WString& suchtext, const WString& muster, int ab) {
    // A negative start would count from the end in Qt; a start past the end finds nothing.
    if (ab < 0)
        ab = 0;
    if (ab > suchtext.GetLength())
        return std::nullopt;
    const qsizetype p = suchtext.qt().indexOf(muster.qt(), ab, Qt::CaseInsensitive);
    if (p < 0)
        return std::nullopt;
    const int position = static_cast<int>(p);
    return Suchtreffer{position, muster.GetLength(), zeile_der_position(suchtext, position)};
}

}  // namespace

Suchschritt suche_weiter(const WString& suchtext, const WString& muster, int& suchposition) {
    Suchschritt schritt;
    // An empty text would match everywhere without moving on; it is no search.
    if (muster.IsEmpty())
        return schritt;
    schritt.treffer = finde_ab(suchtext, muster, suchposition);
    if (!schritt.treffer) {
        schritt.ende_erreicht = true;
        schritt.treffer = finde_ab(suchtext, muster, 0);
    }
    suchposition = schritt.treffer ? schritt.treffer->position + schritt.treffer->laenge : 0;
    return schritt;
}
