#include "tools/komplettliste/bildvorrat.h"

#include <QFile>
#include <QRegularExpression>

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

// MathJax writes every glyph as <path data-c="..." d="..."></path>, some moved by a transform. The
// node names it adds for its own bookkeeping, and the ids by which a drawing's labels name their
// elements for the picture build's check, carry nothing a reader sees; those ids would also stand
// once in every drawing that uses them, where a page allows each id once.
QString Bildvorrat::glyphen_verweisen(const QString& inhalt) {
    static const QRegularExpression glyph(
        QStringLiteral("<path data-c=\"[^\"]*\" d=\"([^\"]*)\"((?: transform=\"[^\"]*\")?)></path>"));
    static const QRegularExpression knotenname(
        QStringLiteral(" (?:data-mml-node|data-nennt|data-flaeche|id)=\"[^\"]*\""));
    QString ergebnis;
    qsizetype bis = 0;
    for (const QRegularExpressionMatch& treffer : glyph.globalMatch(inhalt)) {
        const QString umriss = treffer.captured(1);
        QString& id = glyph_ids_[umriss];
        if (id.isEmpty()) {
            id = QStringLiteral("zeichen-%1").arg(glyphen_.size() + 1);
            glyphen_ << QStringLiteral("<path id=\"%1\" d=\"%2\"/>").arg(id, umriss);
        }
        ergebnis += inhalt.mid(bis, treffer.capturedStart() - bis);
        ergebnis += QStringLiteral("<use href=\"#%1\"%2/>").arg(id, treffer.captured(2));
        bis = treffer.capturedEnd();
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
    bild.id = QStringLiteral("bild-") + schluessel;
    symbole_ << QStringLiteral("<symbol id=\"%1\" viewBox=\"%2\">").arg(bild.id, viewbox) +
                    glyphen_verweisen(text.mid(kopf_ende + 1, ende - kopf_ende - 1)) +
                    QStringLiteral("</symbol>");
    platz = bild;
    return &*platz;
}

QString Bildvorrat::definitionen() const {
    return glyphen_.join('\n') + '\n' + symbole_.join('\n');
}
