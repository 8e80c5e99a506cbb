#include "catalogue/kern/verlaufsdatei.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "platform/kern/atoi_gesaettigt.h"
#include "platform/kern/einzeiliger_text.h"

namespace {

// "[n]", "Parameter7=", "OButton=3": the file's numbers as sprintf's "%d" writes them.
WString mit_zahl(const char* vorn, int zahl, const char* hinten = "") {
    return WString(vorn + QString::number(zahl) + hinten);
}

// The number n of a line "[n]" as verlaufssektion writes it (no sign, no leading zero), else 0.
int sektionsnummer(QByteArrayView zeile) {
    if (zeile.size() < 3 || zeile.size() > 11 || zeile.front() != '[' || zeile.back() != ']' ||
        zeile[1] == '0')
        return 0;
    long long n = 0;
    for (qsizetype i = 1; i + 1 < zeile.size(); ++i) {
        if (zeile[i] < '0' || zeile[i] > '9')
            return 0;
        n = n * 10 + (zeile[i] - '0');
    }
    return n <= 0x7fffffff ? static_cast<int>(n) : 0;
}

bool ist_sektion(QByteArrayView zeile) {
    return zeile.startsWith('[') && zeile.endsWith(']');
}

bool ist_kastenzeile(QByteArrayView zeile) {
    return zeile.size() >= 11 && zeile.startsWith("Parameter") && zeile[9] >= '1' && zeile[9] <= '7' &&
           zeile[10] == '=';
}

// A value as a line can hold it: a line break would end the line, and the lines after it would
// stand in the file as lines of their own (a section, a key of the entry), a NUL ends it for many
// readers. Typed text never holds a control character.
WString zeilenwert(const WString& text) {
    return WString(ohne_steuerzeichen(text.qt()));
}

// Lines `von` to `bis` of the rest of one value; `sektion` when a section line is among them.
struct Wertrest {
    int von;
    int bis;  // 0 while it goes on
    bool sektion;
};

std::vector<Wertrest> wertreste(const IniArbeitskopie& verlauf) {
    // In a file the program wrote, a box's line is followed by another box's line or by
    // "OButton=", the first of the three lines that close every entry; anything else up to the
    // next of those is the rest of a value that held line breaks (the first line of a value, as a
    // paste takes it, stays), empty lines and sections among it too: every entry of such a file
    // has those closing lines, the older build wrote them when it opened the entry.
    // A value's empty line right in front of a section of its own is the one shape that reads as
    // an entry's end; such a section is taken for one.
    std::vector<Wertrest> laeufe;
    bool im_wert = false;
    const int n = verlauf.anzahl();
    for (int z = 1; z <= n; ++z) {
        if (z > 1 && verlauf.geht_weiter(z - 1))
            continue;  // a piece of the line above, read in pieces
        const QByteArrayView zeile = verlauf.zeile(z);
        if (im_wert) {
            const bool offen = !laeufe.empty() && laeufe.back().bis == 0;
            if (ist_kastenzeile(zeile) || zeile.startsWith("OButton=")) {
                if (offen)
                    laeufe.back().bis = z - 1;
            } else if (zeile.isEmpty() && (z == n || sektionsnummer(verlauf.zeile(z + 1)) > 0)) {
                // The empty line in front of a section ends an entry, in every file the program
                // wrote: the entry ends before the lines that close it, edited by hand.
                if (offen)
                    laeufe.pop_back();
            } else {
                if (!offen)
                    laeufe.push_back({z, 0, false});
                laeufe.back().sektion = laeufe.back().sektion || sektionsnummer(zeile) > 0;
                continue;
            }
        }
        im_wert = ist_kastenzeile(zeile);
    }
    if (!laeufe.empty() && laeufe.back().bis == 0)
        laeufe.pop_back();
    return laeufe;
}

// The copy as bereinige_verlauf leaves it, null when that changes nothing. The copy itself stays
// as it is: an action that only reads the history never writes it.
std::unique_ptr<IniArbeitskopie> bereinigte_kopie(const IniArbeitskopie& verlauf) {
    if (wertreste(verlauf).empty())
        return nullptr;
    auto bereinigt = std::make_unique<IniArbeitskopie>(
        WString(""), GeleseneDatei{GeleseneDatei::Stand::gelesen, verlauf.als_datei()});
    bereinige_verlauf(*bereinigt);
    return bereinigt;
}

// The count of a copy that bereinige_verlauf has seen.
int gezaehlte_eintraege(const IniArbeitskopie& verlauf) {
    // One pass over the lines marks the numbers present; the history never holds more entries
    // than the file has lines, so larger numbers cannot count.
    std::vector<bool> da(static_cast<std::size_t>(verlauf.anzahl()) + 2, false);
    for (int i = 1; i <= verlauf.anzahl(); ++i) {
        const int n = sektionsnummer(verlauf.zeile(i));
        if (n > 0 && n < static_cast<int>(da.size()))
            da[static_cast<std::size_t>(n)] = true;
    }
    int n = 0;
    while (da[static_cast<std::size_t>(n + 1)]) ++n;
    return n;
}

// Where an entry's lines stand in the copy (von .. bis - 1), and the size of their kennung text.
struct Eintragszeilen {
    int von = 0;
    int bis = 0;
    qsizetype groesse = 0;
};

// Of each entry "[1]", "[2]", ...: its lines from its first section line on, as the store's
// lookups find it, in one pass and without copying them.
std::vector<Eintragszeilen> eintragszeilen(const IniArbeitskopie& verlauf) {
    std::vector<Eintragszeilen> eintraege(static_cast<std::size_t>(gezaehlte_eintraege(verlauf)));
    std::vector<bool> gesehen(eintraege.size() + 1, false);
    for (int z = 1; z <= verlauf.anzahl(); ++z) {
        const int n = sektionsnummer(verlauf.zeile(z));
        if (n < 1 || n > static_cast<int>(eintraege.size()) || gesehen[static_cast<std::size_t>(n)])
            continue;
        gesehen[static_cast<std::size_t>(n)] = true;
        Eintragszeilen& e = eintraege[static_cast<std::size_t>(n - 1)];
        e.von = z + 1;
        e.bis = e.von;
        for (; e.bis <= verlauf.anzahl() && !verlauf.zeile(e.bis).isEmpty() &&
               !ist_sektion(verlauf.zeile(e.bis));
             ++e.bis)
            e.groesse += verlauf.zeile(e.bis).size() + 1;
    }
    return eintraege;
}

QByteArray kennungstext(const IniArbeitskopie& verlauf, const Eintragszeilen& e) {
    QByteArray text;
    text.reserve(e.groesse);
    for (int k = e.von; k < e.bis; ++k) {
        text += verlauf.zeile(k);
        text += '\n';
    }
    return text;
}

// Whether the entry's lines, each followed by a break, are exactly `text`.
bool gleicher_text(const IniArbeitskopie& verlauf, const Eintragszeilen& e, const QByteArray& text) {
    if (e.groesse != text.size())
        return false;
    qsizetype pos = 0;
    for (int k = e.von; k < e.bis; ++k) {
        const QByteArrayView zeile = verlauf.zeile(k);
        if (QByteArrayView(text).sliced(pos, zeile.size()) != zeile || text[pos + zeile.size()] != '\n')
            return false;
        pos += zeile.size() + 1;
    }
    return true;
}

}  // namespace

WString verlaufssektion(int n) {
    return mit_zahl("[", n, "]");
}

void bereinige_verlauf(IniArbeitskopie& verlauf) {
    const std::vector<Wertrest> laeufe = wertreste(verlauf);
    bool sektion_darin = false;
    for (auto lauf = laeufe.rbegin(); lauf != laeufe.rend(); ++lauf) {
        verlauf.entferne_zeilen(lauf->von, lauf->bis);
        sektion_darin = sektion_darin || lauf->sektion;
    }
    if (!sektion_darin)
        return;
    // The build that wrote such a section counted it, and numbered the next entry after it: the
    // entries are numbered again in the order they stand.
    int nummer = 0;
    for (int z = 1; z <= verlauf.anzahl(); ++z) {
        if ((z > 1 && verlauf.geht_weiter(z - 1)) || sektionsnummer(verlauf.zeile(z)) == 0)
            continue;
        const WString sektion = verlaufssektion(++nummer);
        if (verlauf.zeile(z) != QByteArrayView(sektion.qt().toLatin1()))
            verlauf.setze_zeile(z, sektion);
    }
}

int zaehle_verlaufseintraege(const IniArbeitskopie& verlauf) {
    if (const auto bereinigt = bereinigte_kopie(verlauf))
        return zaehle_verlaufseintraege(*bereinigt);
    return gezaehlte_eintraege(verlauf);
}

void kuerze_rechenverlauf(IniArbeitskopie& verlauf) {
    // Entry 1 ends at its empty line, or in front of the next section when a hand edit left that
    // line out. Deleting everything above "[2]" instead would take every entry that stands in
    // front of "[2]" with it.
    const int anfang = verlauf.finde_zeile(verlaufssektion(1));
    if (anfang == 0)
        return;
    int ende = anfang;
    while (ende < verlauf.anzahl()) {
        const QByteArrayView naechste = verlauf.zeile(ende + 1);
        if (ist_sektion(naechste))
            break;
        ++ende;
        if (naechste.isEmpty())
            break;
    }
    verlauf.entferne_zeilen(anfang, ende);
    // Each save reads back without one empty first line: a second one (a hand edit) moves the
    // lines at every step, so then the steps go one by one.
    if (verlauf.anzahl() > 0 && verlauf.zeile(1).isEmpty()) {
        for (int i = 1; i < hoechstzahl_verlaufseintraege; ++i)
            verlauf.ersetze_zeile(verlaufssektion(i + 1), verlaufssektion(i));
        return;
    }
    // Otherwise the lines stay where they are, and renaming "[i + 1]" to "[i]" for i = 1 .. 19
    // renames the first line "[i + 1]" of the lines as they are now (no step makes or changes a
    // line that a later one looks for): one pass finds them all.
    std::array<int, hoechstzahl_verlaufseintraege + 1> erste{};
    for (int z = verlauf.anzahl(); z >= 1; --z) {
        const int n = sektionsnummer(verlauf.zeile(z));
        if (n >= 2 && n <= hoechstzahl_verlaufseintraege)
            erste[static_cast<std::size_t>(n)] = z;
    }
    for (int i = 1; i < hoechstzahl_verlaufseintraege; ++i) {
        if (const int z = erste[static_cast<std::size_t>(i + 1)])
            verlauf.setze_zeile(z, verlaufssektion(i));
        else
            verlauf.ersetze_zeile(verlaufssektion(i + 1), verlaufssektion(i));
    }
}

GeoeffneterVerlaufseintrag oeffne_verlaufseintrag(IniArbeitskopie& verlauf, int fachgebiet,
                                                  const WString& titel, int option) {
    bereinige_verlauf(verlauf);
    const int vorher = zaehle_verlaufseintraege(verlauf);
    int n = vorher;
    if (n >= hoechstzahl_verlaufseintraege) {
        kuerze_rechenverlauf(verlauf);
        n = zaehle_verlaufseintraege(verlauf);
    }
    const WString sektion = verlaufssektion(n + 1);
    verlauf.schreibe_wert(sektion, mit_zahl("Gruppe=", fachgebiet));
    verlauf.schreibe_wert(sektion, "Name=" + zeilenwert(titel));
    verlauf.schreibe_wert(sektion, mit_zahl("OButton=", option));
    return {vorher, n + 1};
}

Verlaufskennung verlaufskennung(const IniArbeitskopie& verlauf, int nummer) {
    if (const auto bereinigt = bereinigte_kopie(verlauf))
        return verlaufskennung(*bereinigt, nummer);
    const std::vector<Eintragszeilen> eintraege = eintragszeilen(verlauf);
    Verlaufskennung kennung{nummer, {}};
    kennung.eintraege.reserve(eintraege.size());
    for (const Eintragszeilen& e : eintraege) kennung.eintraege.push_back(kennungstext(verlauf, e));
    return kennung;
}

int finde_eigenen_eintrag(const IniArbeitskopie& verlauf, const Verlaufskennung& eintrag) {
    if (const auto bereinigt = bereinigte_kopie(verlauf))
        return finde_eigenen_eintrag(*bereinigt, eintrag);
    if (eintrag.nummer < 1 || eintrag.nummer > static_cast<int>(eintrag.eintraege.size()))
        return 0;
    // The entries are compared where they stand in the copy, none copied.
    const std::vector<Eintragszeilen> jetzt = eintragszeilen(verlauf);
    const QByteArray& eigen = eintrag.eintraege[static_cast<std::size_t>(eintrag.nummer - 1)];
    int gefunden = 0;
    int beste = -1;
    bool gleich_gut = false;
    for (int m = std::min(eintrag.nummer, static_cast<int>(jetzt.size())); m >= 1; --m) {
        if (!gleicher_text(verlauf, jetzt[static_cast<std::size_t>(m - 1)], eigen))
            continue;
        const int verschoben = eintrag.nummer - m;
        int wie_vorher = 0;
        for (int j = 1; j < m; ++j)
            wie_vorher += gleicher_text(verlauf, jetzt[static_cast<std::size_t>(j - 1)],
                                        eintrag.eintraege[static_cast<std::size_t>(j - 1 + verschoben)]);
        if (wie_vorher > beste) {
            beste = wie_vorher;
            gefunden = m;
            gleich_gut = false;
        } else if (wie_vorher == beste) {
            gleich_gut = true;
        }
    }
    return gleich_gut ? 0 : gefunden;
}

void schreibe_verlaufsstand_in(IniArbeitskopie& verlauf, int nummer, int option, const Verlaufsboxen& boxen) {
    const WString sektion = verlaufssektion(nummer);
    // Rewriting a line that already reads so would leave a file the program wrote byte for byte
    // as it is; an update runs on every keystroke, so such lines are skipped.
    verlauf.schreibe_wert_wenn_neu(sektion, mit_zahl("OButton=", option));
    for (int k = 1; k <= static_cast<int>(boxen.size()); ++k) {
        if (const std::optional<WString>& text = boxen[static_cast<std::size_t>(k - 1)])
            verlauf.schreibe_wert_wenn_neu(sektion, mit_zahl("Parameter", k, "=") + zeilenwert(*text));
    }
}

Verlaufseintrag lies_verlaufseintrag(const IniArbeitskopie& verlauf, int n) {
    if (const auto bereinigt = bereinigte_kopie(verlauf))
        return lies_verlaufseintrag(*bereinigt, n);
    const WString sektion = verlaufssektion(n);
    const auto wert = [&](const WString& schluessel) { return verlauf.wert(sektion, schluessel); };
    Verlaufseintrag eintrag;
    eintrag.titel = wert("Name=");
    eintrag.fachgebiet = atoi_gesaettigt(wert("Gruppe="));
    eintrag.option = atoi_gesaettigt(wert("OButton="));
    for (int k = 1; k <= 7; ++k)
        eintrag.parameter[static_cast<std::size_t>(k - 1)] = wert(mit_zahl("Parameter", k, "="));
    return eintrag;
}
