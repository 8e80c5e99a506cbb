#pragma once
// The formula pictures as the picture build renders them (one SVG per key), made ready to stand in
// the list: each picture stands inline where it is shown, and each MathJax glyph outline once, as a
// style rule (the CSS `d` property) that every glyph of its shape takes by its class. Browsers keep
// one parsed outline per rule instead of a copy per use, which keeps the page's memory low, and the
// page a tenth of the pictures' own size.
//
// Each picture carries its accessible name: a formula's TeX source as text (formeltext.h), a
// drawing's description with the quantities its labels name.

#include <QHash>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>

struct SvgBild {
    QString viewbox;
    double breite_px = 0;  // the size the window shows it at
    double hoehe_px = 0;
    QString inhalt;  // its elements, each glyph a <path> of a glyph class
    QString name;    // the formula as text, or what a drawing shows and the quantities it names
};

class Bildvorrat {
  public:
    // The rendered SVGs; the picture sources (the manifests with each key's TeX) in `quellen`.
    Bildvorrat(QString ordner, QString quellen);

    // The picture of a key, read on its first use; nullptr when the key has no rendered picture
    // (it keeps a placeholder in the libraries).
    const SvgBild* bild(const QString& schluessel);

    // The style rules of every glyph outline used so far.
    QString glyphenstil() const;

  private:
    QString glyphen_verweisen(const QString& inhalt);
    QString name_von(const QString& schluessel, const QString& svg);

    QString ordner_;
    QString quellen_ordner_;
    std::optional<QHash<QString, QString>> tex_;  // key -> TeX source, read on the first formula
    std::map<QString, std::optional<SvgBild>> bilder_;
    QHash<QString, QString> glyph_klassen_;  // outline -> class
    QStringList glyphen_;
};
