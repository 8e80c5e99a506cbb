/*
 * Turns a formula text such as "h = 2 · r; r = a / 4" into the values of one wanted symbol. The
 * text is cut into tokens, the tokens are split at ";" into rows, and a recursive descent over the
 * wanted row's right side computes while it reads, with no tree in between. A symbol met on the
 * way goes through a callback, which may start a further descent over the row that defines it. All
 * descents of one call share the token list, the error string and the flag for an unreadable text,
 * and a filled error string stops their loops.
 */
#include "tests/komplettliste/text_rechnen.h"

#include <QStringList>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

// Each value is a set: "a ± b" has two, and a sum of two of them four.
using Werte = std::vector<double>;
// Every "±" can double a set, so six of them in a sum already give 64 values. verknuepft drops the
// pairs beyond this, which keeps a long text from growing without bound.
constexpr std::size_t hoechstens_werte = 64;

// For a root, an empty text means that the index is in wert; otherwise text names the symbol that
// holds the index.
struct Token {
    enum class Art { zahl, wort, zeichen, hoch, wurzel, ende };
    Art art = Art::ende;
    QString text;     // a word, an operator or bracket, a root's index ("" for a square root)
    double wert = 0;  // a number, a raised power
};

// The position of a sign is its digit: indexOf gives 3 for "³" and for "₃". The order of both
// strings must therefore stay as it is.
const QString hochzahlen = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
const QString tiefzahlen = QStringLiteral("₀₁₂₃₄₅₆₇₈₉");

bool ist_wortzeichen(QChar z) {
    return z.isLetter() || z.isMark() || tiefzahlen.contains(z) || z == '\'' || z == '_';
}

// Reads the text once from front to back. i_ is never set back, so one object serves one call of
// alle.
class Zerleger {
  public:
    explicit Zerleger(const QString& text) : t_(text) {}

    std::vector<Token> alle(QString& fehler) {
        std::vector<Token> tokens;
        // The space at the end belongs to the match. The root is tested before the words, since
        // "Wurzel" would otherwise be read as a symbol.
        static const QString wurzel = QStringLiteral("Wurzel aus ");
        while (i_ < t_.size()) {
            const QChar z = t_[i_];
            if (z == ' ') {
                ++i_;
            } else if (t_.mid(i_).startsWith(wurzel)) {
                i_ += wurzel.size();
                tokens.push_back({Token::Art::wurzel, {}, 2});
            } else if (z.isDigit()) {
                const qsizetype anfang = i_;
                // A comma belongs to the number only with a digit right after it: "1,5" is 1.5.
                while (i_ < t_.size() &&
                       (t_[i_].isDigit() || (t_[i_] == ',' && i_ + 1 < t_.size() && t_[i_ + 1].isDigit())))
                    ++i_;
                const double zahl = t_.mid(anfang, i_ - anfang).replace(',', '.').toDouble();
                // The number just read may be a root's index: "3. Wurzel aus " becomes one root
                // token with index 3. A point anywhere else outside a "_(…)" mark is an unknown
                // sign and ends in an error.
                if (t_.mid(i_).startsWith(QStringLiteral(". ") + wurzel)) {
                    i_ += 2 + wurzel.size();
                    tokens.push_back({Token::Art::wurzel, {}, zahl});
                } else {
                    tokens.push_back({Token::Art::zahl, {}, zahl});
                }
            } else if (hochzahlen.contains(z) || z == QChar(0x207B)) {
                const bool negativ = z == QChar(0x207B);
                if (negativ)
                    ++i_;
                // Adjacent raised digits form one number: "x⁻¹²" gives the power -12.
                double zahl = 0;
                for (; i_ < t_.size() && hochzahlen.contains(t_[i_]); ++i_)
                    zahl = 10 * zahl + hochzahlen.indexOf(t_[i_]);
                tokens.push_back({Token::Art::hoch, {}, negativ ? -zahl : zahl});
            } else if (ist_wortzeichen(z)) {
                tokens.push_back({Token::Art::wort, wort(), 0});
                // In "n-te Wurzel aus " the index has already been stored as a word. That token is
                // replaced by a root which keeps the word as its index, to be looked up when the
                // root is computed.
                if (t_.mid(i_).startsWith(QStringLiteral("-te ") + wurzel)) {
                    i_ += 4 + wurzel.size();
                    tokens.back() = {Token::Art::wurzel, tokens.back().text, 0};
                }
            } else if (QStringLiteral("()+-·×/÷±∓=;^°").contains(z)) {
                tokens.push_back({Token::Art::zeichen, QString(z), 0});
                ++i_;
            } else {
                fehler = QStringLiteral("the sign \"%1\"").arg(z);
                return {};
            }
        }
        // The closing end token is what rechne_text counts on when it looks for rows up to the
        // last token but one.
        tokens.push_back({});
        return tokens;
    }

  private:
    // A symbol with its marks: letters, accents, subscripts, primes, and "_x" or "_(…)".
    QString wort() {
        // Letters that touch are one symbol: "ab" is not a · b, and "sinα" is not the sine of α. A
        // plain digit ends the word unless it follows "_", so "a₂" and "a_2" are symbols, while
        // "a2" reads as a · 2.
        const qsizetype anfang = i_;
        while (i_ < t_.size() && ist_wortzeichen(t_[i_])) {
            if (t_[i_] == '_' && i_ + 1 < t_.size() && t_[i_ + 1] == '(') {
                // Everything up to the closing bracket belongs to the mark, spaces and operators
                // included. Without a closing bracket the symbol runs to the end of the text.
                i_ = t_.indexOf(')', i_);
                if (i_ < 0)
                    i_ = t_.size();
                else
                    ++i_;
                continue;
            }
            ++i_;
            if (i_ < t_.size() && t_[i_ - 1] == '_')
                while (i_ < t_.size() &&
                       (t_[i_].isLetter() || t_[i_].isMark() || (t_[i_] >= '0' && t_[i_] <= '9')))
                    ++i_;
        }
        return t_.mid(anfang, i_ - anfang);
    }

    const QString& t_;
    qsizetype i_ = 0;
};

// The functions a text names, each of one operand, in radians; `winkel` says whether an angle goes
// in or comes out.
struct Funktion {
    double (*wert)(double);
    enum class Winkel { keiner, hinein, heraus } winkel = Winkel::keiner;
};

const std::map<QString, Funktion>& funktionen() {
    using W = Funktion::Winkel;
    static const std::map<QString, Funktion> tabelle = {
        {"sin", {[](double x) { return std::sin(x); }, W::hinein}},
        {"cos", {[](double x) { return std::cos(x); }, W::hinein}},
        {"tan", {[](double x) { return std::tan(x); }, W::hinein}},
        {"cot", {[](double x) { return 1 / std::tan(x); }, W::hinein}},
        {"arcsin", {[](double x) { return std::asin(x); }, W::heraus}},
        {"arccos", {[](double x) { return std::acos(x); }, W::heraus}},
        {"arctan", {[](double x) { return std::atan(x); }, W::heraus}},
        {"sinh", {[](double x) { return std::sinh(x); }}},
        {"cosh", {[](double x) { return std::cosh(x); }}},
        {"tanh", {[](double x) { return std::tanh(x); }}},
        {"ln", {[](double x) { return std::log(x); }}},
        {"lg", {[](double x) { return std::log10(x); }}},
        {"log", {[](double x) { return std::log10(x); }}},
        {"exp", {[](double x) { return std::exp(x); }}},
    };
    return tabelle;
}

constexpr double bogen_je_grad = std::numbers::pi / 180;

// A function's value with its angle in the text's unit.
double in_mass(const Funktion& f, double x, Winkelmass mass) {
    // The functions compute in radians. With degrees the angle is converted on its way in or out:
    // arcsin of 0.5 is π/6, divided by π/180 gives 30.
    if (mass == Winkelmass::bogenmass)
        return f.wert(x);
    if (f.winkel == Funktion::Winkel::hinein)
        return f.wert(x * bogen_je_grad);
    if (f.winkel == Funktion::Winkel::heraus)
        return f.wert(x) / bogen_je_grad;
    return f.wert(x);
}

// Applies op to every pair, with b running fastest: {1, 2} and {10, 20} added give 11, 21, 12, 22.
// An empty set on either side, as an error leaves behind, gives an empty set.
Werte verknuepft(const Werte& a, const Werte& b, const std::function<double(double, double)>& op) {
    Werte aus;
    for (double x : a)
        for (double y : b)
            if (aus.size() < hoechstens_werte)
                aus.push_back(op(x, y));
    return aus;
}

Werte beide_vorzeichen(const Werte& a) {
    Werte aus = a;
    for (double x : a) aus.push_back(-x);
    return aus;
}

// One row side by recursive descent; a symbol that no value names is looked up among the text's
// definitions.
class Rechner {
  public:
    // Tokens, symbol and unlesbar are kept by reference and must outlive the object. The range
    // [anfang, ende) is one side of a row within the list of the whole text.
    Rechner(const std::vector<Token>& tokens, std::size_t anfang, std::size_t ende,
            const std::function<Werte(const QString&, QString&)>& symbol, Winkelmass mass, bool& unlesbar)
        : t_(tokens), i_(anfang), ende_(ende), symbol_(symbol), mass_(mass), unlesbar_(unlesbar) {}

    // Entry point for a whole side. The descent stops at a token that fits nowhere, such as a
    // surplus ")", so a side is read properly only if i_ has reached its end.
    Werte ganz(QString& fehler) {
        Werte w = summe(fehler);
        if (fehler.isEmpty() && i_ != ende_)
            fehler = QStringLiteral("text after the formula");
        // A symbol that no row names leaves the text a formula; anything else makes it none.
        unlesbar_ = unlesbar_ || (!fehler.isEmpty() && !fehler.startsWith(QStringLiteral("the symbol")));
        return w;
    }

  private:
    // Past the side's end this gives an end token, so the rules below need no bounds check and
    // cannot run into the next row.
    const Token& jetzt() const { return i_ < ende_ ? t_[i_] : ende_token_; }
    bool ist(const char* zeichen) const {
        return jetzt().art == Token::Art::zeichen && jetzt().text == QString::fromUtf8(zeichen);
    }

    // The lowest rank. For "3 ± 1" the right operand becomes {1, -1} and is added, which gives 4
    // and 2 in that order; "∓" is treated the same way.
    Werte summe(QString& fehler) {
        Werte w = produkt(fehler);
        while (fehler.isEmpty() && (ist("+") || ist("-") || ist("±") || ist("∓"))) {
            const QString op = t_[i_++].text;
            Werte b = produkt(fehler);
            if (op == "±" || op == "∓")
                b = beide_vorzeichen(b);
            w = verknuepft(w, b, [&op](double x, double y) { return op == "-" ? x - y : x + y; });
        }
        return w;
    }

    // Signs are left out on purpose: if "-" could begin a factor, "a - b" would be read as a
    // product.
    bool faengt_operand_an() const {
        const Token& t = jetzt();
        return t.art == Token::Art::zahl || t.art == Token::Art::wort || t.art == Token::Art::wurzel ||
               ist("(");
    }

    // Works strictly from left to right, side by side factors included: "1 / 2a" is (1 / 2) · a.
    // An empty op means multiply.
    Werte produkt(QString& fehler) {
        Werte w = vorzeichen(fehler);
        while (fehler.isEmpty()) {
            QString op;
            if (ist("·") || ist("×") || ist("/") || ist("÷"))
                op = t_[i_++].text;
            else if (!faengt_operand_an())  // "2α": a number and a symbol side by side
                break;
            const Werte b = vorzeichen(fehler);
            const bool teilen = op == "/" || op == "÷";
            w = verknuepft(w, b, [teilen](double x, double y) { return teilen ? x / y : x * y; });
        }
        return w;
    }

    // A sign ranks below a power, so "-x²" is -(x²). It calls itself, so several signs in a row
    // are accepted.
    Werte vorzeichen(QString& fehler) {
        if (ist("-") || ist("+") || ist("±") || ist("∓")) {
            const QString op = t_[i_++].text;
            const Werte w = vorzeichen(fehler);
            if (op == "+")
                return w;
            return op == "-" ? verknuepft(w, {-1.0}, std::multiplies<double>()) : beide_vorzeichen(w);
        }
        return potenz(fehler);
    }

    Werte potenz(QString& fehler) {
        Werte w = operand(fehler);
        return exponent(w, fehler);
    }

    // Applies whatever follows an operand, each mark to the result so far. "180°" in radians is
    // 180 · π/180 = π, while in degrees the sign is merely skipped.
    Werte exponent(Werte w, QString& fehler) {
        while (fehler.isEmpty()) {
            if (jetzt().art == Token::Art::hoch) {
                const double n = t_[i_++].wert;
                w = verknuepft(w, {n}, [](double x, double y) { return std::pow(x, y); });
            } else if (ist("°")) {  // an angle in degrees, in radians a share of π
                ++i_;
                if (mass_ == Winkelmass::bogenmass)
                    w = verknuepft(w, {bogen_je_grad}, std::multiplies<double>());
            } else if (ist("^")) {
                ++i_;
                // Just one operand is taken as exponent: "e^(-k · t)" needs its brackets, because
                // a bare sign after "^" is no operand.
                const Werte n = operand(fehler);
                w = verknuepft(w, n, [](double x, double y) { return std::pow(x, y); });
            } else {
                break;
            }
        }
        return w;
    }

    Werte operand(QString& fehler) {
        const Token t = jetzt();
        if (t.art == Token::Art::zahl) {
            ++i_;
            return {t.wert};
        }
        if (ist("(")) {
            ++i_;
            Werte w = summe(fehler);
            if (fehler.isEmpty() && !ist(")"))
                fehler = QStringLiteral("a bracket that does not close");
            ++i_;
            return w;
        }
        if (t.art == Token::Art::wurzel) {
            ++i_;
            double index = t.wert;
            if (!t.text.isEmpty()) {
                const Werte n = symbol_(t.text, fehler);
                // An empty set means that the lookup has failed and filled fehler; the 0 then
                // merely stands in, since the result is discarded.
                index = n.empty() ? 0 : n.front();
            }
            // The root takes a single operand, so in "Wurzel aus (w) · 2" the factor stays
            // outside, and a power behind the bracket applies to the root.
            const Werte w = operand(fehler);
            // An odd root of a negative number is negative: "3. Wurzel aus (-8)" is -2.
            return verknuepft(w, {index}, [](double x, double n) {
                const bool ungerade = n == std::floor(n) && std::fmod(n, 2) != 0;
                return x < 0 && ungerade ? -std::pow(-x, 1 / n) : std::pow(x, 1 / n);
            });
        }
        if (t.art == Token::Art::wort && t.text.startsWith(QStringLiteral("log")) && t.text.size() > 3) {
            // A logarithm to the base in its subscript: "log₂ n".
            ++i_;
            // symbol_schluessel turns subscripts into plain digits but "0" into "o", which is
            // undone here: "log₁₀" gives "1o", then 10.
            const double basis = symbol_schluessel(t.text.mid(3)).replace('o', '0').toDouble();
            Werte w;
            for (double x : potenz(fehler)) w.push_back(std::log(x) / std::log(basis));
            return w;
        }
        if (const auto f = funktionen().find(t.text); t.art == Token::Art::wort && f != funktionen().end()) {
            ++i_;
            // A power on the function is the power of its value: "sin² α" = (sin α)².
            double hoch = 1;
            if (jetzt().art == Token::Art::hoch)
                hoch = t_[i_++].wert;
            // The argument is a power, not a product: "sin α / 4" is (sin α) / 4, and "sin 30°"
            // takes the degree sign along.
            const Werte argument = potenz(fehler);
            Werte w;
            for (double x : argument) w.push_back(std::pow(in_mass(f->second, x, mass_), hoch));
            return w;
        }
        if (t.art == Token::Art::wort) {
            ++i_;
            return symbol_(t.text, fehler);
        }
        // The first error is kept, since a later one is often just its consequence.
        if (fehler.isEmpty())
            fehler = t.art == Token::Art::ende
                         ? QStringLiteral("a formula that ends early")
                         : QStringLiteral("\"%1\" where an operand belongs").arg(t.text);
        return {};
    }

    const std::vector<Token>& t_;
    std::size_t i_;
    std::size_t ende_;
    const std::function<Werte(const QString&, QString&)>& symbol_;
    Winkelmass mass_;
    bool& unlesbar_;
    const Token ende_token_{};
};

// A side of a row: tokens [anfang, ende).
struct Seite {
    std::size_t anfang, ende;
};

}  // namespace

// Folds the spellings of a symbol into one key: "v₀", "v_0" and "vo" all become "vo", and "v_(a
// b)" becomes "vab".
QString symbol_schluessel(const QString& symbol) {
    QString aus;
    for (QChar z : symbol) {
        if (const qsizetype tief = tiefzahlen.indexOf(z); tief >= 0)
            z = QChar(static_cast<char16_t>(u'0' + tief));
        if (z == '_' || z == '(' || z == ')' || z == ' ')
            continue;
        aus += z == '0' ? QChar('o') : z;
    }
    return aus;
}

Textergebnis rechne_text(const QString& text, const QString& gesucht, const std::map<QString, double>& werte,
                         Winkelmass mass) {
    Textergebnis ergebnis;
    Zerleger zerleger(text);
    const std::vector<Token> tokens = zerleger.alle(ergebnis.fehler);
    if (!ergebnis.fehler.isEmpty())
        return ergebnis;
    // The rows, each "symbol = side"; a row of any other form defines nothing.
    std::map<QString, Seite> definiert;
    for (std::size_t i = 0; i + 1 < tokens.size();) {
        std::size_t ende = i;
        while (ende + 1 < tokens.size() &&
               !(tokens[ende].art == Token::Art::zeichen && tokens[ende].text == ";"))
            ++ende;
        // A row needs a symbol, "=" and at least one token after it. In "a = b = c" the side ends
        // at the second "=", so only b is computed.
        if (ende > i + 2 && tokens[i].art == Token::Art::wort && tokens[i + 1].text == "=") {
            std::size_t seite_ende = i + 2;
            while (seite_ende < ende && tokens[seite_ende].text != "=") ++seite_ende;
            // try_emplace keeps the first row when a symbol is defined twice.
            definiert.try_emplace(symbol_schluessel(tokens[i].text), Seite{i + 2, seite_ende});
        }
        i = ende + 1;
    }
    const auto gefunden = definiert.find(symbol_schluessel(gesucht));
    if (gefunden == definiert.end()) {
        ergebnis.fehler = QStringLiteral("no row gives %1").arg(gesucht);
        return ergebnis;
    }
    int tiefe = 0;
    bool unlesbar = false;
    // A std::function and not auto, because the lambda hands itself to the nested Rechner.
    std::function<Werte(const QString&, QString&)> symbol = [&](const QString& name,
                                                                QString& fehler) -> Werte {
        const QString schluessel = symbol_schluessel(name);
        // Given values come first, then rows, then π and e, so a caller's "e" replaces Euler's
        // number. The search uses the folded key, so the keys of werte must be folded too: "vo" is
        // found, "v0" is not.
        if (const auto w = werte.find(schluessel); w != werte.end())
            return {w->second};
        // The wanted symbol is not expanded again, and the depth limit ends circles among the
        // others, such as "b = c; c = b". Either case falls through to the constants and then to
        // the error.
        if (const auto d = definiert.find(schluessel);
            d != definiert.end() && schluessel != symbol_schluessel(gesucht) && tiefe < 8) {
            ++tiefe;
            Werte w = Rechner(tokens, d->second.anfang, d->second.ende, symbol, mass, unlesbar).ganz(fehler);
            --tiefe;
            return w;
        }
        if (name == "π")
            return {std::numbers::pi};
        if (name == "e")
            return {std::numbers::e};
        if (fehler.isEmpty())
            fehler = QStringLiteral("the symbol %1 that no row names").arg(name);
        return {};
    };
    ergebnis.werte = Rechner(tokens, gefunden->second.anfang, gefunden->second.ende, symbol, mass, unlesbar)
                         .ganz(ergebnis.fehler);
    ergebnis.unlesbar = unlesbar;
    // The descent can return partial values after an error, and the caller must not see them.
    if (!ergebnis.fehler.isEmpty())
        ergebnis.werte.clear();
    return ergebnis;
}
