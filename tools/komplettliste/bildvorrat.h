#pragma once
// The formula pictures as the picture build renders them (one SVG per key), made ready to stand in
// the list: each picture becomes one SVG <symbol> that every use of its key refers to, and each
// MathJax glyph outline one <path> that every picture refers to (thousands of uses, under two
// hundred outlines), which keeps the page a tenth of the pictures' own size.

#include <QHash>
#include <QString>
#include <QStringList>
#include <map>

struct SvgBild {
    QString id;            // of its symbol
    double breite_px = 0;  // the size the window shows it at
    double hoehe_px = 0;
};

class Bildvorrat {
  public:
    explicit Bildvorrat(QString ordner) : ordner_(std::move(ordner)) {}

    // The picture of a key, read on its first use; nullptr when the key has no rendered picture
    // (it keeps a placeholder in the libraries).
    const SvgBild* bild(const QString& schluessel);

    // The <defs> content: every glyph outline, then every picture used so far.
    QString definitionen() const;

  private:
    QString glyphen_verweisen(const QString& inhalt);

    QString ordner_;
    std::map<QString, std::optional<SvgBild>> bilder_;
    QStringList symbole_;
    QHash<QString, QString> glyph_ids_;  // outline -> id
    QStringList glyphen_;
};
