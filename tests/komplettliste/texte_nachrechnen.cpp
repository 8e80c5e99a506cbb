// numarel-texte-nachrechnen LIST: every formula text of the complete list computed against its routine.
// For each card with a result row, random values go into its input rows through the real window, as
// a user types them, and the result the routine shows must be a value that the text beneath
// the picture gives for the same values. Prints each card that differs, then the counts; exit status
// 0 only when none differs. A text it cannot compute (words, a symbol no row names) is counted apart.
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>

#include <QTest>
#include <numbers>

#include "app/bedienung/fensterlauf.h"
#include "app/form1_numarel.h"
#include "formula_core/formularzugriff.h"
#include "formula_core/gruppentypen.h"
#include "tests/faelle/fall_lauf.h"
#include "tests/komplettliste/seite_lesen.h"
#include "tests/komplettliste/text_rechnen.h"

namespace {

// The symbols a row label begins with: "r - Radius ( cm )" names r, "e = f - Diagonale ( cm )" e and
// f, "G1 (G2) - Gradlänge ( m )" G1 and G2.
QStringList symbole_der_zeile(const QString& label) {
    static const QRegularExpression trenner(QStringLiteral(" = | \\(|\\)"));
    return label.section(QStringLiteral(" - "), 0, 0).split(trenner, Qt::SkipEmptyParts);
}

std::optional<double> zahl(const QString& text) {
    bool ok = false;
    const double wert = QLocale(QLocale::German).toDouble(text.trimmed(), &ok);
    return ok && std::isfinite(wert) ? std::optional<double>(wert) : std::nullopt;
}

bool in_grad(const GeleseneZeile& z) {
    return z.text.contains(QStringLiteral("( ° Grad )"));
}
constexpr double grad = std::numbers::pi / 180;

// A card that says its angle is converted computes in radians, where an angle in degrees is that
// many 180ths of π; any other card in the degrees its rows name, so that "s = σ · r" under σ in
// "° Grad" gives 180 for σ = 90 and r = 2.
Winkelmass winkelmass_der_karte(const GeleseneOption& o) {
    for (const GeleseneZeile& z : o.zeilen)
        if (z.klasse == QStringLiteral("hinweis") && (z.text == QString::fromUtf8(HINWEIS_GRAD_IN_BOGEN) ||
                                                      z.text == QString::fromUtf8(HINWEIS_BOGEN_IN_GRAD)))
            return Winkelmass::bogenmass;
    return Winkelmass::grad;
}

// A value a reader accepts as the routine's: equal up to the rounding of the shown digits.
bool stimmt(double text, double routine) {
    return std::abs(text - routine) <= 1e-6 * std::max(1.0, std::abs(routine));
}

// Types a value into box `zeile` as a user does: the box emptied from its end, then the keys.
void tippe(Form1_Numarel& f, int zeile, const QString& text) {
    WTextBox* box = box_von(f, zeile);
    klicke(box->qt_widget());
    QTest::keyClick(box->qt_widget(), Qt::Key_End);
    for (int rest = box->GetText().GetLength(); rest > 0; --rest)
        QTest::keyClick(box->qt_widget(), Qt::Key_Backspace);
    QTest::keyClicks(box->qt_widget(), text);
}

enum class Urteil { stimmt, weicht_ab, nicht_berechenbar, routine_ohne_wert };

struct Karte {
    int fach;
    const GelesenerTitel& titel;
    const GeleseneOption& option;
};

Urteil pruefe(Fensterlauf& lauf, const Karte& k, std::mt19937& zufall, QString& bericht) {
    Form1_Numarel& f = *lauf.fenster();
    const GeleseneOption& o = k.option;
    const QString text = o.namen.value(0);
    QString gesucht;
    double ergebnis_einheit = 1;
    std::map<QString, double> feste;
    struct Eingabezeile {
        int zeile;
        QStringList symbole;
        bool winkel;
    };
    std::vector<Eingabezeile> eingaben;
    const Winkelmass mass = winkelmass_der_karte(o);
    const double je_grad = mass == Winkelmass::bogenmass ? grad : 1;
    for (const GeleseneZeile& z : o.zeilen) {
        const QStringList symbole = symbole_der_zeile(z.text);
        if (z.klasse == QStringLiteral("ergebnis")) {
            gesucht = symbole.value(0);
            ergebnis_einheit = in_grad(z) ? je_grad : 1;
        } else if (!z.wert.isEmpty() && zahl(z.wert)) {
            for (const QString& s : symbole)
                feste[symbol_schluessel(s)] = *zahl(z.wert) * (in_grad(z) ? je_grad : 1);
        } else if (z.klasse.isEmpty()) {
            eingaben.push_back({z.zeile, symbole, in_grad(z)});
        }
    }
    if (const std::string grund = waehle_titel(f, k.fach, k.titel.titel); !grund.empty()) {
        bericht = QString::fromStdString(grund);
        return Urteil::routine_ohne_wert;
    }
    if (const std::string grund = waehle_option(f, o.nummer); !grund.empty()) {
        bericht = QString::fromStdString(grund);
        return Urteil::routine_ohne_wert;
    }
    // Angles between 10° and 70°, other values first between 0,5 and 9,5, as three decimals a user
    // types; a set the routine refuses (a root of a negative, a triangle that cannot be) is drawn
    // again, each value then of a size of its own between 0,05 and 95.
    std::uniform_real_distribution<double> winkel(10, 70), wert(0.5, 9.5);
    std::uniform_int_distribution<int> groesse(-1, 1);
    for (int versuch = 0; versuch < 20; ++versuch) {
        std::map<QString, double> werte = feste;
        std::vector<std::pair<int, QString>> getippt;
        QString belegung;
        for (const auto& [zeile, symbole, ist_winkel] : eingaben) {
            const double gezogen = ist_winkel     ? winkel(zufall)
                                   : versuch == 0 ? wert(zufall)
                                                  : wert(zufall) * std::pow(10.0, groesse(zufall));
            const QString zahltext = QString::number(gezogen, 'f', 3).replace('.', ',');
            for (const QString& s : symbole)
                werte[symbol_schluessel(s)] = *zahl(zahltext) * (ist_winkel ? je_grad : 1);
            getippt.emplace_back(zeile, zahltext);
            belegung +=
                (belegung.isEmpty() ? "" : ", ") + symbole.join(QStringLiteral(" = ")) + " = " + zahltext;
        }
        const Textergebnis t = rechne_text(text, gesucht, werte, mass);
        if (t.unlesbar) {
            bericht = t.fehler;
            return Urteil::weicht_ab;
        }
        if (!t.fehler.isEmpty()) {
            bericht = t.fehler;
            return Urteil::nicht_berechenbar;
        }
        const qsizetype meldungen = lauf.meldungen().size();
        for (const auto& [zeile, zahltext] : getippt) tippe(f, zeile, zahltext);
        const std::optional<double> routine = zahl(f.textb_ergebnis->GetText().qt());
        if (lauf.meldungen().size() != meldungen || !routine)
            continue;
        if (std::any_of(t.werte.begin(), t.werte.end(),
                        [&](double w) { return stimmt(w, *routine * ergebnis_einheit); }))
            return Urteil::stimmt;
        QStringList gibt;
        for (double w : t.werte)
            if (std::isfinite(w))
                gibt << QString::number(w / ergebnis_einheit, 'g', 10);
        if (gibt.isEmpty())
            gibt << QStringLiteral("no value");
        bericht = QStringLiteral("with %1 the routine shows %2, the text gives %3")
                      .arg(belegung, f.textb_ergebnis->GetText().qt(), gibt.join(QStringLiteral(" or ")));
        return Urteil::weicht_ab;
    }
    bericht = QStringLiteral("the routine showed no value for any values drawn");
    return Urteil::routine_ohne_wert;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: numarel-texte-nachrechnen LIST\n");
        return 2;
    }
    const auto anwendung = starte_fensterlauf(argc, argv);
    QFile datei(QString::fromLocal8Bit(argv[1]));
    if (!datei.open(QIODevice::ReadOnly)) {
        std::printf("%s: cannot be read\n", argv[1]);
        return 1;
    }
    const GeleseneSeite seite = lies_seite(datei.readAll());
    // The same values on every run, so that a card that differs differs again.
    std::mt19937 zufall(108);
    // One window for every card, which shows its results to nine decimals.
    Fensterlauf lauf([] { schreibe_kommastellen({3, 9}); });
    if (!lauf.fenster()) {
        std::printf("no window: %s\n", lauf.fehler().c_str());
        return 1;
    }
    std::map<Urteil, int> anzahl;
    std::map<QString, int> gruende;
    for (std::size_t fach = 0; fach < seite.faecher.size(); ++fach)
        for (const GelesenerTitel& t : seite.faecher[fach].titel)
            for (const GeleseneOption& o : t.optionen) {
                const bool hat_ergebnis = std::any_of(
                    o.zeilen.begin(), o.zeilen.end(),
                    [](const GeleseneZeile& z) { return z.klasse == QStringLiteral("ergebnis"); });
                if (!hat_ergebnis || o.namen.value(0).startsWith(QStringLiteral("Zeichnung: ")))
                    continue;
                QString bericht;
                const Urteil u = pruefe(lauf, {static_cast<int>(fach) + 1, t, o}, zufall, bericht);
                ++anzahl[u];
                if (u == Urteil::weicht_ab)
                    std::printf("%s (%s, option %d): \"%s\": %s\n", qPrintable(o.bilder.value(0)),
                                qPrintable(t.titel), o.nummer, qPrintable(o.namen.value(0)),
                                qPrintable(bericht));
                else if (u == Urteil::routine_ohne_wert)
                    std::printf("not compared: %s (%s, option %d): %s\n", qPrintable(o.bilder.value(0)),
                                qPrintable(t.titel), o.nummer, qPrintable(bericht));
                else if (u == Urteil::nicht_berechenbar)
                    ++gruende[bericht.section(' ', 0, 2)];
            }
    std::printf(
        "%d texts agree with their routines, %d differ; %d could not be computed, %d routines showed no "
        "value\n",
        anzahl[Urteil::stimmt], anzahl[Urteil::weicht_ab], anzahl[Urteil::nicht_berechenbar],
        anzahl[Urteil::routine_ohne_wert]);
    for (const auto& [grund, n] : gruende) std::printf("  %d: %s ...\n", n, qPrintable(grund));
    return anzahl[Urteil::weicht_ab] == 0 ? 0 : 1;
}
