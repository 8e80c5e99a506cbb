#include "tools/komplettliste/seite_schreiben.h"

#include <QCryptographicHash>
#include <QHash>
#include <QRegularExpression>

#include "entpacken_js.h"
#include "tools/komplettliste/bildvorrat.h"

namespace {

const char* const stil = R"(
body { font-family: "Liberation Sans", Arial, sans-serif; margin: 0 auto; max-width: 68em; padding: 0 1.2em 3em;
       color: #111; background: #fff; line-height: 1.35; }
h1 { font-size: 1.7em; margin: .8em 0 .2em; }
h2 { font-size: 1.4em; margin: 1.6em 0 .4em; padding-bottom: .15em; border-bottom: 2px solid #456; }
h3 { font-size: 1.1em; margin: .7em 0 0; flex: 0 0 100%; }
h4 { font-size: 1em; font-weight: normal; margin: 0 0 .2em; color: #234; }
a { color: #1a4d80; }
nav ol { padding-left: 1.6em; }
/* Each title holds its number inside its own column: a right column's stood in the gap, on the
   left column's text. */
nav.titel ol { columns: 22em; column-gap: 2em; margin: .4em 0 1em; padding-left: 0; }
nav.titel li { break-inside: avoid; margin-left: 2.5em; }
.optionen { display: flex; flex-wrap: wrap; gap: .7em 1em; align-items: flex-start; }
.anfang { display: contents; }
.option { border: 1px solid #bbc; border-radius: 4px; padding: .45em .7em .5em; max-width: 100%;
          box-sizing: border-box; break-inside: avoid; page-break-inside: avoid; }
.option svg { display: block; max-width: 100%; height: auto; margin: .25em 0 .1em; }
.formeltext { font-size: .8em; color: #555; margin: 0 0 .35em; max-width: 391px; overflow-wrap: anywhere; }
.option ul { list-style: none; margin: 0; padding: 0; font-size: .92em; }
.option li.ergebnis { font-weight: bold; }
.option li.hinweis { font-style: italic; }
.kein-bild { display: inline-block; border: 1px dashed #a00; color: #a00; padding: .3em .6em; margin: .25em 0; }
.nach-oben { font-size: .85em; }
@page { size: A4; margin: 14mm 12mm 16mm; }
@media print {
  body { max-width: none; padding: 0; font-size: 10pt; }
  a { color: inherit; text-decoration: none; }
  nav.titel, .nach-oben, .formeltext { display: none; }
  section.fach { break-before: page; }
  /* Cards flow as inline blocks, which no browser splits; the title and its first card form one
     block that none splits either, as not every browser keeps a heading with what follows. */
  .optionen { display: block; }
  .anfang { display: block; break-inside: avoid; page-break-inside: avoid; }
  .option { display: inline-block; vertical-align: top; margin: .7em 1em 0 0; border-color: #999; }
}
)";

// What stands below the first screen comes packed, as a comment in each subject's section (see
// als_nachtrag), so that a browser paints the first screen before it builds the rest: WebKit paints
// nothing before it has parsed the whole file, and packed the markup is a twelfth of its size.
// This script unpacks it a section at a time, builds it and puts it in place a few titles at a time,
// each step short enough to leave the page responsive, and marks the page with data-vollstaendig
// once all is there. A print, a link into the page and the address's own anchor get the whole list
// first. A browser without the CSS `d` property (WebKit) draws a glyph's path without an outline:
// there each path takes its class's outline from the glyph rules as its own attribute before it is
// shown, which costs such a browser a parsed copy per glyph; the others keep one per outline. The
// script stands in a CDATA section, which an XML reader of the page takes as text and the browser's
// script as two line comments.
const char* const nachtrag_anfang = R"js(<script>//<![CDATA[
(() => {
  // Nothing here before the first paint that can wait until after it: the outlines and the parts
  // are read at the first step.
  const ohne_d = !CSS.supports('d', 'path("M0 0")');
  let umrisse;
  const umreisse = (wurzel) => {
    if (!ohne_d) return;
    if (!umrisse) {
      umrisse = new Map();
      for (const [, klasse, umriss] of document.getElementById('glyphen').textContent.matchAll(/\.(z\d+)\{d:path\("([^"]*)"\)\}/g))
        umrisse.set(klasse, umriss);
    }
    for (const glyph of wurzel.querySelectorAll('svg.formelbild path[class]'))
      glyph.setAttribute('d', umrisse.get(glyph.getAttribute('class')));
  };
)js";
// Then the unpacking (fflate and entpacken.js, as the build puts them together), then the rest.
const char* const nachtrag_ende = R"js(
  // Each part a title or a subject's heading with its list of titles, with the comment it stands
  // in; a comment stands for all of its parts until the first of them is due.
  let teile;
  const zerlege = () => {
    teile = [];
    for (const fach of document.querySelectorAll('section.fach'))
      for (const knoten of fach.childNodes)
        if (knoten.nodeType === Node.COMMENT_NODE) teile.push([knoten]);
  };
  const bereich = document.createRange();
  const anker = decodeURIComponent(location.hash.slice(1));
  const anker_fehlt = anker !== '' ? !document.getElementById(anker) : false;
  let gesetzt = 0;
  const setze = (bis) => {
    if (!teile) zerlege();
    for (; teile.length > gesetzt; ++gesetzt) {
      if (performance.now() > bis) return false;
      if (teile[gesetzt].length === 1) {
        const [platz] = teile[gesetzt];
        teile.splice(gesetzt, 1, ...entpacke(platz.data).split(/(?=<article )/).map((text) => [platz, text]));
      }
      const [platz, text] = teile[gesetzt];
      const stueck = bereich.createContextualFragment(text);
      umreisse(stueck);
      platz.before(stueck);
      if (teile.length === gesetzt + 1 || teile[gesetzt + 1][0] !== platz) platz.remove();
    }
    if (!('vollstaendig' in document.documentElement.dataset)) {
      document.documentElement.dataset.vollstaendig = '';
      if (anker_fehlt) document.getElementById(anker)?.scrollIntoView();
    }
    return true;
  };
  addEventListener('beforeprint', () => setze(Infinity));
  document.addEventListener('click', (ereignis) => {
    if (ereignis.target.closest?.('a[href^="#"]')) setze(Infinity);
  });
  const weiter = () => setze(performance.now() + 30) || setTimeout(weiter);
  // The first screen paints before the first step.
  requestAnimationFrame(() => setTimeout(weiter));
})();
//]]></script>
)js";

QString html(const QString& text) {
    return text.toHtmlEscaped();
}

// An id made of a name: lower case ASCII letters and digits, umlauts spelt out, "-" between words.
QString namensanker(const QString& name) {
    QString text = name.toLower();
    text.replace(QStringLiteral("ä"), QStringLiteral("ae"))
        .replace(QStringLiteral("ö"), QStringLiteral("oe"))
        .replace(QStringLiteral("ü"), QStringLiteral("ue"))
        .replace(QStringLiteral("ß"), QStringLiteral("ss"));
    QString anker;
    for (QChar z : text) {
        if ((z >= 'a' && z <= 'z') || (z >= '0' && z <= '9'))
            anker += z;
        else if (!anker.isEmpty() && !anker.endsWith('-'))
            anker += '-';
    }
    while (anker.endsWith('-')) anker.chop(1);
    return anker;
}

// A title's anchor is its routine's name, which stays when titles are added or reordered. A few
// routines serve two titles; those titles add their own name.
QString titel_anker(const TitelEintrag& t, const QHash<QString, int>& titel_je_routine) {
    if (t.routine.isEmpty())
        return QStringLiteral("titel-") + namensanker(t.titel);
    if (titel_je_routine.value(t.routine) > 1)
        return t.routine + '-' + namensanker(t.titel);
    return t.routine;
}

QString zeile_html(const ZeileEintrag& z) {
    QString klasse;
    QString text = html(z.label);
    switch (z.rolle) {
        case ZeileEintrag::art::ergebnis:
            klasse = QStringLiteral(" class=\"ergebnis\"");
            text = QStringLiteral("<span class=\"vorsatz\">Ergebnis: </span>") + text;
            break;
        case ZeileEintrag::art::hinweis:
            klasse = QStringLiteral(" class=\"hinweis\"");
            break;
        case ZeileEintrag::art::festwert:
            text += QStringLiteral("<span class=\"wert\"> = ") + html(z.festwert) + QStringLiteral("</span>");
            break;
        case ZeileEintrag::art::eingabe:
            break;
    }
    return QStringLiteral("<li data-zeile=\"%1\"%2>").arg(z.zeile).arg(klasse) + text +
           QStringLiteral("</li>");
}

QString bild_html(const QString& schluessel, Bildvorrat& bilder) {
    if (schluessel.isEmpty())
        return QStringLiteral("<div class=\"kein-bild\">kein Formelbild</div>");
    const SvgBild* bild = bilder.bild(schluessel);
    if (!bild)
        return QStringLiteral("<div class=\"kein-bild\">Bild %1 fehlt</div>").arg(html(schluessel));
    // The name for a screen reader, and the same text beneath for the eye and the browser's search
    // (hidden from the screen reader, which has it already).
    return QStringLiteral(
               "<svg class=\"formelbild\" data-schluessel=\"%1\" width=\"%2\" height=\"%3\" "
               "viewBox=\"%4\" role=\"img\" aria-label=\"%5\">")
               .arg(html(schluessel))
               .arg(bild->breite_px, 0, 'f', 1)
               .arg(bild->hoehe_px, 0, 'f', 1)
               .arg(html(bild->viewbox), html(bild->name)) +
           bild->inhalt + QStringLiteral("</svg>\n<p class=\"formeltext\" aria-hidden=\"true\">") +
           html(bild->name) + QStringLiteral("</p>");
}

QString option_html(const OptionEintrag& o, const QString& anker, Bildvorrat& bilder) {
    QString text =
        QStringLiteral("<div class=\"option\" id=\"%1-%2\" data-option=\"%2\">").arg(anker).arg(o.nummer);
    if (o.nummer > 0)
        text += QStringLiteral("<h4>%1</h4>").arg(html(o.beschriftung));
    text += bild_html(o.schluessel, bilder);
    if (!o.zeilen.empty()) {
        text += QStringLiteral("<ul>");
        for (const ZeileEintrag& z : o.zeilen) text += zeile_html(z);
        text += QStringLiteral("</ul>");
    }
    return text + QStringLiteral("</div>\n");
}

// Markup that the browser is to build only after its first paint, packed as a comment for the
// page's script to unpack and take up: zlib's stream behind its unpacked size, as qCompress writes
// it, in Base64, which holds no "--". The pictures' own comments go, as they did when the markup
// stood in the comment as it is, so that the page builds the same tree.
QString als_nachtrag(QString markup) {
    static const QRegularExpression kommentar(QStringLiteral("<!--.*?-->"),
                                              QRegularExpression::DotMatchesEverythingOption);
    markup.remove(kommentar);
    const QByteArray gepackt = qCompress((QStringLiteral("\n") + markup).toUtf8(), 9).toBase64();
    return QStringLiteral("<!--") + QString::fromLatin1(gepackt) + QStringLiteral("-->\n");
}

// A subject's heading with the list of its titles.
QString fach_kopf_html(const FachEintrag& fach, const QString& fach_anker,
                       const QHash<QString, int>& titel_je_routine) {
    QString text =
        QStringLiteral("<h2 id=\"%1-name\">%2</h2>\n<nav class=\"titel\" aria-label=\"Titel %2\"><ol>\n")
            .arg(fach_anker, html(fach.name));
    for (const TitelEintrag& t : fach.titel)
        text += QStringLiteral("<li><a href=\"#%1\">%2</a></li>\n")
                    .arg(titel_anker(t, titel_je_routine), html(t.titel));
    return text + QStringLiteral("</ol></nav>\n");
}

QString titel_html(const TitelEintrag& t, const QString& fach_anker, const QString& fach_name,
                   const QHash<QString, int>& titel_je_routine, Bildvorrat& bilder) {
    const QString anker = titel_anker(t, titel_je_routine);
    QString text = QStringLiteral(
                       "<article class=\"formel\" id=\"%1\" aria-labelledby=\"%1-name\">\n<div "
                       "class=\"optionen\">\n<div class=\"anfang\">\n<h3 id=\"%1-name\">%2</h3>\n")
                       .arg(anker, html(t.titel));
    for (std::size_t i = 0; i < t.optionen.size(); ++i) {
        text += option_html(t.optionen[i], anker, bilder);
        if (i == 0)
            text += QStringLiteral("</div>\n");
    }
    return text + QStringLiteral(
                      "</div>\n<p class=\"nach-oben\"><a href=\"#%1\">%2</a> · "
                      "<a href=\"#inhalt\">Inhalt</a></p>\n</article>\n")
                      .arg(fach_anker, html(fach_name));
}

// The first subject's heading and title list fill the first screen and are built at once; its
// titles and every later subject follow as the section's comment.
QString fach_html(const FachEintrag& fach, bool erstes, const QHash<QString, int>& titel_je_routine,
                  Bildvorrat& bilder) {
    const QString fach_anker = namensanker(fach.name);
    // A section is a landmark by its name: a screen reader lists it by its heading.
    QString text =
        QStringLiteral("<section class=\"fach\" id=\"%1\" aria-labelledby=\"%1-name\">\n").arg(fach_anker);
    const QString kopf = fach_kopf_html(fach, fach_anker, titel_je_routine);
    QString nachtrag = erstes ? QString() : kopf;
    for (const TitelEintrag& t : fach.titel)
        nachtrag += titel_html(t, fach_anker, fach.name, titel_je_routine, bilder);
    return text + (erstes ? kopf : QString()) + als_nachtrag(nachtrag) + QStringLiteral("</section>\n");
}

}  // namespace

QByteArray schreibe_seite(const std::vector<FachEintrag>& faecher, Bildvorrat& bilder,
                          const QString& version) {
    int anzahl = 0;
    QHash<QString, int> titel_je_routine;
    QString inhalt = QStringLiteral("<nav id=\"inhalt\" aria-label=\"Inhalt\">\n<h2>Inhalt</h2>\n<ol>\n");
    for (const FachEintrag& fach : faecher) {
        anzahl += static_cast<int>(fach.titel.size());
        for (const TitelEintrag& t : fach.titel) ++titel_je_routine[t.routine];
        inhalt += QStringLiteral("<li><a href=\"#%1\">%2</a> (%3 Formeln)</li>\n")
                      .arg(namensanker(fach.name), html(fach.name))
                      .arg(fach.titel.size());
    }
    inhalt += QStringLiteral("</ol>\n</nav>\n");
    QString rumpf;
    for (const FachEintrag& fach : faecher)
        rumpf += fach_html(fach, rumpf.isEmpty(), titel_je_routine, bilder);

    // The glyph outlines (some 80 kB of rules, 2 % of the page) stand ahead of the content, so that
    // every picture is whole from the first paint on. Joined, not formatted: a title may hold a "%"
    // and a digit.
    const QString kopf_und_koerper =
        QStringLiteral("<title>Numarel - alle Formeln</title>\n<style>") + QString::fromUtf8(stil) +
        QStringLiteral("</style>\n<style id=\"glyphen\">\n") + bilder.glyphenstil() +
        QStringLiteral(
            "\n</style>\n</head>\n<body>\n<header>\n<h1>Numarel - alle Formeln</h1>\n<p>Alle %1 Formeln der "
            "Fachgebiete, wie das Programm sie zeigt: zu jeder Formel ihre Optionen mit dem Formelbild "
            "und den Zeilen der Parametereingabe.</p>\n</header>\n")
            .arg(anzahl) +
        inhalt + QStringLiteral("<main>\n") + rumpf + QStringLiteral("</main>\n") +
        QString::fromUtf8(nachtrag_anfang) + QString::fromUtf8(entpacken_js) +
        QString::fromUtf8(nachtrag_ende) + QStringLiteral("</body>\n</html>\n");
    const QByteArray stand =
        QCryptographicHash::hash(kopf_und_koerper.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    const QString anfang = QStringLiteral(
                               "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\"/>\n"
                               "<meta name=\"generator\" content=\"Numarel %1, Stand %2\"/>\n"
                               "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"/>\n")
                               .arg(html(version), QString::fromLatin1(stand));
    return (anfang + kopf_und_koerper).toUtf8();
}
