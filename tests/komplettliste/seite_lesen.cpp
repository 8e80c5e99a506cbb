/*
 * Turns the bytes of a page into a GeleseneSeite in one forward pass of an XML stream reader.
 * lies_seite first lets mit_nachtraegen put the packed markup in place and reads the result, or
 * the raw bytes when that comes back empty. Subjects, titles and options are appended at their
 * start tags, so what follows is filed under the last entry of each list and depends on page
 * order. lies_zeile moves the same reader on to the end of its row.
 */
#include "tests/komplettliste/seite_lesen.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

bool hat_klasse(const QXmlStreamReader& r, const QString& klasse) {
    // Compares whole names of the space-separated list, so a class "wertlos" does not count as
    // "wert".
    return r.attributes().value(QStringLiteral("class")).toString().split(' ').contains(klasse);
}

// An absent attribute reads as an empty string, just like an empty one; where the difference
// matters, hasAttribute is asked first.
QString attribut(const QXmlStreamReader& r, const char* name) {
    return r.attributes().value(QString::fromLatin1(name)).toString();
}

// A row: its label, a "Ergebnis: " before the result's label, the constant of a fixed row after it.
GeleseneZeile lies_zeile(QXmlStreamReader& r) {
    GeleseneZeile z{attribut(r, "data-zeile").toInt(), attribut(r, "class"), {}, {}};
    // Where the next characters go: the wert field inside a span of that class, nowhere inside
    // another span, the label otherwise.
    QString* ziel = &z.text;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QStringLiteral("span"))
            ziel = hat_klasse(r, QStringLiteral("wert")) ? &z.wert : nullptr;
        else if (r.isEndElement() && r.name() == QStringLiteral("span"))
            ziel = &z.text;
        else if (r.isEndElement() && r.name() == QStringLiteral("li"))
            break;
        else if (r.isCharacters() && ziel)
            *ziel += r.text();
    }
    // Drops the three characters of the separator, so " = 9,81" is kept as "9,81".
    if (z.wert.startsWith(QStringLiteral(" = ")))
        z.wert.remove(0, 3);
    return z;
}

// The page as its script builds it: a comment in a subject's section is packed markup (zlib's
// stream behind its size, in Base64) that the script unpacks and puts in its place. Empty where the
// page is no well-formed markup, a comment is not found where the reader says it ends or does not
// unpack; the page itself is then read, and refused.
QString mit_nachtraegen(const QByteArray& inhalt) {
    const QString text = QString::fromUtf8(inhalt);
    // Reading the decoded string instead of the bytes lets the reader's character offsets serve as
    // positions in text.
    QXmlStreamReader r(text);
    std::vector<bool> in_fach;  // for each open element, whether it is a subject's section
    QString gebaut;
    qsizetype bis = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            // Only the innermost open element decides, so a comment deeper inside the section is
            // left as it stands.
            in_fach.push_back(r.name() == QStringLiteral("section") && hat_klasse(r, QStringLiteral("fach")));
        } else if (r.isEndElement()) {
            in_fach.pop_back();
        } else if (r.isComment() && !in_fach.empty() && in_fach.back()) {
            const qsizetype ende = r.characterOffset();
            // The 7 is "<!--" plus "-->": a comment with 10 characters of text that ends at offset
            // 117 begins at 100.
            const qsizetype anfang = ende - r.text().size() - 7;
            if (anfang < bis || QStringView(text).mid(anfang, 4) != QStringLiteral("<!--"))
                return {};
            // Without the abort option, characters foreign to Base64 would be skipped and a
            // damaged comment might still decode.
            const QByteArray::FromBase64Result gepackt =
                QByteArray::fromBase64Encoding(r.text().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
            // qUncompress gives an empty array for data it cannot unpack, so one test covers both
            // failures.
            const QByteArray markup = gepackt ? qUncompress(*gepackt) : QByteArray();
            if (markup.isEmpty())
                return {};
            // Copies the page between the previous comment and this one; bis then moves behind the
            // comment, which drops its packed text.
            gebaut += QStringView(text).mid(bis, anfang - bis);
            gebaut += QString::fromUtf8(markup);
            bis = ende;
        }
    }
    if (r.hasError())
        return {};
    return gebaut + text.mid(bis);
}

}  // namespace

GeleseneSeite lies_seite(const QByteArray& inhalt) {
    GeleseneSeite s;
    const QString gebaut = mit_nachtraegen(inhalt);
    s.gebaut_bytes = gebaut.toUtf8().size();
    QXmlStreamReader r;
    if (gebaut.isEmpty())
        r.addData(inhalt);
    else
        r.addData(gebaut);
    enum class Teil { davor, kopf, koerper } teil = Teil::davor;
    int bildtiefe = 0;  // > 0 inside a picture
    static const QRegularExpression glyphregel(
        QStringLiteral("\\.([A-Za-z0-9_-]+)\\s*\\{\\s*d\\s*:\\s*path\\("));
    while (!r.atEnd()) {
        r.readNext();
        // Ends are counted before the filter below discards them: svg, g, path go 1, 2, 3 and back
        // to 0.
        if (r.isEndElement() && bildtiefe > 0)
            --bildtiefe;
        if (!r.isStartElement())
            continue;
        const QString name = r.name().toString();
        if (bildtiefe > 0) {
            // The svg itself is not counted among the elements, because its own start sets the
            // depth only further down.
            ++bildtiefe;
            ++s.elemente_in_bildern;
            if (name == QStringLiteral("path") && r.attributes().hasAttribute(QStringLiteral("class")))
                s.glyphklassen << attribut(r, "class");
        }
        if (const QString id = attribut(r, "id"); !id.isEmpty())
            s.ids << id;
        // Tested before teil changes below, so head does not list itself, nor does body count as
        // its own first element.
        if (teil == Teil::kopf && name != QStringLiteral("body"))
            s.kopf << name;
        if (teil == Teil::koerper && s.erstes_im_koerper.isEmpty())
            s.erstes_im_koerper = name;
        if (name == QStringLiteral("head"))
            teil = Teil::kopf;
        else if (name == QStringLiteral("body"))
            teil = Teil::koerper;
        // Fetched now because readElementText and lies_zeile move the reader to an end tag, where
        // the attributes are gone.
        const QString href = attribut(r, "href");
        if (name == QStringLiteral("style")) {
            for (const QRegularExpressionMatch& regel : glyphregel.globalMatch(r.readElementText()))
                s.glyphregeln << regel.captured(1);
        } else if (name == QStringLiteral("nav")) {
            s.landmarken << attribut(r, "aria-label");
        } else if (name == QStringLiteral("html")) {
            s.sprache = attribut(r, "lang");
        } else if (name == QStringLiteral("meta")) {
            if (r.attributes().hasAttribute(QStringLiteral("charset")))
                s.zeichensatz = attribut(r, "charset");
            if (attribut(r, "name") == QStringLiteral("generator"))
                s.generator = attribut(r, "content");
        } else if (name == QStringLiteral("title")) {
            s.seitentitel = r.readElementText();
        } else if (name == QStringLiteral("section") && hat_klasse(r, QStringLiteral("fach"))) {
            s.faecher.push_back({attribut(r, "id"), attribut(r, "aria-labelledby"), {}, {}, {}});
        } else if (name == QStringLiteral("h2") && !s.faecher.empty() && s.faecher.back().name.isEmpty()) {
            // The id must be read before the text for the same reason. The empty name in the
            // condition keeps a later h2 from replacing the subject's heading.
            s.faecher.back().ueberschrift_id = attribut(r, "id");
            s.faecher.back().name = r.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (name == QStringLiteral("article") && !s.faecher.empty()) {
            s.faecher.back().titel.push_back({attribut(r, "id"), attribut(r, "aria-labelledby"), {}, {}, {}});
        } else if (name == QStringLiteral("h3") && !s.faecher.empty() && !s.faecher.back().titel.empty()) {
            s.faecher.back().titel.back().ueberschrift_id = attribut(r, "id");
            s.faecher.back().titel.back().titel = r.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (name == QStringLiteral("div") && hat_klasse(r, QStringLiteral("option")) &&
                   !s.faecher.empty() && !s.faecher.back().titel.empty()) {
            GeleseneOption o;
            o.id = attribut(r, "id");
            o.nummer = attribut(r, "data-option").toInt();
            s.faecher.back().titel.back().optionen.push_back(o);
        } else if (!s.faecher.empty() && !s.faecher.back().titel.empty() &&
                   !s.faecher.back().titel.back().optionen.empty()) {
            // Reached only once the current title has an option, so elements between its heading
            // and its first option are passed over.
            GeleseneOption& o = s.faecher.back().titel.back().optionen.back();
            if (name == QStringLiteral("h4")) {
                o.beschriftung = r.readElementText(QXmlStreamReader::IncludeChildElements);
            } else if (name == QStringLiteral("svg") && bildtiefe == 0) {
                o.bilder << attribut(r, "data-schluessel");
                o.namen << attribut(r, "aria-label");
                bildtiefe = 1;
            } else if (name == QStringLiteral("p") && hat_klasse(r, QStringLiteral("formeltext"))) {
                // Child elements are not allowed for here: one would raise a reader error, which
                // ends up in fehler.
                o.formeltexte << r.readElementText();
            } else if (name == QStringLiteral("div") && hat_klasse(r, QStringLiteral("kein-bild"))) {
                ++o.platzhalter;
            } else if (name == QStringLiteral("li")) {
                o.zeilen.push_back(lies_zeile(r));
            }
        }
        // Stored without the "#", so that a link compares directly with the entries of ids.
        if (href.startsWith('#'))
            s.interne_links << href.mid(1);
    }
    // The line number counts in the text that was read, which is the built markup if there was
    // any. What was gathered before the error stays in the result.
    if (r.hasError())
        s.fehler = QStringLiteral("line %1: %2").arg(r.lineNumber()).arg(r.errorString());
    return s;
}
