// The tags of a drawing as an XML parser reads them, so that quotes, prefixes, entities, character
// references and whitespace mean to the checks what they mean to the renderer.
// Before Qt's headers: librsvg's glib names a member "signals", which Qt defines as a keyword.
#include "tools/piclib/zeichnung_lesen.h"

#include <QByteArray>
#include <QXmlStreamReader>

#include <stdexcept>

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

}  // namespace

std::vector<Tag> tags(const std::string& svg) {
    const QByteArray daten = QByteArray::fromRawData(svg.data(), qsizetype(svg.size()));
    QXmlStreamReader leser(daten);
    const Versatz versatz(svg);
    std::vector<Tag> liste;
    std::vector<std::size_t> offen;  // the open elements' opening tags, by index
    qint64 letzter_anfang = -1;      // the parser's offset after the last opening tag
    while (!leser.atEnd()) {
        switch (leser.readNext()) {
        case QXmlStreamReader::DTD:
            if (!leser.entityDeclarations().isEmpty() || leser.text().contains(u"ENTITY"))
                nicht_schlicht("its DOCTYPE declares entities");
            break;
        case QXmlStreamReader::EntityReference:
            nicht_schlicht("it refers to the entity &" + text(leser.name()) + "; that it does not declare");
        case QXmlStreamReader::ProcessingInstruction:
            nicht_schlicht("it holds the processing instruction <?" + text(leser.processingInstructionTarget()) +
                           "?>");
        case QXmlStreamReader::StartElement: {
            pruefe_element(leser);
            Tag t;
            t.ende = versatz.byte(leser.characterOffset());
            t.anfang = svg.rfind('<', t.ende - 1);
            t.name_ende = t.anfang + 1 + leser.qualifiedName().toUtf8().size();
            t.name = text(leser.name());
            lies_attribute(leser, t);
            letzter_anfang = leser.characterOffset();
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
        nicht_schlicht("its XML is not well-formed (line " + std::to_string(leser.lineNumber()) + ", column " +
                       std::to_string(leser.columnNumber()) + ": " + leser.errorString().toStdString() + ")");
    return liste;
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
