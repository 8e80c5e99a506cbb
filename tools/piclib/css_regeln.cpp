/*
 * Parses CSS rules and selectors, matches them against a tree of nodes, and hands out the
 * declarations that apply together with their specificity. Comments are removed first, the text is
 * cut at its braces, and each selector is read by functions that call one another recursively
 * because :not() holds a selector list of its own. Selector syntax the parser does not handle
 * raises an exception, whereas a malformed declaration is passed over. Matching runs from the last
 * compound of a selector backwards, climbing the tree through parent indices.
 */
#include "tools/piclib/css_regeln.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace {

// The argument is set into the middle of a sentence, so it must be a noun phrase. Since this never
// returns, callers carry on after it as if their check had held.
[[noreturn]] void unlesbar(const std::string& was) {
    throw std::runtime_error("the drawing's CSS holds " + was + ", which the checks do not read");
}

bool leer(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// The result is a view into the same characters, so the text behind it must live on.
std::string_view getrimmt(std::string_view s) {
    while (!s.empty() && leer(s.front())) s.remove_prefix(1);
    while (!s.empty() && leer(s.back())) s.remove_suffix(1);
    return s;
}

std::string klein(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

void als_utf8(unsigned long c, std::string& aus) {
    // CSS reads a null, a surrogate or a code point beyond Unicode as the replacement character.
    if (c == 0 || (c >= 0xd800 && c <= 0xdfff) || c > 0x10ffff)
        c = 0xfffd;
    // The code point's bits are spread over one to four bytes. For 0xe9 the first byte is 0xc0 | 3
    // = 0xc3 and the second 0x80 | 0x29 = 0xa9.
    if (c < 0x80) {
        aus += char(c);
    } else if (c < 0x800) {
        aus += char(0xc0 | (c >> 6));
        aus += char(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
        aus += char(0xe0 | (c >> 12));
        aus += char(0x80 | ((c >> 6) & 0x3f));
        aus += char(0x80 | (c & 0x3f));
    } else {
        aus += char(0xf0 | (c >> 18));
        aus += char(0x80 | ((c >> 12) & 0x3f));
        aus += char(0x80 | ((c >> 6) & 0x3f));
        aus += char(0x80 | (c & 0x3f));
    }
}

bool namenszeichen(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    // Bytes from 0x80 up belong to multi-byte UTF-8 characters; counting them all as name
    // characters keeps such names whole without decoding them.
    return std::isalnum(u) || c == '_' || c == '-' || u >= 0x80;
}

// The text from the backslash at s[i] on as one character; i ends past the escape.
void escape(std::string_view s, std::size_t& i, std::string& aus) {
    ++i;
    if (i >= s.size() || s[i] == '\n')
        unlesbar("a backslash that escapes nothing");
    if (!std::isxdigit(static_cast<unsigned char>(s[i]))) {
        // Of a multi-byte character only the first byte is taken here; name_ab picks up the rest
        // as ordinary name characters.
        aus += s[i++];
        return;
    }
    unsigned long c = 0;
    // Six digits at most keep the value within 0xffffff, so it cannot overflow, and als_utf8 deals
    // with what lies beyond Unicode.
    for (int n = 0; n < 6 && i < s.size() && std::isxdigit(static_cast<unsigned char>(s[i])); ++n, ++i)
        c = c * 16 + std::stoul(std::string(1, s[i]), nullptr, 16);
    // One whitespace after the digits belongs to the escape and ends it: "\31 23" is the name 123.
    if (i < s.size() && leer(s[i]))
        ++i;
    als_utf8(c, aus);
}

// An identifier from s[i] on, escapes resolved; empty where none begins there.
std::string name_ab(std::string_view s, std::size_t& i) {
    std::string aus;
    while (i < s.size()) {
        if (s[i] == '\\')
            escape(s, i, aus);
        else if (namenszeichen(s[i]))
            aus += s[i++];
        else
            break;
    }
    return aus;
}

// Where an identifier may not begin: with a digit, or a hyphen and a digit.
bool beginnt_recht(std::string_view geschrieben) {
    // Expects the name as written, not as resolved, because an escaped digit may come first: "\31
    // 23" passes though it resolves to 123, while "1a" and "-1a" do not.
    const auto ziffer = [](char c) { return c >= '0' && c <= '9'; };
    return !geschrieben.empty() && !ziffer(geschrieben[0]) &&
           !(geschrieben[0] == '-' && geschrieben.size() > 1 && ziffer(geschrieben[1]));
}

std::string ohne_kommentare(std::string_view css) {
    std::string aus;
    for (std::size_t i = 0; i < css.size();) {
        if (css.compare(i, 2, "/*") == 0) {
            const std::size_t e = css.find("*/", i + 2);
            // A comment that is never closed runs to the end of the text. The space put in its
            // place keeps the words on either side from growing together.
            i = e == std::string_view::npos ? css.size() : e + 2;
            aus += ' ';
        } else {
            aus += css[i++];
        }
    }
    return aus;
}

// Splits at `trenner` outside parentheses, brackets and quotes.
std::vector<std::string_view> geteilt(std::string_view s, char trenner) {
    // The parts are views into s and must not outlive it. There is one part more than there are
    // separators, empty ones included: "a,:not(b,c)" split at the comma gives "a" and ":not(b,c)".
    std::vector<std::string_view> teile;
    int tiefe = 0;
    char zitat = 0;
    std::size_t anfang = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '\\') {
            // The escaped character is skipped, so it neither ends a quote nor splits.
            ++i;
        } else if (zitat) {
            if (c == zitat)
                zitat = 0;
        } else if (c == '"' || c == '\'') {
            zitat = c;
        } else if (c == '(' || c == '[') {
            ++tiefe;
        } else if (c == ')' || c == ']') {
            --tiefe;
        } else if (c == trenner && tiefe == 0) {
            teile.push_back(s.substr(anfang, i - anfang));
            anfang = i + 1;
        }
    }
    teile.push_back(s.substr(anfang));
    return teile;
}

// Declared ahead because verbund_ab needs it for :not(), while its own work comes back to
// verbund_ab through komplex_von.
std::vector<WaehlerKomplex> liste_von(std::string_view text);

// Reads one compound, such as text.a[b], and leaves i at the first character that is not part of
// it.
WaehlerVerbund verbund_ab(std::string_view s, std::size_t& i) {
    WaehlerVerbund v;
    const std::size_t anfang = i;
    if (i < s.size() && s[i] == '*') {
        // A star leaves typ empty, which matches any node name and adds nothing to the
        // specificity.
        ++i;
    } else if (i < s.size() && (namenszeichen(s[i]) || s[i] == '\\')) {
        v.typ = name_ab(s, i);
    }
    if (i < s.size() && s[i] == '|')
        unlesbar("a namespace in the selector \"" + std::string(s) + "\"");
    while (i < s.size()) {
        const char c = s[i];
        if (c == '#' || c == '.') {
            const std::size_t name_anfang = ++i;
            std::string name = name_ab(s, i);
            if (name.empty() || !beginnt_recht(s.substr(name_anfang, i - name_anfang)))
                unlesbar("the selector \"" + std::string(s) + "\", whose " + (c == '#' ? "id" : "class") +
                         " is no CSS identifier");
            (c == '#' ? v.ids : v.klassen).push_back(std::move(name));
        } else if (c == '[') {
            const std::size_t e = s.find(']', i);
            std::size_t k = i + 1;
            while (k < s.size() && leer(s[k])) ++k;
            std::string name = name_ab(s, k);
            while (k < s.size() && leer(s[k])) ++k;
            // Stays unset for [a], which asks only that the attribute exists; [a=""] sets it to an
            // empty string, which must then be matched.
            std::optional<std::string> wert;
            if (k < s.size() && s[k] == '=') {
                ++k;
                while (k < s.size() && leer(s[k])) ++k;
                if (k < s.size() && (s[k] == '"' || s[k] == '\'')) {
                    const char zitat = s[k++];
                    wert.emplace();
                    while (k < s.size() && s[k] != zitat)
                        if (s[k] == '\\')
                            escape(s, k, *wert);
                        else
                            *wert += s[k++];
                    ++k;
                } else {
                    wert = name_ab(s, k);
                }
                while (k < s.size() && leer(s[k])) ++k;
            }
            // The reading must stop exactly at the first closing bracket. Operators such as ~=
            // leave k short of it, and a bracket inside a quoted value leaves k beyond it; both
            // are refused.
            if (e == std::string_view::npos || name.empty() || k != e)
                unlesbar("the attribute selector in \"" + std::string(s) + "\"");
            v.attribute.emplace_back(std::move(name), std::move(wert));
            i = e + 1;
        } else if (c == ':') {
            if (s.compare(i, 5, ":not(") != 0 && klein(std::string(s.substr(i, 5))) != ":not(")
                unlesbar("the pseudo-class or pseudo-element in \"" + std::string(s) + "\"");
            // Starts at 1 for the parenthesis already within the five characters skipped.
            int tiefe = 1;
            std::size_t k = i + 5;
            for (; k < s.size() && tiefe > 0; ++k) {
                if (s[k] == '\\')
                    ++k;
                else if (s[k] == '(')
                    ++tiefe;
                else if (s[k] == ')')
                    --tiefe;
            }
            if (tiefe > 0)
                unlesbar("a :not( that does not close");
            // k stands one past the closing parenthesis. For ":not(.a)" at i = 0 it is 8, so two
            // characters from position 5 on are read: ".a".
            v.nicht.push_back(liste_von(s.substr(i + 5, k - 1 - (i + 5))));
            i = k;
        } else {
            break;
        }
    }
    // Refusing a compound that consumed nothing also guarantees that the loop in komplex_von moves
    // forward on each pass.
    if (i == anfang)
        unlesbar("the selector \"" + std::string(s) + "\"");
    return v;
}

WaehlerKomplex komplex_von(std::string_view text) {
    const std::string_view s = getrimmt(text);
    if (s.empty())
        unlesbar("an empty selector");
    WaehlerKomplex w;
    std::size_t i = 0;
    w.verbunde.push_back(verbund_ab(s, i));
    while (i < s.size()) {
        // Whitespace alone means descendant, but a sign after it takes over, so "a > b" yields one
        // combinator and not three.
        char kombinator = ' ';
        while (i < s.size() && leer(s[i])) ++i;
        if (i < s.size() && (s[i] == '>' || s[i] == '+' || s[i] == '~')) {
            kombinator = s[i++];
            while (i < s.size() && leer(s[i])) ++i;
        }
        if (kombinator != ' ' && kombinator != '>')
            unlesbar(std::string("the combinator ") + kombinator + " in \"" + std::string(s) + "\"");
        // The text was trimmed, so its end is reached here only after a combinator with nothing
        // behind it.
        if (i >= s.size())
            unlesbar("the selector \"" + std::string(s) + "\"");
        // kombinatoren[n] stands between verbunde[n] and verbunde[n + 1], so there is always one
        // fewer; passt depends on this.
        w.kombinatoren.push_back(kombinator);
        w.verbunde.push_back(verbund_ab(s, i));
    }
    return w;
}

std::vector<WaehlerKomplex> liste_von(std::string_view text) {
    std::vector<WaehlerKomplex> liste;
    // An empty part, as after the comma in "a,", is refused by komplex_von, so every entry has at
    // least one compound.
    for (const std::string_view teil : geteilt(text, ',')) liste.push_back(komplex_von(teil));
    return liste;
}

Spezifitaet summe(Spezifitaet a, const Spezifitaet& b) {
    a.ids += b.ids;
    a.klassen += b.klassen;
    a.typen += b.typen;
    return a;
}

Spezifitaet spezifitaet(const WaehlerKomplex& w);

Spezifitaet spezifitaet(const std::vector<WaehlerKomplex>& liste) {
    Spezifitaet hoechste;
    for (const WaehlerKomplex& w : liste) hoechste = std::max(hoechste, spezifitaet(w));
    return hoechste;
}

Spezifitaet spezifitaet(const WaehlerVerbund& v) {
    // Attributes count like classes. For text.a[b]:not(#c) this starts with 0 ids, 2 classes and 1
    // type, and the argument of :not() then adds 1 id.
    Spezifitaet s{int(v.ids.size()), int(v.klassen.size() + v.attribute.size()), v.typ.empty() ? 0 : 1};
    // :not() counts as its most specific argument.
    for (const auto& liste : v.nicht) s = summe(s, spezifitaet(liste));
    return s;
}

Spezifitaet spezifitaet(const WaehlerKomplex& w) {
    Spezifitaet s;
    for (const WaehlerVerbund& v : w.verbunde) s = summe(s, spezifitaet(v));
    return s;
}

bool passt(const WaehlerKomplex& w, std::size_t teil, const std::vector<StilKnoten>& baum, int knoten);

bool passt(const std::vector<WaehlerKomplex>& liste, const std::vector<StilKnoten>& baum, int knoten) {
    return std::any_of(liste.begin(), liste.end(), [&](const WaehlerKomplex& w) {
        // Begins with the last compound, the one that describes the node itself; those before it
        // describe its ancestors.
        return passt(w, w.verbunde.size() - 1, baum, knoten);
    });
}

bool enthaelt(const std::vector<std::string>& menge, const std::string& wert) {
    return std::find(menge.begin(), menge.end(), wert) != menge.end();
}

bool passt(const WaehlerVerbund& v, const std::vector<StilKnoten>& baum, int knoten) {
    const StilKnoten& k = baum[std::size_t(knoten)];
    if (!v.typ.empty() && v.typ != k.name)
        return false;
    // A node has a single id, so a compound naming two different ones matches nothing.
    for (const std::string& id : v.ids)
        if (id != k.id)
            return false;
    for (const std::string& klasse : v.klassen)
        if (!enthaelt(k.klassen, klasse))
            return false;
    for (const auto& [name, wert] : v.attribute) {
        const auto a = std::find_if(k.attribute.begin(), k.attribute.end(),
                                    [&](const auto& paar) { return paar.first == name; });
        if (a == k.attribute.end() || (wert && *wert != a->second))
            return false;
    }
    // Each :not() must fail on its own. Its arguments are matched against the whole tree, so they
    // may speak of ancestors too.
    return std::none_of(v.nicht.begin(), v.nicht.end(),
                        [&](const auto& liste) { return passt(liste, baum, knoten); });
}

bool passt(const WaehlerKomplex& w, std::size_t teil, const std::vector<StilKnoten>& baum, int knoten) {
    if (!passt(w.verbunde[teil], baum, knoten))
        return false;
    if (teil == 0)
        return true;
    // A negative parent index marks the top of the tree and ends the climb.
    int oben = baum[std::size_t(knoten)].eltern;
    if (w.kombinatoren[teil - 1] == '>')
        return oben >= 0 && passt(w, teil - 1, baum, oben);
    // Every ancestor is tried, not just the nearest fit: for "a > b c" the closest b may have
    // another parent while one further up sits directly in an a.
    for (; oben >= 0; oben = baum[std::size_t(oben)].eltern)
        if (passt(w, teil - 1, baum, oben))
            return true;
    return false;
}

}  // namespace

std::vector<Deklaration> lies_deklarationen(std::string_view block) {
    std::vector<Deklaration> liste;
    const std::string ohne = ohne_kommentare(block);
    for (const std::string_view teil : geteilt(ohne, ';')) {
        // The first colon separates name and value, so later ones stay in the value. Parts without
        // any, such as the empty one after a final semicolon, are passed over.
        const std::size_t doppelpunkt = teil.find(':');
        if (doppelpunkt == std::string_view::npos)
            continue;
        const std::string_view name = getrimmt(teil.substr(0, doppelpunkt));
        std::size_t i = 0;
        Deklaration d;
        d.eigenschaft = klein(name_ab(name, i));
        // The name must be one identifier to its end; "a b: c" is dropped without an exception.
        if (i != name.size() || d.eigenschaft.empty())
            continue;
        std::string_view wert = getrimmt(teil.substr(doppelpunkt + 1));
        // Looks from the last exclamation mark, with space allowed after it: "red ! important"
        // gives the value "red" and sets wichtig. If other text follows the mark, the value is
        // kept whole.
        if (const std::size_t ausruf = wert.rfind('!'); ausruf != std::string_view::npos) {
            std::string nach = klein(std::string(getrimmt(wert.substr(ausruf + 1))));
            std::size_t k = 0;
            if (klein(name_ab(nach, k)) == "important" && k == nach.size()) {
                d.wichtig = true;
                wert = getrimmt(wert.substr(0, ausruf));
            }
        }
        d.wert = std::string(wert);
        liste.push_back(std::move(d));
    }
    return liste;
}

Stilblatt::Stilblatt(std::string_view css) {
    const std::string text = ohne_kommentare(css);
    for (std::size_t i = 0; i < text.size();) {
        if (leer(text[i])) {
            ++i;
            continue;
        }
        // The markers of an HTML comment around a sheet are no part of its rules.
        if (text.compare(i, 4, "<!--") == 0 || text.compare(i, 3, "-->") == 0) {
            i += text[i] == '<' ? 4 : 3;
            continue;
        }
        if (text[i] == '@') {
            std::size_t k = i + 1;
            unlesbar("the at-rule @" + name_ab(text, k));
        }
        const std::size_t auf = text.find('{', i);
        if (auf == std::string::npos)
            unlesbar("a selector without its block");
        std::size_t zu = text.find('}', auf);
        if (zu == std::string::npos)
            zu = text.size();  // CSS closes what the sheet's end leaves open
        // A second opening brace before the closing one means nesting or a forgotten brace, and
        // reading on would assign declarations to the wrong selector.
        if (text.find('{', auf + 1) < zu)
            unlesbar("a block inside a block");
        regeln_.push_back({liste_von(std::string_view(text).substr(i, auf - i)),
                           lies_deklarationen(std::string_view(text).substr(auf + 1, zu - auf - 1))});
        i = zu + 1;
    }
}

// Appends to aus without clearing it, in the order of rules and declarations, so several sheets
// can be collected one after another. The offset keeps their numbering apart: with erste_regel 3,
// this sheet's second rule is reported as 4.
void Stilblatt::treffer(const std::vector<StilKnoten>& baum, int knoten, int erste_regel,
                        std::vector<StilTreffer>& aus) const {
    for (std::size_t r = 0; r < regeln_.size(); ++r) {
        bool getroffen = false;
        Spezifitaet hoechste;
        for (const WaehlerKomplex& w : regeln_[r].waehler)
            if (passt(w, w.verbunde.size() - 1, baum, knoten)) {
                getroffen = true;
                // Only the selectors that match this node count, not the highest of the whole
                // list: a node hit by "a" in "a, #b" gets the weight of "a".
                hoechste = std::max(hoechste, spezifitaet(w));
            }
        if (getroffen)
            for (const Deklaration& d : regeln_[r].deklarationen)
                aus.push_back({d, hoechste, erste_regel + int(r)});
    }
}

// Looks at all rules, whether or not they match a node, and gives 0 for a sheet without rules.
int Stilblatt::meiste_ids() const {
    int meiste = 0;
    for (const Regel& r : regeln_) meiste = std::max(meiste, spezifitaet(r.waehler).ids);
    return meiste;
}

// For a list the highest of its selectors is returned; a selector that cannot be read throws as it
// does in a sheet.
Spezifitaet spezifitaet_von(std::string_view waehler) {
    return spezifitaet(liste_von(ohne_kommentare(waehler)));
}
