#include "tools/komplettliste/bildvorrat.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>

#include "tools/komplettliste/formeltext.h"
#include "tools/komplettliste/zeichnungen.h"

namespace {

// The window shows a formula at 1 ex = 9 px, as the picture build rasterizes it.
constexpr double pixel_je_ex = 9.0;

QString attribut(const QString& tag, const QString& name) {
    const QRegularExpression muster(QStringLiteral("\\s%1=\"([^\"]*)\"").arg(name));
    const QRegularExpressionMatch treffer = muster.match(tag);
    return treffer.hasMatch() ? treffer.captured(1) : QString();
}

// "12.5ex" or "391" / "391px" in pixels; 0 when it is neither.
double laenge_px(const QString& text) {
    bool ok = false;
    if (text.endsWith(QStringLiteral("ex"))) {
        const double ex = text.chopped(2).toDouble(&ok);
        return ok ? ex * pixel_je_ex : 0;
    }
    const double px = (text.endsWith(QStringLiteral("px")) ? text.chopped(2) : text).toDouble(&ok);
    return ok ? px : 0;
}

}  // namespace

Bildvorrat::Bildvorrat(QString ordner, QString quellen)
    : ordner_(std::move(ordner)), quellen_ordner_(std::move(quellen)) {}

// MathJax writes every glyph as <path data-c="..." d="..."></path>, some moved by a transform. The
// node names it adds for its own bookkeeping, and the ids by which a drawing's labels name their
// elements for the picture build's check, carry nothing a reader sees; those ids would also stand
// once in every drawing that uses them, where a page allows each id once.
QString Bildvorrat::glyphen_verweisen(const QString& inhalt) {
    static const QRegularExpression glyph(
        QStringLiteral("<path data-c=\"[^\"]*\" d=\"([^\"]*)\"((?: transform=\"[^\"]*\")?)></path>"));
    static const QRegularExpression knotenname(
        QStringLiteral(" (?:data-mml-node|data-nennt|data-flaeche|data-tex|id)=\"[^\"]*\""));
    QString ergebnis;
    qsizetype bis = 0;
    for (const QRegularExpressionMatch& treffer : glyph.globalMatch(inhalt)) {
        const QString umriss = treffer.captured(1);
        ergebnis += inhalt.mid(bis, treffer.capturedStart() - bis);
        bis = treffer.capturedEnd();
        // An invisible character (the function application before an argument) has no outline.
        if (umriss.isEmpty())
            continue;
        QString& klasse = glyph_klassen_[umriss];
        if (klasse.isEmpty()) {
            klasse = QStringLiteral("z%1").arg(glyphen_.size() + 1);
            glyphen_ << QStringLiteral(".%1{d:path(\"%2\")}").arg(klasse, umriss);
        }
        ergebnis += QStringLiteral("<path class=\"%1\"%2/>").arg(klasse, treffer.captured(2));
    }
    ergebnis += inhalt.mid(bis);
    return ergebnis.remove(knotenname);
}

const SvgBild* Bildvorrat::bild(const QString& schluessel) {
    if (auto gefunden = bilder_.find(schluessel); gefunden != bilder_.end())
        return gefunden->second ? &*gefunden->second : nullptr;
    std::optional<SvgBild>& platz = bilder_[schluessel];
    QFile datei(ordner_ + '/' + schluessel + QStringLiteral(".svg"));
    if (!datei.open(QIODevice::ReadOnly))
        return nullptr;
    const QString text = QString::fromUtf8(datei.readAll());
    const qsizetype anfang = text.indexOf(QStringLiteral("<svg"));
    const qsizetype kopf_ende = anfang < 0 ? -1 : text.indexOf('>', anfang);
    const qsizetype ende = text.lastIndexOf(QStringLiteral("</svg>"));
    if (kopf_ende < 0 || ende < kopf_ende)
        return nullptr;
    const QString kopf = text.mid(anfang, kopf_ende - anfang + 1);
    SvgBild bild;
    bild.breite_px = laenge_px(attribut(kopf, QStringLiteral("width")));
    bild.hoehe_px = laenge_px(attribut(kopf, QStringLiteral("height")));
    if (bild.breite_px <= 0 || bild.hoehe_px <= 0)
        return nullptr;
    QString viewbox = attribut(kopf, QStringLiteral("viewBox"));
    if (viewbox.isEmpty())
        viewbox = QStringLiteral("0 0 %1 %2").arg(bild.breite_px).arg(bild.hoehe_px);
    bild.viewbox = viewbox;
    bild.inhalt = glyphen_verweisen(text.mid(kopf_ende + 1, ende - kopf_ende - 1));
    bild.name = name_von(schluessel, text);
    platz = bild;
    return &*platz;
}

QString Bildvorrat::glyphenstil() const {
    return glyphen_.join('\n');
}

QString Bildvorrat::name_von(const QString& schluessel, const QString& svg) {
    const QString beschreibung = zeichnung_beschreibung(schluessel);
    if (!beschreibung.isEmpty()) {
        // The labels in the order the drawing sets them, each quantity once.
        static const QRegularExpression beschriftung(QStringLiteral("data-tex=\"([^\"]*)\""));
        QStringList genannt;
        for (const QRegularExpressionMatch& treffer : beschriftung.globalMatch(svg)) {
            QString tex = treffer.captured(1);
            tex.replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
                .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            // A sign of the drawing (the "+" of a reaction) names no quantity.
            const QString text = tex_als_text(tex);
            const bool nennt_etwas =
                std::any_of(text.begin(), text.end(), [](QChar z) { return z.isLetterOrNumber(); });
            if (nennt_etwas && !genannt.contains(text))
                genannt << text;
        }
        return QStringLiteral("Zeichnung: ") + beschreibung + QStringLiteral(". Bezeichnet: ") +
               genannt.join(QStringLiteral(", "));
    }
    if (!tex_) {
        // Every manifest: key, kind and source, tab-separated ('#' starts a comment line).
        tex_.emplace();
        const QDir ordner(quellen_ordner_);
        for (const QString& name : ordner.entryList({QStringLiteral("*.bilder")}, QDir::Files, QDir::Name)) {
            QFile datei(ordner.filePath(name));
            if (!datei.open(QIODevice::ReadOnly))
                continue;
            for (const QString& zeile : QString::fromUtf8(datei.readAll()).split('\n')) {
                const QStringList felder = zeile.trimmed().split('\t');
                if (felder.size() == 3 && !zeile.startsWith('#'))
                    tex_->insert(felder[0].trimmed(), felder[2].trimmed());
            }
        }
    }
    // A key without a source keeps its key as its name, which a check of the page names.
    const auto quelle = tex_->constFind(schluessel);
    return quelle == tex_->constEnd() ? schluessel : tex_als_text(*quelle);
}
