#include "tools/komplettliste/seite_schreiben.h"

#include <QCryptographicHash>

#include "tools/komplettliste/bildvorrat.h"

namespace {

const char* const stil = R"(
body { font-family: "Liberation Sans", Arial, sans-serif; margin: 0 auto; max-width: 68em; padding: 0 1.2em 3em;
       color: #111; background: #fff; line-height: 1.35; }
h1 { font-size: 1.7em; margin: .8em 0 .2em; }
h2 { font-size: 1.4em; margin: 1.6em 0 .4em; padding-bottom: .15em; border-bottom: 2px solid #456; }
h3 { font-size: 1.1em; margin: 1.4em 0 .4em; }
h4 { font-size: 1em; font-weight: normal; margin: 0 0 .2em; color: #234; }
a { color: #1a4d80; }
nav ol { padding-left: 1.6em; }
nav.titel ol { columns: 22em; column-gap: 2em; margin: .4em 0 1em; }
nav.titel li { break-inside: avoid; }
.optionen { display: flex; flex-wrap: wrap; gap: .7em 1em; align-items: flex-start; }
.option { border: 1px solid #bbc; border-radius: 4px; padding: .45em .7em .5em; max-width: 100%;
          box-sizing: border-box; break-inside: avoid; page-break-inside: avoid; }
.option svg { display: block; max-width: 100%; height: auto; margin: .25em 0 .35em; }
.option ul { list-style: none; margin: 0; padding: 0; font-size: .92em; }
.option li.ergebnis { font-weight: bold; }
.option li.hinweis { font-style: italic; }
.kein-bild { display: inline-block; border: 1px dashed #a00; color: #a00; padding: .3em .6em; margin: .25em 0; }
.nach-oben { font-size: .85em; }
@page { size: A4; margin: 14mm 12mm 16mm; }
@media print {
  body { max-width: none; padding: 0; font-size: 10pt; }
  a { color: inherit; text-decoration: none; }
  nav.titel, .nach-oben { display: none; }
  section.fach { break-before: page; }
  h3 { break-after: avoid; page-break-after: avoid; }
  .option { border-color: #999; }
}
)";

QString html(const QString& text) {
    return text.toHtmlEscaped();
}

QString titel_id(int fach, int titel) {
    return QStringLiteral("titel-%1-%2").arg(fach).arg(titel);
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
    return QStringLiteral(
               "<svg class=\"formelbild\" data-schluessel=\"%1\" width=\"%2\" height=\"%3\" viewBox=\"0 0 %2 "
               "%3\" "
               "role=\"img\" aria-label=\"Formelbild\"><use href=\"#%4\" width=\"%2\" height=\"%3\"/></svg>")
        .arg(html(schluessel))
        .arg(bild->breite_px, 0, 'f', 1)
        .arg(bild->hoehe_px, 0, 'f', 1)
        .arg(bild->id);
}

QString option_html(const OptionEintrag& o, Bildvorrat& bilder) {
    QString text = QStringLiteral("<div class=\"option\" data-option=\"%1\">").arg(o.nummer);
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

QString fach_html(const FachEintrag& fach, int nummer, Bildvorrat& bilder) {
    QString text =
        QStringLiteral("<section class=\"fach\" id=\"fach-%1\">\n<h2>%2</h2>\n<nav class=\"titel\"><ol>\n")
            .arg(nummer)
            .arg(html(fach.name));
    for (std::size_t i = 0; i < fach.titel.size(); ++i)
        text += QStringLiteral("<li><a href=\"#%1\">%2</a></li>\n")
                    .arg(titel_id(nummer, static_cast<int>(i) + 1), html(fach.titel[i].titel));
    text += QStringLiteral("</ol></nav>\n");
    for (std::size_t i = 0; i < fach.titel.size(); ++i) {
        const TitelEintrag& t = fach.titel[i];
        text +=
            QStringLiteral("<article class=\"formel\" id=\"%1\">\n<h3>%2</h3>\n<div class=\"optionen\">\n")
                .arg(titel_id(nummer, static_cast<int>(i) + 1), html(t.titel));
        for (const OptionEintrag& o : t.optionen) text += option_html(o, bilder);
        text += QStringLiteral(
                    "</div>\n<p class=\"nach-oben\"><a href=\"#fach-%1\">%2</a> · "
                    "<a href=\"#inhalt\">Inhalt</a></p>\n</article>\n")
                    .arg(nummer)
                    .arg(html(fach.name));
    }
    return text + QStringLiteral("</section>\n");
}

}  // namespace

QByteArray schreibe_seite(const std::vector<FachEintrag>& faecher, Bildvorrat& bilder,
                          const QString& version) {
    int anzahl = 0;
    QString inhalt = QStringLiteral("<nav id=\"inhalt\">\n<h2>Inhalt</h2>\n<ol>\n");
    for (std::size_t i = 0; i < faecher.size(); ++i) {
        anzahl += static_cast<int>(faecher[i].titel.size());
        inhalt += QStringLiteral("<li><a href=\"#fach-%1\">%2</a> (%3 Formeln)</li>\n")
                      .arg(i + 1)
                      .arg(html(faecher[i].name))
                      .arg(faecher[i].titel.size());
    }
    inhalt += QStringLiteral("</ol>\n</nav>\n");
    QString rumpf;
    for (std::size_t i = 0; i < faecher.size(); ++i)
        rumpf += fach_html(faecher[i], static_cast<int>(i) + 1, bilder);

    // Joined, not formatted: a title may hold a "%" followed by a digit.
    const QString kopf_und_koerper =
        QStringLiteral("<title>Numarel - alle Formeln</title>\n<style>") + QString::fromUtf8(stil) +
        QStringLiteral(
            "</style>\n</head>\n<body>\n<svg width=\"0\" height=\"0\" style=\"position:absolute\" "
            "aria-hidden=\"true\"><defs>\n") +
        bilder.definitionen() +
        QStringLiteral(
            "\n</defs></svg>\n<header>\n<h1>Numarel - alle Formeln</h1>\n<p>Alle %1 Formeln der "
            "Fachgebiete, wie das Programm sie zeigt: zu jeder Formel ihre Optionen mit dem Formelbild "
            "und den Zeilen der Parametereingabe.</p>\n</header>\n")
            .arg(anzahl) +
        inhalt + QStringLiteral("<main>\n") + rumpf + QStringLiteral("</main>\n</body>\n</html>\n");
    const QByteArray stand =
        QCryptographicHash::hash(kopf_und_koerper.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    const QString anfang = QStringLiteral(
                               "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\"/>\n"
                               "<meta name=\"generator\" content=\"Numarel %1, Stand %2\"/>\n"
                               "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"/>\n")
                               .arg(html(version), QString::fromLatin1(stand));
    return (anfang + kopf_und_koerper).toUtf8();
}
