// The tags of a drawing as an XML parser reads them, so that quotes, prefixes, entities, character
// references and whitespace mean to the checks what they mean to the renderer.
// Before Qt's headers: librsvg's glib names a member "signals", which Qt defines as a keyword.
#include "tools/piclib/zeichnung_lesen.h"

#include <QByteArray>
#include <QXmlStreamReader>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <stdexcept>
#include <tuple>

#include "tools/piclib/css_regeln.h"

namespace {

const QString svg_namensraum = QStringLiteral("http://www.w3.org/2000/svg");
const QString xlink_namensraum = QStringLiteral("http://www.w3.org/1999/xlink");
const QString xml_namensraum = QStringLiteral("http://www.w3.org/XML/1998/namespace");

// The parser counts UTF-16 units; the checks cut and insert by bytes of the UTF-8 text.
class Versatz {
  public:
    explicit Versatz(const std::string& svg) {
        bool nur_ascii = true;
        for (const char c : svg)
            if (static_cast<unsigned char>(c) >= 0x80) {
                nur_ascii = false;
                break;
            }
        if (nur_ascii)
            return;
        for (std::size_t i = 0; i < svg.size();) {
            const unsigned char c = static_cast<unsigned char>(svg[i]);
            const std::size_t laenge = c < 0x80 ? 1 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4;
            // A character beyond the basic plane is two UTF-16 units.
            for (std::size_t k = 0; k < (laenge == 4 ? 2 : 1); ++k) bytes_.push_back(i);
            i += laenge;
        }
        bytes_.push_back(svg.size());
    }
    std::size_t byte(qint64 einheit) const {
        return bytes_.empty() ? std::size_t(einheit) : bytes_.at(std::size_t(einheit));
    }

  private:
    std::vector<std::size_t> bytes_;  // empty: ASCII, where both count alike
};

[[noreturn]] void nicht_schlicht(const std::string& was) {
    throw std::runtime_error("the drawing is not plain SVG: " + was);
}

std::string text(QStringView s) {
    return s.toString().toStdString();
}

void lies_attribute(const QXmlStreamReader& leser, Tag& t) {
    for (const QXmlStreamAttribute& a : leser.attributes()) {
        const QStringView raum = a.namespaceUri();
        std::string name = text(a.name());
        if (raum == xlink_namensraum)
            name = "xlink:" + name;
        else if (raum == xml_namensraum)
            name = "xml:" + name;
        else if (!raum.isEmpty())
            nicht_schlicht("<" + text(leser.qualifiedName()) + "> has the attribute " +
                           text(a.qualifiedName()) + " in the namespace " + text(raum) +
                           ", which the checks do not read");
        t.attribute.emplace_back(std::move(name), text(a.value()));
    }
}

void pruefe_element(const QXmlStreamReader& leser) {
    const std::string name = text(leser.qualifiedName());
    if (leser.namespaceUri() != svg_namensraum)
        nicht_schlicht("<" + name + "> is in the namespace \"" + text(leser.namespaceUri()) +
                       "\", not in SVG's");
    const QStringView lokal = leser.name();
    if (lokal == u"text" || lokal == u"tspan" || lokal == u"textPath")
        nicht_schlicht("<" + name + "> needs a host font (a drawing writes its text as labels)");
    if (lokal == u"image" || lokal == u"script" || lokal == u"foreignObject")
        nicht_schlicht("<" + name + "> is not allowed in a picture (a picture draws only its own shapes " +
                       "and MathJax's glyphs)");
}

struct Eigenschaft {
    const char* name;
    bool geerbt;
    const char* anfangswert;
};
// The properties the checks read, as attributes: what paints a shape, hides it, moves it or clips it.
constexpr Eigenschaft gelesene[] = {
    {"stroke", true, "none"},         {"fill", true, "#000"},
    {"visibility", true, "visible"},  {"stroke-dasharray", true, "none"},
    {"stroke-dashoffset", true, "0"}, {"stroke-width", true, "1"},
    {"stroke-opacity", true, "1"},    {"fill-opacity", true, "1"},
    {"stroke-linecap", true, "butt"}, {"stroke-linejoin", true, "miter"},
    {"color", true, "#000"},          {"opacity", false, "1"},
    {"transform", false, "none"},     {"display", false, "inline"},
    {"clip-path", false, "none"},     {"mask", false, "none"},
    {"filter", false, "none"},
};

const Eigenschaft* gelesen(const std::string& name) {
    for (const Eigenschaft& e : gelesene)
        if (name == e.name)
            return &e;
    return nullptr;
}

std::string klein(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A value as the checks compare it: CSS's keywords in any case, "inherit" and its kin resolved to
// what the element then takes (nothing: its parent's, for an inherited property).
std::optional<std::string> als_attribut(const Eigenschaft& e, const std::string& wert) {
    const std::string k = klein(wert);
    if (k == "inherit" || (k == "unset" && e.geerbt))
        return std::nullopt;
    if (k == "initial" || k == "unset")
        return std::string(e.anfangswert);
    if (k == "none" && std::string_view(e.name) == "transform")
        return std::nullopt;
    if (k == "none" || k == "hidden" || k == "visible" || k == "collapse")
        return k;
    return wert;
}

void setze(Tag& t, const std::string& name, const std::optional<std::string>& wert) {
    const auto stelle =
        std::find_if(t.attribute.begin(), t.attribute.end(), [&](const auto& a) { return a.first == name; });
    if (!wert) {
        if (stelle != t.attribute.end())
            t.attribute.erase(stelle);
    } else if (stelle != t.attribute.end()) {
        stelle->second = *wert;
    } else {
        t.attribute.emplace_back(name, *wert);
    }
}

std::string wert_von(const Tag& t, const std::string& name) {
    for (const auto& [n, w] : t.attribute)
        if (n == name)
            return w;
    return {};
}

std::vector<std::string> woerter(const std::string& text) {
    std::vector<std::string> aus;
    std::string wort;
    for (const char c : text + " ") {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f') {
            if (!wort.empty())
                aus.push_back(std::move(wort));
            wort.clear();
        } else {
            wort += c;
        }
    }
    return aus;
}

// Each element's properties after its presentation attributes, the style sheets and its style
// attribute, in CSS's order: a rule outweighs an attribute, the style attribute a rule, and a rule
// marked important the style attribute, rules among themselves by specificity and then by place.
void wende_stile_an(std::vector<Tag>& liste, const std::vector<int>& eltern) {
    std::vector<Stilblatt> blaetter;
    std::vector<int> erste_regel;
    int regeln = 0;
    bool stilattribut = false;
    for (const Tag& t : liste) {
        if (t.schliessend)
            continue;
        stilattribut = stilattribut || std::any_of(t.attribute.begin(), t.attribute.end(),
                                                   [](const auto& a) { return a.first == "style"; });
        if (t.name != "style")
            continue;
        if (const std::string typ = klein(wert_von(t, "type")); !typ.empty() && typ != "text/css")
            nicht_schlicht("its <style type=\"" + typ + "\"> is a sheet the checks do not read");
        blaetter.emplace_back(t.inhalt);
        erste_regel.push_back(regeln);
        regeln += blaetter.back().regeln();
    }
    if (blaetter.empty() && !stilattribut) {
        for (Tag& t : liste)
            for (auto& [name, wert] : t.attribute)
                if (const Eigenschaft* e = gelesen(name))
                    if (const auto w = als_attribut(*e, wert); w && *w != wert)
                        wert = *w;
        return;
    }
    std::vector<StilKnoten> baum;
    std::vector<int> knoten_von(liste.size(), -1);
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const Tag& t = liste[i];
        if (t.schliessend)
            continue;
        StilKnoten k;
        k.name = t.name;
        k.id = wert_von(t, "id");
        k.klassen = woerter(wert_von(t, "class"));
        k.attribute = t.attribute;
        k.eltern = eltern[i] < 0 ? -1 : knoten_von[std::size_t(eltern[i])];
        knoten_von[i] = int(baum.size());
        baum.push_back(std::move(k));
    }
    std::vector<StilTreffer> treffer;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        Tag& t = liste[i];
        if (t.schliessend)
            continue;
        treffer.clear();
        for (std::size_t b = 0; b < blaetter.size(); ++b)
            blaetter[b].treffer(baum, knoten_von[i], erste_regel[b], treffer);
        // The style attribute after every rule of its weight, as its place in the cascade.
        const Spezifitaet ueber_allen{1 << 20, 0, 0};
        for (Deklaration& d : lies_deklarationen(wert_von(t, "style"))) {
            if (d.wichtig)
                nicht_schlicht("<" + t.name + "> marks \"" + d.eigenschaft +
                               "\" important in its style attribute, which outweighs the checks' own rules");
            treffer.push_back({std::move(d), ueber_allen, regeln});
        }
        std::stable_sort(treffer.begin(), treffer.end(), [](const StilTreffer& a, const StilTreffer& b) {
            return std::tie(a.d.wichtig, a.s, a.reihenfolge) < std::tie(b.d.wichtig, b.s, b.reihenfolge);
        });
        std::map<std::string, std::string> gewonnen;
        for (const StilTreffer& g : treffer)
            if (gelesen(g.d.eigenschaft))
                gewonnen[g.d.eigenschaft] = g.d.wert;
        for (auto& [name, wert] : t.attribute)
            if (const Eigenschaft* e = gelesen(name); e && !gewonnen.count(name))
                if (const auto w = als_attribut(*e, wert); w && *w != wert)
                    wert = *w;
        for (const auto& [name, wert] : gewonnen) setze(t, name, als_attribut(*gelesen(name), wert));
    }
}

// The tags as the parser reads them, the styles applied.
std::vector<Tag> tags_geparst(const std::string& svg) {
    const QByteArray daten = QByteArray::fromRawData(svg.data(), qsizetype(svg.size()));
    QXmlStreamReader leser(daten);
    const Versatz versatz(svg);
    std::vector<Tag> liste;
    std::vector<std::size_t> offen;  // the open elements' opening tags, by index
    std::vector<int> eltern;         // per tag: its parent's opening tag, by index; -1 at the root
    qint64 letzter_anfang = -1;      // the parser's offset after the last opening tag
    while (!leser.atEnd()) {
        switch (leser.readNext()) {
            case QXmlStreamReader::DTD:
                if (!leser.entityDeclarations().isEmpty() || leser.text().contains(u"ENTITY"))
                    nicht_schlicht("its DOCTYPE declares entities");
                // A default an attribute list declares is an attribute a validating reader gives every
                // element of its name, unwritten at the element: the checks would read the element without it.
                if (leser.text().contains(u"<!ATTLIST"))
                    nicht_schlicht("its DOCTYPE declares attributes' defaults");
                break;
            case QXmlStreamReader::EntityReference:
                nicht_schlicht("it refers to the entity &" + text(leser.name()) +
                               "; that it does not declare");
            case QXmlStreamReader::ProcessingInstruction:
                nicht_schlicht("it holds the processing instruction <?" +
                               text(leser.processingInstructionTarget()) + "?>");
            case QXmlStreamReader::StartElement: {
                pruefe_element(leser);
                Tag t;
                t.ende = versatz.byte(leser.characterOffset());
                t.anfang = svg.rfind('<', t.ende - 1);
                t.name_ende = t.anfang + 1 + leser.qualifiedName().toUtf8().size();
                t.name = text(leser.name());
                lies_attribute(leser, t);
                letzter_anfang = leser.characterOffset();
                eltern.push_back(offen.empty() ? -1 : int(offen.back()));
                offen.push_back(liste.size());
                liste.push_back(std::move(t));
                break;
            }
            case QXmlStreamReader::EndElement: {
                const std::size_t auf = offen.back();
                offen.pop_back();
                // An empty-element tag is one tag, read as an opening and a closing one at the same place.
                if (leser.characterOffset() == letzter_anfang && auf + 1 == liste.size()) {
                    liste[auf].selbst = true;
                    letzter_anfang = -1;
                    break;
                }
                Tag t;
                t.ende = versatz.byte(leser.characterOffset());
                t.anfang = svg.rfind('<', t.ende - 1);
                t.name_ende = t.anfang + 2 + leser.qualifiedName().toUtf8().size();
                t.name = text(leser.name());
                t.schliessend = true;
                eltern.push_back(int(auf));
                liste.push_back(std::move(t));
                break;
            }
            case QXmlStreamReader::Characters:
                if (!offen.empty() && liste[offen.back()].name == "style")
                    liste[offen.back()].inhalt += text(leser.text());
                break;
            default:
                break;
        }
    }
    if (leser.hasError())
        nicht_schlicht("its XML is not well-formed (line " + std::to_string(leser.lineNumber()) +
                       ", column " + std::to_string(leser.columnNumber()) + ": " +
                       leser.errorString().toStdString() + ")");
    wende_stile_an(liste, eltern);
    return liste;
}

}  // namespace

std::vector<Tag> tags(const std::string& svg) {
    // Every rule reads the same drawing again: it is parsed once.
    thread_local std::string gelesen_aus;
    thread_local std::vector<Tag> gelesen;
    if (svg == gelesen_aus && !gelesen.empty())
        return gelesen;
    gelesen = tags_geparst(svg);
    gelesen_aus = svg;
    return gelesen;
}

std::size_t wurzel_ende(const std::string& svg) {
    const QByteArray daten = QByteArray::fromRawData(svg.data(), qsizetype(svg.size()));
    QXmlStreamReader leser(daten);
    while (!leser.atEnd())
        if (leser.readNext() == QXmlStreamReader::StartElement)
            return Versatz(svg).byte(leser.characterOffset());
    return 0;
}

std::string_view text_von(const std::string& svg, const Tag& t) {
    return std::string_view(svg).substr(t.anfang, t.ende - t.anfang);
}

bool hat_attribut(const std::string&, const Tag& t, std::string_view name) {
    for (const auto& [n, w] : t.attribute)
        if (n == name)
            return true;
    return false;
}

std::string attribut(const std::string&, const Tag& t, std::string_view name) {
    for (const auto& [n, w] : t.attribute)
        if (n == name)
            return w;
    return {};
}

int ueberwiegende_ids(const std::string& svg) {
    int meiste = 0;
    for (const Tag& t : tags(svg))
        if (!t.schliessend && t.name == "style")
            meiste = std::max(meiste, Stilblatt(t.inhalt).meiste_ids());
    return std::max(3, meiste + 1);
}
