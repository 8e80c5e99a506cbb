#include "platform/wfont.h"

#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QStringList>
#include <cmath>
#include <iterator>

WFont::WFont(const char* face, int punkte, int gewicht, bool kursiv, bool unterstrichen, bool durchgestrichen,
             Zeichensatz zeichensatz)
    : face_(face),
      punkte_(punkte),
      gewicht_(gewicht),
      kursiv_(kursiv),
      unterstrichen_(unterstrichen),
      durchgestrichen_(durchgestrichen),
      zeichensatz_(zeichensatz) {}

WFont::WFont(const char* beschreibung, const WInfoCanvas*) {
    const QStringList teile = QString::fromUtf8(beschreibung ? beschreibung : "").split(QLatin1Char('.'));
    int i = 0;
    bool zahl = false;
    const int punkte = teile.value(0).trimmed().toInt(&zahl);
    if (zahl) {
        punkte_ = punkte;
        ++i;
    }
    if (i < teile.size() && !teile[i].trimmed().isEmpty())
        face_ = WString(teile[i].trimmed());
    for (++i; i < teile.size(); ++i) {
        const QString merkmal = teile[i].trimmed().toLower();
        if (merkmal == QLatin1String("bold"))
            gewicht_ = 700;
        else if (merkmal == QLatin1String("italic"))
            kursiv_ = true;
        else if (merkmal == QLatin1String("underline"))
            unterstrichen_ = true;
        else if (merkmal == QLatin1String("strikeout"))
            durchgestrichen_ = true;
    }
}

int WFont::zeichenhoehe(int punkte, double anzeige_dpi) {
    return static_cast<int>(std::lround(punkte * anzeige_dpi / 72.0));
}

double WFont::anzeige_dpi() {
    const QScreen* bildschirm = QGuiApplication::primaryScreen();
    return bildschirm ? bildschirm->logicalDotsPerInchY() : 96.0;
}

int WFont::bildschirm_pixel(int punkte) {
    return static_cast<int>(std::lround(punkte * 96.0 / 72.0));
}

namespace {
// The free face that stands in for a face of the original desktop, and the width it is set at,
// in percent of its own.
struct Ersatz {
    const char* face;
    int breite;
};

// MS Sans Serif is a bitmap face: its letters run narrower than Arial's at the same height (even
// Tahoma, a little wider, crops texts that were fitted to it). Liberation Sans at nine tenths of
// its width keeps the height of those letters and their room: the 50-unit option buttons, laid
// out on MS Sans Serif, hold "Grundformel" and "nach (O²)Def".
const Ersatz& ersatz_fuer(const QString& face) {
    static const QHash<QString, Ersatz> tabelle{
        {"arial", {"Liberation Sans", 100}},     {"ms sans serif", {"Liberation Sans", 90}},
        {"tahoma", {"Liberation Sans", 100}},    {"verdana", {"DejaVu Sans", 100}},
        {"ms serif", {"Liberation Serif", 100}}, {"times new roman", {"Liberation Serif", 100}},
        {"fixedsys", {"DejaVu Sans Mono", 100}}, {"courier new", {"Liberation Mono", 100}},
        {"symbol", {"DejaVu Sans", 100}},
    };
    static const Ersatz unbekannt{nullptr, 100};
    const auto it = tabelle.constFind(face.toLower());
    return it == tabelle.constEnd() ? unbekannt : *it;
}
}  // namespace

QString WFont::ersatz(const QString& face) {
    const Ersatz& e = ersatz_fuer(face);
    return e.face ? QString::fromLatin1(e.face) : face;
}

QFont WFont::qt() const {
    QFont font(ersatz(face_.qt()));
    font.setPixelSize(std::max(1, bildschirm_pixel(punkte_)));
    font.setStretch(ersatz_fuer(face_.qt()).breite);
    font.setWeight(gewicht_ >= 600 ? QFont::Bold : QFont::Normal);
    font.setItalic(kursiv_);
    font.setUnderline(unterstrichen_);
    font.setStrikeOut(durchgestrichen_);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

namespace {
// The Symbol encoding's signs from 0xA1 to 0xE5. The bytes above are pieces of large brackets and
// keep their own character.
constexpr char16_t symbol_zeichen_ab_a1[] = {
    u'ϒ', u'′',  u'≤', u'⁄', u'∞', u'ƒ', u'♣', u'♦', u'♥', u'♠', u'↔', u'←', u'↑', u'→', u'↓',        // A1-AF
    u'°', u'±',  u'″', u'≥', u'×', u'∝', u'∂', u'•', u'÷', u'≠', u'≡', u'≈', u'…', u'⏐', u'⎯', u'↵',  // B0-BF
    u'ℵ', u'ℑ',  u'ℜ', u'℘', u'⊗', u'⊕', u'∅', u'∩', u'∪', u'⊃', u'⊇', u'⊄', u'⊂', u'⊆', u'∈', u'∉',  // C0-CF
    u'∠', u'∇',  u'®', u'©', u'™', u'∏', u'√', u'⋅', u'¬', u'∧', u'∨', u'⇔', u'⇐', u'⇑', u'⇒', u'⇓',  // D0-DF
    u'◊', u'〈', u'®', u'©', u'™', u'∑',                                                              // E0-E5
};
}  // namespace

QString symbol_nach_unicode(const QString& text) {
    // The Symbol encoding's letters, A-Z then a-z; its signs from 0xA1 on.
    static const char16_t gross[26] = {u'Α', u'Β', u'Χ', u'Δ', u'Ε', u'Φ', u'Γ', u'Η', u'Ι',
                                       u'ϑ', u'Κ', u'Λ', u'Μ', u'Ν', u'Ο', u'Π', u'Θ', u'Ρ',
                                       u'Σ', u'Τ', u'Υ', u'ς', u'Ω', u'Ξ', u'Ψ', u'Ζ'};
    static const char16_t klein[26] = {u'α', u'β', u'χ', u'δ', u'ε', u'φ', u'γ', u'η', u'ι',
                                       u'ϕ', u'κ', u'λ', u'μ', u'ν', u'ο', u'π', u'θ', u'ρ',
                                       u'σ', u'τ', u'υ', u'ϖ', u'ω', u'ξ', u'ψ', u'ζ'};
    constexpr char16_t erstes_zeichen = 0xA1;
    constexpr auto zeichenzahl = static_cast<char16_t>(std::size(symbol_zeichen_ab_a1));
    QString ergebnis;
    ergebnis.reserve(text.size());
    for (QChar z : text) {
        char16_t c = z.unicode();
        if (c >= u'A' && c <= u'Z')
            ergebnis += QChar(gross[c - u'A']);
        else if (c >= u'a' && c <= u'z')
            ergebnis += QChar(klein[c - u'a']);
        else if (c >= erstes_zeichen && c - erstes_zeichen < zeichenzahl)
            ergebnis += QChar(symbol_zeichen_ab_a1[c - erstes_zeichen]);
        else
            ergebnis += z;
    }
    return ergebnis;
}
