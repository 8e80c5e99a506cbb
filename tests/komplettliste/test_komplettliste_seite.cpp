// The generated formula list, read back: a well-formed German page of this program, every title
// under its subject in the list's order, and for every option what the case tables say the window
// shows (caption, picture, rows), each picture drawn from a real rendered picture.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <filesystem>
#include <map>
#include <ostream>

#include "catalogue/kern/titeltabellen.h"
#include "catalogue/titelordnung.h"
#include "tests/faelle/fall_datei.h"
#include "tests/komplettliste/seite_lesen.h"
#include "tests/umfang.h"
#include "tools/komplettliste/formeltext.h"

// Failures name the texts, not their UTF-16 code units.
void PrintTo(const QString& text, std::ostream* strom) {
    *strom << '"' << text.toStdString() << '"';
}

namespace {

QByteArray lies_datei(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

class Komplettliste : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        const QByteArray inhalt = lies_datei(QStringLiteral(NUMAREL_KOMPLETTLISTE));
        ASSERT_FALSE(inhalt.isEmpty()) << "no list at " NUMAREL_KOMPLETTLISTE;
        seite_ = new GeleseneSeite(lies_seite(inhalt));
    }
    static void TearDownTestSuite() {
        delete seite_;
        seite_ = nullptr;
    }
    static const GeleseneSeite& seite() { return *seite_; }

    static const GelesenerTitel* titel(int fachgebiet, const QString& text) {
        if (fachgebiet < 1 || fachgebiet > static_cast<int>(seite().faecher.size()))
            return nullptr;
        for (const GelesenerTitel& t : seite().faecher[fachgebiet - 1].titel)
            if (t.titel == text)
                return &t;
        return nullptr;
    }

  private:
    static inline GeleseneSeite* seite_ = nullptr;
};

TEST_F(Komplettliste, IsAWellFormedGermanPageThatMarksItselfAsThisProgramsOwn) {
    EXPECT_EQ(seite().fehler, QString());
    EXPECT_EQ(seite().sprache, QStringLiteral("de"));
    EXPECT_EQ(seite().zeichensatz.toLower(), QStringLiteral("utf-8"));
    EXPECT_EQ(seite().seitentitel, QStringLiteral("Numarel - alle Formeln"));
    EXPECT_TRUE(seite().generator.startsWith(QStringLiteral("Numarel "))) << seite().generator.toStdString();
}

TEST_F(Komplettliste, ListsEveryTitleUnderItsSubjectInTheOrderOfItsList) {
    const QStringList namen = {"Mathematik", "Physik", "Chemie", "Informatik", "Biologie", "Beruf"};
    ASSERT_EQ(seite().faecher.size(), namen.size());
    int alle = 0;
    for (int fach = 1; fach <= anzahl_fachgebiete; ++fach) {
        const GelesenesFach& gelesen = seite().faecher[fach - 1];
        EXPECT_EQ(gelesen.name, namen[fach - 1]);
        QStringList erwartet;
        for (unsigned short index : titelordnung(fach))
            erwartet << QString::fromUtf8(titeltabelle(fach)[index].titel);
        QStringList gezeigt;
        for (const GelesenerTitel& t : gelesen.titel) gezeigt << t.titel;
        EXPECT_EQ(gezeigt, erwartet) << "subject " << fach;
        EXPECT_EQ(static_cast<int>(gezeigt.size()), umfang::titel_je_fachgebiet[fach - 1]);
        alle += static_cast<int>(gezeigt.size());
    }
    EXPECT_EQ(alle, umfang::titel);
}

// Every option shows exactly one picture, a rendered one, and every title at least one option.
TEST_F(Komplettliste, EveryOptionShowsOnePictureOfItsKey) {
    QStringList platzhalter;
    for (const QByteArray& zeile : lies_datei(QStringLiteral(NUMAREL_PLATZHALTER)).split('\n'))
        if (const QList<QByteArray> felder = zeile.split('\t'); felder.size() == 2 && !zeile.startsWith('#'))
            platzhalter << QString::fromUtf8(felder[1]);
    ASSERT_FALSE(platzhalter.isEmpty()) << "no placeholder list at " NUMAREL_PLATZHALTER;
    for (const GelesenesFach& fach : seite().faecher)
        for (const GelesenerTitel& t : fach.titel) {
            ASSERT_FALSE(t.optionen.empty()) << t.titel.toStdString();
            for (const GeleseneOption& o : t.optionen) {
                const std::string wo = t.titel.toStdString() + ", option " + std::to_string(o.nummer);
                EXPECT_EQ(o.platzhalter, 0) << wo;
                ASSERT_EQ(o.bilder.size(), 1) << wo;
                EXPECT_FALSE(platzhalter.contains(o.bilder[0])) << wo << ": " << o.bilder[0].toStdString();
                EXPECT_EQ(o.nummer > 0, !o.beschriftung.isEmpty()) << wo;
            }
        }
    EXPECT_GT(seite().elemente_in_bildern, 0);
}

// The first screen needs nothing but the style: the head holds no picture, the body begins with the
// header, and the glyph outlines stand once, as rules that every glyph of the pictures takes.
TEST_F(Komplettliste, TheContentComesFirstAndEachGlyphOutlineStandsOnce) {
    for (const QString& element : seite().kopf)
        EXPECT_TRUE(element == "meta" || element == "title" || element == "style") << element.toStdString();
    EXPECT_EQ(seite().erstes_im_koerper, QStringLiteral("header"));
    const QSet<QString> regeln(seite().glyphregeln.begin(), seite().glyphregeln.end());
    EXPECT_EQ(regeln.size(), seite().glyphregeln.size()) << "an outline defined twice";
    const QSet<QString> benutzt(seite().glyphklassen.begin(), seite().glyphklassen.end());
    EXPECT_EQ(benutzt, regeln) << "every glyph's class has its outline, and every outline is used";
    EXPECT_GT(seite().glyphklassen.size(), 10 * seite().glyphregeln.size()) << "outlines are shared";
}

// WebKit paints nothing before it has parsed the whole file: what follows the first screen stands
// packed, and the file is a small part of the markup it builds.
TEST_F(Komplettliste, TheFileIsASmallPartOfWhatItBuilds) {
    const qsizetype datei = lies_datei(QStringLiteral(NUMAREL_KOMPLETTLISTE)).size();
    EXPECT_GT(seite().gebaut_bytes, 4 * datei) << datei << " bytes in the file";
}

// Each picture is named by its formula as text, and the same text stands beneath it for the search;
// a drawing by what it shows and the quantities it names.
TEST_F(Komplettliste, EveryPictureIsNamedByItsFormulaAsText) {
    std::map<QString, QString> name_von;
    for (const GelesenesFach& fach : seite().faecher)
        for (const GelesenerTitel& t : fach.titel)
            for (const GeleseneOption& o : t.optionen) {
                ASSERT_EQ(o.namen.size(), 1) << t.titel.toStdString();
                const QString& name = o.namen[0];
                const std::string wo = o.bilder.value(0).toStdString() + ": " + name.toStdString();
                EXPECT_FALSE(name.isEmpty()) << wo;
                // Nothing of the TeX source is left over.
                for (const char* rest : {"\\", "{", "}", "^{", "_{", "Formelbild"})
                    EXPECT_FALSE(name.contains(QString::fromUtf8(rest))) << wo;
                EXPECT_NE(name, o.bilder.value(0)) << wo << " has no source";
                EXPECT_EQ(o.formeltexte, o.namen) << wo;
                if (o.bilder.value(0).endsWith("_bild")) {
                    EXPECT_TRUE(name.startsWith("Zeichnung: ")) << wo;
                    EXPECT_TRUE(name.contains(". Bezeichnet: ")) << wo;
                }
                name_von[o.bilder.value(0)] = name;
            }
    const std::pair<const char*, const char*> beispiele[] = {
        {"e_1_1", "Y = Wurzel aus (B² + Z²)"},
        {"m_55_1", "A = (a · b) / 2"},
        {"m_57_1", "h = Wurzel aus (p · q)"},
        {"m_49_1", "A = (1 / 2) · a · b · sin γ"},
        {"c_31_1", "Δ_R H₁ = Δ_R H₂ + Δ_R H₃"},
        // A drawing of several figures describes each of them.
        {"m_48_bild",
         "Zeichnung: dasselbe allgemeine Dreieck ABC dreimal: mit der Grundseite g = c, den drei Winkeln und "
         "der Höhe h von C auf die Grundseite; mit seinen drei Höhen; mit seinem Umkreis um M und dessen "
         "Radius r. Bezeichnet: A, B, C, a, b, g = c, h, α, β, γ, h_a, h_b, h_c, M, r"},
        {"m_102_bild",
         "Zeichnung: regelmäßiges Vieleck, als Sechseck um den Mittelpunkt M gezeichnet, mit der "
         "Seite, dem Inkreisradius, dem Mittelpunktswinkel und der Fläche. Bezeichnet: M, α, r₁, a, A"},
    };
    for (const auto& [schluessel, name] : beispiele)
        EXPECT_EQ(name_von[schluessel].toStdString(), name) << schluessel;
}

// Each bracket level of a text, innermost first, its inner groups standing as "X", a root with its
// radicand and a function with its argument as one word: "(1 / 2) · Wurzel aus (b + c)" gives
// "1 / 2", "b + c" and "X · X".
QStringList ebenen(QString text) {
    static const QRegularExpression innerste(QStringLiteral("[(\\[]([^()\\[\\]]*)[)\\]]"));
    static const QRegularExpression wurzel(QStringLiteral("(?:\\S+\\. |\\S+-te )?Wurzel aus X"));
    static const QRegularExpression funktion(QStringLiteral(
        "\\b(?:sin|cos|tan|cot|arcsin|arccos|arctan|sinh|cosh|tanh|ln|lg|log|exp|lim|max|min|det|sgn)"
        "[⁰¹²³⁴⁵⁶⁷⁸⁹⁻]* (?=[^ ·×÷/=+\\-])"));
    QStringList aus;
    for (QRegularExpressionMatch m = innerste.match(text); m.hasMatch(); m = innerste.match(text)) {
        aus << m.captured(1);
        text.replace(m.capturedStart(), m.capturedLength(), QStringLiteral("X"));
    }
    aus << text;
    for (QString& ebene : aus) ebene.remove(funktion).replace(wurzel, QStringLiteral("X"));
    return aus;
}

// Every TeX source of a key: its formula, or each label of its drawing.
std::map<QString, QStringList> tex_quellen() {
    std::map<QString, QStringList> quellen;
    const QDir ordner(QStringLiteral(NUMAREL_QUELLEN "/resources/piclib"));
    static const QRegularExpression beschriftung(QStringLiteral("data-tex=\"([^\"]*)\""));
    for (const QString& name : ordner.entryList({QStringLiteral("*.bilder")}, QDir::Files)) {
        for (const QString& zeile : QString::fromUtf8(lies_datei(ordner.filePath(name))).split('\n')) {
            const QStringList felder = zeile.split('\t');
            if (felder.size() != 3 || zeile.startsWith('#'))
                continue;
            const QString quelle = felder[2].trimmed();
            if (!quelle.startsWith('@')) {
                quellen[felder[0]] << quelle;
                continue;
            }
            const QString svg = QString::fromUtf8(lies_datei(ordner.filePath(quelle.mid(1))));
            for (const QRegularExpressionMatch& m : beschriftung.globalMatch(svg))
                quellen[felder[0]] << m.captured(1).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        }
    }
    return quellen;
}

// The argument of each subscript of a TeX source: a group, a command with its group, or one token.
QStringList tiefgestellt(const QString& tex) {
    QStringList argumente;
    auto gruppe_ab = [&tex](qsizetype i) {
        for (int tiefe = 0; i < tex.size(); ++i)
            if (tex[i] == '{')
                ++tiefe;
            else if (tex[i] == '}' && --tiefe == 0)
                return i + 1;
        return i;
    };
    for (qsizetype i = tex.indexOf('_'); i >= 0; i = tex.indexOf('_', i + 1)) {
        qsizetype ende = i + 1;
        while (ende < tex.size() && tex[ende] == ' ') ++ende;
        if (ende < tex.size() && tex[ende] == '\\') {
            for (++ende; ende < tex.size() && tex[ende].isLetter();) ++ende;
            if (ende < tex.size() && tex[ende] == '{')
                ende = gruppe_ab(ende);
        } else {
            ende = ende < tex.size() && tex[ende] == '{' ? gruppe_ab(ende) : ende + 1;
        }
        argumente << tex.mid(i + 1, ende - i - 1);
    }
    return argumente;
}

// Read left to right "1 / 2 · a" is right; read with a product binding as tightly as a quotient, as
// many read, it is not. So a quotient that a factor or another quotient follows stands in brackets.
// A letter subscript ends before the next symbol: "Δ_R H₁", which "Δ_RH₁" does not show.
TEST_F(Komplettliste, EveryTextBracketsAQuotientThatAFactorFollowsAndEndsEachLetterSubscript) {
    const QStringList trennt = {"=", "+", "-", "±", "∓", "<", ">", ":",
                                "≈", "≠", "≤", "≥", "→", "⇒", "↔", "≡"};
    const std::map<QString, QStringList> quellen = tex_quellen();
    int quotienten = 0, indizes = 0;
    for (const GelesenesFach& fach : seite().faecher)
        for (const GelesenerTitel& t : fach.titel)
            for (const GeleseneOption& o : t.optionen) {
                const QString& text = o.namen.value(0);
                const std::string wo = o.bilder.value(0).toStdString() + ": " + text.toStdString();
                for (const QString& ebene : ebenen(text)) {
                    const QStringList woerter = ebene.split(' ');
                    for (qsizetype i = 0; i < woerter.size(); ++i) {
                        if (woerter[i] != QStringLiteral("/"))
                            continue;
                        ++quotienten;
                        // What follows the denominator ends the term: a separating operator or a row's end.
                        const QString nenner = woerter.value(i + 1);
                        EXPECT_TRUE(i + 2 >= woerter.size() || nenner.endsWith(';') || nenner.endsWith(',') ||
                                    trennt.contains(woerter[i + 2]))
                            << wo << ": \"" << ebene.toStdString() << "\"";
                    }
                }
                // Each subscript of the sources as the text marks it; digits and signs are Unicode
                // subscripts instead.
                QStringList marken;
                const auto quelle = quellen.find(o.bilder.value(0));
                for (const QString& tex : quelle == quellen.end() ? QStringList() : quelle->second)
                    for (const QString& argument : tiefgestellt(tex)) {
                        const QString index = tex_als_text(argument);
                        if (!index.isEmpty() &&
                            !index.contains(QRegularExpression(QStringLiteral("^[0-9+-]+$"))))
                            marken << '_' + (index.contains(' ') ? '(' + index + ')' : index);
                    }
                for (const QString& marke : marken) {
                    ++indizes;
                    EXPECT_TRUE(text.contains(marke)) << wo << ": no " << marke.toStdString();
                    for (qsizetype s = text.indexOf(marke); s >= 0; s = text.indexOf(marke, s + 1)) {
                        // "_I" where the text shows "_II", another subscript of the source.
                        if (std::any_of(marken.begin(), marken.end(), [&](const QString& laenger) {
                                return laenger.size() > marke.size() &&
                                       QStringView(text).mid(s).startsWith(laenger);
                            }))
                            continue;
                        const qsizetype nach = s + marke.size();
                        EXPECT_TRUE(nach == text.size() ||
                                    QStringLiteral(" )]|,;^'⁰¹²³⁴⁵⁶⁷⁸⁹⁺⁻").contains(text[nach]))
                            << wo << ": " << marke.toStdString() << " runs on";
                    }
                }
            }
    EXPECT_GT(quotienten, 1000);
    EXPECT_GT(indizes, 1000);
}

TEST_F(Komplettliste, EveryLandmarkHasItsOwnName) {
    QStringList erwartet = {"Inhalt"};
    for (const char* fach : {"Mathematik", "Physik", "Chemie", "Informatik", "Biologie", "Beruf"})
        erwartet << QStringLiteral("Titel ") + fach;
    EXPECT_EQ(seite().landmarken, erwartet);
    // Each subject's section is named by its heading, as a screen reader lists the page's regions.
    for (const GelesenesFach& fach : seite().faecher) {
        EXPECT_FALSE(fach.ueberschrift_id.isEmpty()) << fach.name.toStdString();
        EXPECT_EQ(fach.benannt_von, fach.ueberschrift_id) << fach.name.toStdString();
    }
}

// A title's anchor is its routine's name, so a bookmark keeps its target when titles are added; a
// routine that serves several titles gives each of them its name after the routine's. A card's
// anchor adds the option's number.
TEST_F(Komplettliste, EveryTitleIsAnchoredByItsRoutine) {
    std::map<QString, int> titel_je_routine;
    for (int fach = 1; fach <= anzahl_fachgebiete; ++fach)
        for (int i = 0; i < umfang::titel_je_fachgebiet[fach - 1]; ++i)
            ++titel_je_routine[QString::fromUtf8(titeltabelle(fach)[i].routine)];
    int geprueft = 0;
    for (int fach = 1; fach <= anzahl_fachgebiete; ++fach)
        for (const GelesenerTitel& t : seite().faecher[fach - 1].titel) {
            const Titelzeile* zeile = finde_titelzeile(fach, WString(t.titel));
            ASSERT_TRUE(zeile) << t.titel.toStdString();
            const QString routine = QString::fromUtf8(zeile->routine);
            if (titel_je_routine[routine] == 1)
                EXPECT_EQ(t.id, routine) << t.titel.toStdString();
            else
                EXPECT_TRUE(t.id.startsWith(routine + "-")) << t.id.toStdString();
            for (const GeleseneOption& o : t.optionen)
                EXPECT_EQ(o.id, t.id + "-" + QString::number(o.nummer)) << t.titel.toStdString();
            // A screen reader names the article by its heading, as it lists the page's articles.
            EXPECT_FALSE(t.ueberschrift_id.isEmpty()) << t.titel.toStdString();
            EXPECT_EQ(t.benannt_von, t.ueberschrift_id) << t.titel.toStdString();
            ++geprueft;
        }
    EXPECT_EQ(geprueft, umfang::titel);
}

TEST_F(Komplettliste, EveryInternalLinkLeadsToOneElementOfThePage) {
    std::map<QString, int> vorkommen;
    for (const QString& id : seite().ids) ++vorkommen[id];
    for (const auto& [id, anzahl] : vorkommen) EXPECT_EQ(anzahl, 1) << "id " << id.toStdString();
    for (const QString& ziel : seite().interne_links)
        EXPECT_TRUE(vorkommen.count(ziel)) << "#" << ziel.toStdString();
    // The contents lead to every subject, each subject's index to every one of its titles.
    const QSet<QString> links(seite().interne_links.begin(), seite().interne_links.end());
    for (const GelesenesFach& fach : seite().faecher) {
        EXPECT_TRUE(links.contains(fach.id)) << fach.name.toStdString();
        for (const GelesenerTitel& t : fach.titel) EXPECT_TRUE(links.contains(t.id)) << t.titel.toStdString();
    }
}

// The case tables' display lines state what the window shows right after a title and option are
// chosen; the list must show the same.
const GeleseneZeile* zeile_des_eintrags(const GeleseneOption& o, int nummer) {
    for (const GeleseneZeile& z : o.zeilen)
        if (z.zeile == nummer)
            return &z;
    return nullptr;
}

// The row as the check reads it; a row of another kind reads as that kind, so it never matches.
// A row that the list leaves out is one the window hides.
QString zeilentext(const GeleseneOption& o, const Pruefung& p) {
    const int nummer = p.was == "ergebnis" ? 8 : p.zeile;
    const GeleseneZeile* z = zeile_des_eintrags(o, nummer);
    if (!z)
        return QStringLiteral("[hidden]");  // as the case runner names a row the window does not show
    const QString klasse = p.was == "zeile" || p.was == "fest" ? QString() : QString::fromStdString(p.was);
    if (z->klasse != klasse)
        return "[" + z->klasse + "]";
    return p.was == "fest" ? z->wert : z->text;
}

TEST_F(Komplettliste, ShowsWhatTheCaseTablesSayTheWindowShows) {
    int geprueft = 0;
    for (const auto& eintrag : std::filesystem::directory_iterator(NUMAREL_QUELLEN "/tests/cases")) {
        if (eintrag.path().extension() != ".tsv")
            continue;
        const QByteArray text = lies_datei(QString::fromStdString(eintrag.path().string()));
        for (const Fall& c : lies_faelle(text.toStdString()).faelle) {
            if (c.pruefungen.empty() || !c.eingaben.empty() || c.kommastellen)
                continue;
            const std::string wo = eintrag.path().filename().string() + ":" + std::to_string(c.zeilennummer);
            const GelesenerTitel* t = titel(c.fachgebiet, QString::fromStdString(c.titel));
            ASSERT_TRUE(t) << wo << ": title not in the list";
            auto option_nr = [t](int nummer) -> const GeleseneOption* {
                for (const GeleseneOption& o : t->optionen)
                    if (o.nummer == nummer)
                        return &o;
                return nullptr;
            };
            const GeleseneOption* o = option_nr(c.option);
            ASSERT_TRUE(o) << wo << ": option " << c.option << " not in the list";
            for (const Pruefung& p : c.pruefungen) {
                const QString soll = QString::fromStdString(p.text);
                QString ist;
                if (p.was == "bild")
                    ist = o->bilder.value(0);
                else if (p.was == "option")
                    ist = option_nr(p.zeile) ? option_nr(p.zeile)->beschriftung
                                             : QStringLiteral("[not listed]");
                else if (p.was == "optionen")
                    ist = QString::number(
                        t->optionen.size() == 1 && t->optionen[0].nummer == 0 ? 0 : t->optionen.size());
                else if (p.was == "zeile" || p.was == "hinweis" || p.was == "ergebnis" || p.was == "fest")
                    ist = zeilentext(*o, p);
                else
                    continue;
                EXPECT_EQ(ist.toStdString(), p.text) << wo << " " << p.was << p.zeile;
                ++geprueft;
            }
        }
    }
    EXPECT_GT(geprueft, 0);
}

}  // namespace
