#include "catalogue/kern/verlaufsdatei.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>
#include <numeric>
#include <utility>
#include <vector>

#include "platform/kern/atoi_gesaettigt.h"
#include "platform/kern/einzeiliger_text.h"

namespace {

// "[n]", "Parameter7=", "OButton=3" (and `rest`, made in one piece): numbers as sprintf's "%d" writes them.
// The digits go straight into the one text: an entry's opening makes some twenty of these, and a
// number made as a text of its own first cost a text more each.
WString mit_zahl(const char* vorn, int zahl, const char* hinten = "", const QString& rest = {}) {
    std::array<char, 12> ziffern{};  // "-2147483648" and more fit
    const char* ende = std::to_chars(ziffern.data(), ziffern.data() + ziffern.size(), zahl).ptr;
    const QLatin1String vor(vorn), zahltext(ziffern.data(), ende), nach(hinten);
    QString text;
    text.reserve(vor.size() + zahltext.size() + nach.size() + rest.size());
    text.append(vor).append(zahltext).append(nach).append(rest);
    return WString(std::move(text));
}

// The bytes of the line "[n]", as mit_zahl would spell it and the file holds it: the oldest entry's
// going renumbers nineteen sections on every choice once the history is full.
QByteArray sektionszeile(int n) {
    std::array<char, 13> zeile{'['};  // "[-2147483648" and more fit
    char* ende = std::to_chars(zeile.data() + 1, zeile.data() + zeile.size() - 1, n).ptr;
    *ende++ = ']';
    return QByteArray(zeile.data(), ende - zeile.data());
}

// The n of a line "[n]" as mit_zahl writes it (no sign, no leading zero, at most 9 digits), else 0.
int sektionsnummer(QByteArrayView zeile) {
    const auto ziffer = [](char c) { return c >= '0' && c <= '9'; };
    if (zeile.size() < 3 || zeile.size() > 11 || zeile.front() != '[' || zeile.back() != ']' ||
        zeile[1] == '0' || !std::all_of(zeile.begin() + 1, zeile.end() - 1, ziffer))
        return 0;
    return zeile.sliced(1, zeile.size() - 2).toInt();
}

bool ist_kastenzeile(QByteArrayView zeile) {
    return zeile.size() >= 11 && zeile.startsWith("Parameter") && zeile[9] >= '1' && zeile[9] <= '7' &&
           zeile[10] == '=';
}

// Lines `von` to `bis` of the rest of one value; `sektion` when a section line is among them.
struct Wertrest {
    int von;
    int bis;
    bool sektion;
};

std::vector<Wertrest> wertreste(const IniArbeitskopie& verlauf) {
    // In a file the program wrote, a box's line is followed by another box's or by "OButton=", the
    // first of every entry's closing lines (the older build wrote them on opening); anything else up to
    // the next of those is a value's rest (its first line stays, as a paste takes it). A value's empty
    // line right in front of a section reads as an entry's end.
    std::vector<Wertrest> laeufe;
    Wertrest offen{0, 0, false};  // its end not yet found; none where `von` is 0
    bool im_wert = false;
    const int n = verlauf.anzahl();
    for (int z = 1; z <= n; ++z) {
        if (z > 1 && verlauf.geht_weiter(z - 1))
            continue;  // a piece of the line above, read in pieces
        const QByteArrayView zeile = verlauf.zeile(z);
        if (im_wert) {
            if (ist_kastenzeile(zeile) || zeile.startsWith("OButton=")) {
                if (offen.von != 0)
                    laeufe.push_back({offen.von, z - 1, offen.sektion});
            } else if (!zeile.isEmpty() || (z < n && sektionsnummer(verlauf.zeile(z + 1)) == 0)) {
                if (offen.von == 0)
                    offen = {z, 0, false};
                offen.sektion = offen.sektion || sektionsnummer(zeile) > 0;
                continue;
            }
            offen = {0, 0, false};  // else an entry edited by hand to end before its closing lines
        }
        im_wert = ist_kastenzeile(zeile);
    }
    return laeufe;
}

// What `lies` reads of the copy as bereinige_verlauf leaves it, made aside: a read never writes.
template <class Lesen>
auto bereinigt(const IniArbeitskopie& verlauf, Lesen lies) {
    if (wertreste(verlauf).empty())
        return lies(verlauf);
    IniArbeitskopie kopie(WString(""), als_gelesen(verlauf.als_datei()));
    bereinige_verlauf(kopie);
    return lies(std::as_const(kopie));
}

// The first line from `z` on that ends an entry (an empty one or a section); anzahl() + 1 for none.
int eintragsende(const IniArbeitskopie& verlauf, int z) {
    for (QByteArrayView zeile; z <= verlauf.anzahl(); ++z)
        if (zeile = verlauf.zeile(z); zeile.isEmpty() || (zeile.startsWith('[') && zeile.endsWith(']')))
            break;
    return z;
}

// The line of each section "[n]" as the lookups find it (the first piece that reads so), 0 for none, for
// every n up to the number of lines: numbers from 1 up without a gap count, and none beyond it can. One
// pass over the lines, where looking for "[1]", "[2]", ... one at a time read the file from its top for
// each: an entry's opening counts the entries on the window's thread and again on the writer's on
// every choice, twice where the oldest goes.
std::vector<int> sektionszeilen(const IniArbeitskopie& verlauf) {
    const int zeilen = verlauf.anzahl();
    std::vector<int> wo(static_cast<std::size_t>(zeilen) + 2, 0);
    for (int z = zeilen; z >= 1; --z)
        if (const int n = sektionsnummer(verlauf.zeile(z)); n > 0 && n <= zeilen)
            wo[static_cast<std::size_t>(n)] = z;
    return wo;
}

// Of each entry "[1]", "[2]", ... up to the first missing number: its lines after its section line,
// each with its break.
std::vector<QByteArray> eintragstexte(const IniArbeitskopie& verlauf) {
    const std::vector<int> wo = sektionszeilen(verlauf);
    std::vector<QByteArray> texte;
    for (std::size_t n = 1; wo[n] != 0; ++n) {
        QByteArray& text = texte.emplace_back();
        for (int z = wo[n] + 1, ende = eintragsende(verlauf, z); z < ende; ++z)
            text.append(verlauf.zeile(z)).append('\n');
    }
    return texte;
}

// How many entries eintragstexte finds, without copying their lines.
int eintragszahl(const IniArbeitskopie& verlauf) {
    const std::vector<int> wo = sektionszeilen(verlauf);
    int n = 0;
    while (wo[static_cast<std::size_t>(n + 1)] != 0) ++n;
    return n;
}

}  // namespace

void bereinige_verlauf(IniArbeitskopie& verlauf) {
    const std::vector<Wertrest> laeufe = wertreste(verlauf);
    for (auto lauf = laeufe.rbegin(); lauf != laeufe.rend(); ++lauf)
        verlauf.entferne_zeilen(lauf->von, lauf->bis);
    if (std::none_of(laeufe.begin(), laeufe.end(), [](const Wertrest& lauf) { return lauf.sektion; }))
        return;
    // The build that wrote such a section counted it and numbered the next entry after it.
    int nummer = 0;
    for (int z = 1; z <= verlauf.anzahl(); ++z) {
        const int n = z > 1 && verlauf.geht_weiter(z - 1) ? 0 : sektionsnummer(verlauf.zeile(z));
        if (n == 0)
            continue;
        if (n != ++nummer)
            verlauf.setze_zeile(z, mit_zahl("[", nummer, "]"));
    }
}

int zaehle_verlaufseintraege(const IniArbeitskopie& verlauf) {
    return bereinigt(verlauf, eintragszahl);
}

void kuerze_rechenverlauf(IniArbeitskopie& verlauf) {
    // Entry 1 ends at its empty line, or before the next section where a hand edit left that out;
    // deleting all above "[2]" would take the entries in front of it too.
    const int anfang = verlauf.finde_zeile("[1]");
    if (anfang == 0)
        return;
    const int ende = eintragsende(verlauf, anfang + 1);
    verlauf.entferne_zeilen(anfang,
                            ende <= verlauf.anzahl() && verlauf.zeile(ende).isEmpty() ? ende : ende - 1);
    // Each step renumbers the first line that reads "[i + 1]": one left empty first by a hand edit
    // goes at the first step, as a save reads it back, and moves the lines after it. Where the first
    // line is not empty, a step only rewrites its own line (to a number no later step looks for), so
    // the lines are looked through once for all the steps, not from the top for each.
    std::vector<int> wo;  // sektionszeilen as the lines stand now; empty where they are to be found again
    for (int i = 1; i < hoechstzahl_verlaufseintraege; ++i) {
        const auto neu = [i] { return mit_zahl("[", i, "]"); };
        const auto alt = [i] { return mit_zahl("[", i + 1, "]"); };
        if (verlauf.anzahl() > 0 && verlauf.zeile(1).isEmpty()) {
            verlauf.ersetze_zeile(alt(), neu());  // the lines read again: each may stand elsewhere now
            wo.clear();
            continue;
        }
        if (wo.empty())
            wo = sektionszeilen(verlauf);
        if (const int z =
                static_cast<std::size_t>(i + 1) < wo.size() ? wo[static_cast<std::size_t>(i + 1)] : 0)
            verlauf.setze_zeilenbytes(z, sektionszeile(i));
        else
            verlauf.ersetze_zeile(alt(), neu());  // none there: the copy as that step leaves it
    }
}

GeoeffneterVerlaufseintrag oeffne_verlaufseintrag(IniArbeitskopie& verlauf, int fachgebiet,
                                                  const WString& titel, int option) {
    // Cleaned here, the copy holds no value's rest: its entries are counted as they stand, where
    // zaehle_verlaufseintraege would look through it for rests once more. Both copies open an entry
    // on every choice, the window's and the writer's.
    bereinige_verlauf(verlauf);
    const int vorher = eintragszahl(verlauf);
    int n = vorher;
    if (vorher >= hoechstzahl_verlaufseintraege) {
        kuerze_rechenverlauf(verlauf);
        // Taking the first entry out can leave a hand edit's lines as a value's rest.
        n = zaehle_verlaufseintraege(verlauf);
    }
    const WString sektion = mit_zahl("[", n + 1, "]");
    verlauf.schreibe_wert(sektion, mit_zahl("Gruppe=", fachgebiet));
    // A line break would leave the rest as lines of their own (a section, a key), a NUL ends the line
    // for many readers; typed text never holds a control character.
    verlauf.schreibe_wert(sektion, WString("Name=" + ohne_steuerzeichen(titel.qt())));
    verlauf.schreibe_wert(sektion, mit_zahl("OButton=", option));
    return {vorher, n + 1};
}

Verlaufskennung verlaufskennung(const IniArbeitskopie& roh, int nummer) {
    return {nummer, bereinigt(roh, eintragstexte)};
}

int finde_eigenen_eintrag(const IniArbeitskopie& roh, const Verlaufskennung& eintrag) {
    const int n = eintrag.nummer;
    if (n < 1 || n > static_cast<int>(eintrag.eintraege.size()))
        return 0;
    const std::vector<QByteArray> jetzt = bereinigt(roh, eintragstexte);
    const auto vorher = eintrag.eintraege.begin() + (n - 1);  // the entry as it last left it
    int gefunden = 0;                                         // 0 while two stand equally likely
    int beste = -1;
    for (int m = std::min(n, static_cast<int>(jetzt.size())); m >= 1; --m) {
        const auto hier = jetzt.begin() + (m - 1);
        if (*hier != *vorher)
            continue;
        // Of the entries in front of it, those that stand as they were, moved as far.
        const int wie_vorher =
            std::transform_reduce(jetzt.begin(), hier, vorher - (m - 1), 0, std::plus<>(), std::equal_to<>());
        if (wie_vorher > beste) {
            beste = wie_vorher;
            gefunden = m;
        } else if (wie_vorher == beste) {
            gefunden = 0;
        }
    }
    return gefunden;
}

namespace {

// The update's lines, each only where `zuvor` (the entry's lines as an earlier update wrote them) does not
// hold its value already; with none, each.
void schreibe_stand(IniArbeitskopie& verlauf, int nummer, const Eintragsstand* zuvor, int option,
                    const Verlaufsboxen& boxen) {
    const WString sektion = mit_zahl("[", nummer, "]");
    // An update runs on every keystroke; rewriting a line that reads so would change no byte.
    if (!zuvor || zuvor->option != option)
        verlauf.schreibe_wert(sektion, mit_zahl("OButton=", option), true);
    for (std::size_t k = 0; k < boxen.size(); ++k)
        if (boxen[k] && (!zuvor || zuvor->boxen[k] != boxen[k]))
            verlauf.schreibe_wert(
                sektion,
                mit_zahl("Parameter", static_cast<int>(k) + 1, "=", ohne_steuerzeichen(boxen[k]->qt())),
                true);
}

}  // namespace

void schreibe_verlaufsstand_in(IniArbeitskopie& verlauf, int nummer, int option, const Verlaufsboxen& boxen) {
    schreibe_stand(verlauf, nummer, nullptr, option, boxen);
}

void schreibe_verlaufsstand_in(IniArbeitskopie& verlauf, int nummer, const Eintragsstand& zuvor,
                               const Eintragsstand& jetzt) {
    schreibe_stand(verlauf, nummer, &zuvor, jetzt.option, jetzt.boxen);
}

Verlaufseintrag lies_verlaufseintrag(const IniArbeitskopie& roh, int n) {
    return bereinigt(roh, [sektion = mit_zahl("[", n, "]")](const IniArbeitskopie& verlauf) {
        const auto wert = [&](const WString& schluessel) { return verlauf.wert(sektion, schluessel); };
        Verlaufseintrag eintrag{
            wert("Name="), atoi_gesaettigt(wert("Gruppe=")), atoi_gesaettigt(wert("OButton=")), {}};
        for (int k = 1; auto& parameter : eintrag.parameter)
            parameter = wert(mit_zahl("Parameter", k++, "="));
        return eintrag;
    });
}
