#include "tools/komplettliste/formeltext.h"

#include <QHash>
#include <QRegularExpression>
#include <vector>

namespace {

// A piece of the line: an operand (letters, numbers, a finished fraction or root), an operator that
// stands between blanks, a function name that a blank follows, or a blank of the source.
struct Stueck {
    enum class Art { operand, operator_, funktion, raum };
    Art art = Art::operand;
    QString text;
};

const QHash<QString, QString>& zeichen() {
    static const QHash<QString, QString> tabelle = {
        {"alpha", "α"},      {"beta", "β"},      {"gamma", "γ"},   {"delta", "δ"},  {"epsilon", "ϵ"},
        {"varepsilon", "ε"}, {"zeta", "ζ"},      {"eta", "η"},     {"theta", "θ"},  {"vartheta", "ϑ"},
        {"iota", "ι"},       {"kappa", "κ"},     {"lambda", "λ"},  {"mu", "μ"},     {"nu", "ν"},
        {"xi", "ξ"},         {"pi", "π"},        {"rho", "ρ"},     {"varrho", "ϱ"}, {"sigma", "σ"},
        {"tau", "τ"},        {"upsilon", "υ"},   {"phi", "ϕ"},     {"varphi", "φ"}, {"chi", "χ"},
        {"psi", "ψ"},        {"omega", "ω"},     {"Gamma", "Γ"},   {"Delta", "Δ"},  {"Theta", "Θ"},
        {"Lambda", "Λ"},     {"Xi", "Ξ"},        {"Pi", "Π"},      {"Sigma", "Σ"},  {"Upsilon", "Υ"},
        {"Phi", "Φ"},        {"Psi", "Ψ"},       {"Omega", "Ω"},   {"ell", "ℓ"},    {"infty", "∞"},
        {"circ", "°"},       {"degree", "°"},    {"cdots", "…"},   {"ldots", "…"},  {"dots", "…"},
        {"uparrow", "↑"},    {"downarrow", "↓"}, {"partial", "∂"}, {"%", "%"},      {"{", "{"},
        {"}", "}"},          {"&", "&"},         {"#", "#"},       {"_", "_"},      {"prime", "'"},
    };
    return tabelle;
}

const QHash<QString, QString>& operatoren() {
    static const QHash<QString, QString> tabelle = {
        {"cdot", "·"},   {"times", "×"},      {"div", "÷"}, {"pm", "±"},         {"mp", "∓"},
        {"approx", "≈"}, {"ne", "≠"},         {"neq", "≠"}, {"le", "≤"},         {"leq", "≤"},
        {"ge", "≥"},     {"geq", "≥"},        {"sim", "∼"}, {"propto", "∝"},     {"parallel", "∥"},
        {"perp", "⊥"},   {"rightarrow", "→"}, {"to", "→"},  {"Rightarrow", "⇒"}, {"leftrightarrow", "↔"},
        {"in", "∈"},     {"equiv", "≡"},
    };
    return tabelle;
}

const QStringList& funktionen() {
    static const QStringList namen = {"sin",  "cos",  "tan",  "cot", "arcsin", "arccos", "arctan",
                                      "sinh", "cosh", "tanh", "ln",  "lg",     "log",    "exp",
                                      "lim",  "max",  "min",  "det", "sgn"};
    return namen;
}

// Commands that change only the look.
const QStringList& ohne_text() {
    static const QStringList namen = {"displaystyle",
                                      "scriptstyle",
                                      "textstyle",
                                      "scriptscriptstyle",
                                      "limits",
                                      "nolimits",
                                      "big",
                                      "Big",
                                      "bigl",
                                      "bigr",
                                      "Bigl",
                                      "Bigr",
                                      "!"};
    return namen;
}

// The combining accent each accent command sets over every letter of its argument.
const QHash<QString, QChar>& akzente() {
    static const QHash<QString, QChar> tabelle = {
        {"overline", QChar(0x0305)}, {"bar", QChar(0x0304)}, {"hat", QChar(0x0302)},   {"dot", QChar(0x0307)},
        {"ddot", QChar(0x0308)},     {"vec", QChar(0x20D7)}, {"tilde", QChar(0x0303)},
    };
    return tabelle;
}

// Digits and signs raised ('^') or lowered ('_') as Unicode writes them; empty when the text holds
// anything else, which then keeps its TeX mark.
QString versetzt(const QString& text, QChar zeichen) {
    static const QString normal = QStringLiteral("0123456789+-");
    static const QString hoch = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹⁺⁻");
    static const QString tief = QStringLiteral("₀₁₂₃₄₅₆₇₈₉₊₋");
    const QString& ziel = zeichen == '^' ? hoch : tief;
    QString aus;
    for (QChar z : text) {
        const qsizetype i = normal.indexOf(z);
        if (i < 0)
            return {};
        aus += ziel[i];
    }
    return aus;
}

// A root with its radicand, which it captures.
const QRegularExpression& wurzel() {
    static const QRegularExpression muster(QStringLiteral("^(?:\\d+\\. |\\S+-te )?Wurzel aus (\\(.*\\))$"));
    return muster;
}

// True when the text reads as one operand without brackets: no blank outside brackets, no leading
// sign; a root counts as one operand, as its radicand stands in brackets.
bool ist_einfach(const QString& text) {
    if (const QRegularExpressionMatch treffer = wurzel().match(text); treffer.hasMatch())
        return ist_einfach(treffer.captured(1));
    if (text.isEmpty())
        return true;
    if (text.front() == '-' || text.front() == '+' || text.front() == QChar(0x00B1))
        return false;
    int tiefe = 0;
    for (QChar z : text) {
        tiefe += z == '(' || z == '[' ? 1 : z == ')' || z == ']' ? -1 : 0;
        if (z == ' ' && tiefe == 0)
            return false;
    }
    return true;
}

QString geklammert(const QString& text) {
    return ist_einfach(text) ? text : '(' + text + ')';
}

QString verbinde(const std::vector<Stueck>& stuecke) {
    QString aus;
    bool vorzeichen_moeglich = true;  // at the start, after an operator or an opening bracket
    for (const Stueck& s : stuecke) {
        switch (s.art) {
            case Stueck::Art::operator_:
                if (vorzeichen_moeglich && (s.text == "-" || s.text == "+" || s.text == "±")) {
                    aus += s.text;
                } else {
                    aus += ' ' + s.text + ' ';
                    vorzeichen_moeglich = true;
                }
                continue;
            case Stueck::Art::funktion:
                aus += s.text + ' ';
                break;
            case Stueck::Art::raum:
                aus += ' ';
                break;
            case Stueck::Art::operand:
                aus += s.text;
                break;
        }
        vorzeichen_moeglich =
            s.art == Stueck::Art::operand &&
            (s.text.endsWith('(') || s.text.endsWith('[') || s.text.endsWith(QStringLiteral("; ")));
    }
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    aus.replace(blanks, QStringLiteral(" "));
    aus.replace(QStringLiteral("( "), QStringLiteral("("));
    aus.replace(QStringLiteral(" )"), QStringLiteral(")"));
    return aus.trimmed();
}

// Operators that end a term, as opposed to "·", "×", "÷" and "/", which join its factors.
bool trennt_glieder(const QString& wort) {
    static const QStringList zeichen = {"=", "+", "-", "±", "∓", "<", ">", ":", "≈", "≠", "≤",
                                        "≥", "∼", "∝", "∥", "⊥", "→", "⇒", "↔", "∈", "≡"};
    return zeichen.contains(wort);
}

bool verbindet_faktoren(const QString& wort) {
    return wort == "·" || wort == "×" || wort == "÷" || wort == "/" || wort == "*";
}

// The words of one bracket level: split at its blanks, a root with its radicand and a function with
// its argument as one word each ("Wurzel aus (x)", "3. Wurzel aus (x)", "cos² α").
QStringList woerter_der_ebene(const QString& text) {
    QStringList woerter;
    QString wort;
    int tiefe = 0;
    for (QChar z : text) {
        tiefe += z == '(' || z == '[' ? 1 : z == ')' || z == ']' ? -1 : 0;
        if (z == ' ' && tiefe == 0) {
            woerter << wort;
            wort.clear();
        } else {
            wort += z;
        }
    }
    woerter << wort;
    static const QRegularExpression funktion(QStringLiteral("^[a-z]+[⁰¹²³⁴⁵⁶⁷⁸⁹⁻]*$"));
    QStringList vereint;
    for (qsizetype i = 0; i < woerter.size(); ++i) {
        QString w = woerter[i];
        const bool vor_wurzel = i + 1 < woerter.size() && woerter[i + 1] == QStringLiteral("Wurzel") &&
                                (w.endsWith('.') || w.endsWith(QStringLiteral("-te")));
        if (vor_wurzel)
            w += ' ' + woerter[++i];
        if (w.endsWith(QStringLiteral("Wurzel")) && i + 2 < woerter.size() &&
            woerter[i + 1] == QStringLiteral("aus"))
            w += ' ' + woerter[i + 1] + ' ' + woerter[i + 2], i += 2;
        else if (i + 1 < woerter.size() && funktion.match(w).hasMatch() &&
                 funktionen().contains(QString(w).remove(QRegularExpression(QStringLiteral("[^a-z]")))) &&
                 !trennt_glieder(woerter[i + 1]) && !verbindet_faktoren(woerter[i + 1]))
            w += ' ' + woerter[++i];
        vereint << w;
    }
    return vereint;
}

QString quotienten_klammern(const QString& text);

// A word with the contents of each of its bracket groups bracketed as a level of its own.
QString wort_klammern(const QString& wort) {
    QString aus;
    qsizetype anfang = -1;
    int tiefe = 0;
    for (qsizetype i = 0; i < wort.size(); ++i) {
        const QChar z = wort[i];
        if (z == '(' || z == '[') {
            if (tiefe++ == 0) {
                aus += z;
                anfang = i + 1;
            }
        } else if ((z == ')' || z == ']') && tiefe > 0 && --tiefe == 0) {
            aus += quotienten_klammern(wort.mid(anfang, i - anfang)) + z;
        } else if (tiefe == 0) {
            aus += z;
        }
    }
    if (tiefe > 0)
        aus += quotienten_klammern(wort.mid(anfang));
    return aus;
}

// Read left to right, "1 / 2 · a" and "a / b / c" are right; read as many do, with a product binding
// as tightly as a quotient, they are not. A quotient that a factor or another quotient follows in its
// term therefore takes brackets: "(1 / 2) · a", "(a / b) / c".
QString quotienten_klammern(const QString& text) {
    QStringList woerter = woerter_der_ebene(text);
    for (QString& w : woerter) w = wort_klammern(w);
    for (qsizetype i = 1; i + 1 < woerter.size(); ++i) {
        if (woerter[i] != QStringLiteral("/") || woerter[i - 1].isEmpty())
            continue;
        // The denominator ends the term when a separating operator or a row's end follows it.
        const QString& nenner = woerter[i + 1];
        if (i + 2 >= woerter.size() || nenner.endsWith(';') || nenner.endsWith(',') ||
            trennt_glieder(woerter[i + 2]))
            continue;
        woerter[i - 1] = '(' + woerter[i - 1] + QStringLiteral(" / ") + nenner + ')';
        woerter.remove(i, 2);
        --i;
    }
    return woerter.join(' ');
}

class Leser {
  public:
    explicit Leser(const QString& tex) : tex_(tex) {}

    // The source up to `ende` (the end of the source, "}", "]" or "\end"), as one line.
    QString liste(QChar ende = QChar(), const QString& umgebung = {}) {
        std::vector<Stueck> stuecke;
        while (i_ < tex_.size()) {
            const QChar z = tex_[i_];
            if (!ende.isNull() && z == ende) {
                ++i_;
                break;
            }
            if (z == '\\' && tex_.mid(i_, 5) == QStringLiteral("\\end{")) {
                i_ = tex_.indexOf('}', i_) + 1;
                break;
            }
            lies_stueck(stuecke, umgebung);
        }
        return verbinde(stuecke);
    }

  private:
    void leerzeichen() {
        while (i_ < tex_.size() && tex_[i_].isSpace()) ++i_;
    }

    QString befehlsname() {
        // At the backslash: a word, or one other character.
        ++i_;
        if (i_ >= tex_.size())
            return {};
        if (!tex_[i_].isLetter())
            return QString(tex_[i_++]);
        const qsizetype anfang = i_;
        while (i_ < tex_.size() && tex_[i_].isLetter()) ++i_;
        return tex_.mid(anfang, i_ - anfang);
    }

    // One argument: a group in braces or a single token.
    QString argument() {
        leerzeichen();
        if (i_ >= tex_.size())
            return {};
        if (tex_[i_] == '{') {
            ++i_;
            return liste('}');
        }
        std::vector<Stueck> stuecke;
        lies_stueck(stuecke, {});
        return verbinde(stuecke);
    }

    // The argument of \text: its letters and blanks as they stand, umlauts written \"a.
    QString textargument() {
        leerzeichen();
        if (i_ >= tex_.size() || tex_[i_] != '{')
            return argument();
        ++i_;
        QString aus;
        for (int tiefe = 1; i_ < tex_.size(); ++i_) {
            const QChar z = tex_[i_];
            if (z == '{')
                ++tiefe;
            else if (z == '}' && --tiefe == 0)
                break;
            else if (z == '\\' && i_ + 2 < tex_.size() && tex_[i_ + 1] == '"')
                aus += umlaut(tex_[i_ += 2]);
            else if (z == '\\' && i_ + 1 < tex_.size() && !tex_[i_ + 1].isLetter())
                aus += tex_[++i_];
            else
                aus += z;
        }
        ++i_;
        return aus;
    }

    static QString umlaut(QChar z) {
        const QString a = QString(z) + QChar(0x0308);
        return a.normalized(QString::NormalizationForm_C);
    }

    // A delimiter after \left, \right: "." stands for none.
    QString begrenzer() {
        leerzeichen();
        if (i_ >= tex_.size())
            return {};
        if (tex_[i_] == '\\') {
            const QString name = befehlsname();
            if (name == "|" || name == "vert")
                return QStringLiteral("|");
            return zeichen().value(name);
        }
        const QChar z = tex_[i_++];
        return z == '.' ? QString() : QString(z);
    }

    void haenge_an(std::vector<Stueck>& stuecke, const QString& text) {
        if (stuecke.empty() || stuecke.back().art != Stueck::Art::operand) {
            stuecke.push_back({Stueck::Art::operand, text});
            return;
        }
        // A letter subscript written with its mark ends before the symbol that follows it:
        // "Δ_R H₁", not "Δ_RH₁". A script of the whole symbol stays with it: "m_K^0,425".
        static const QRegularExpression offener_index(QStringLiteral("_[^\\s()\\[\\]|;,]+$"));
        QString& davor = stuecke.back().text;
        if (!text.isEmpty() && (text.front().isLetter() || (text.front() >= '0' && text.front() <= '9')) &&
            offener_index.match(davor).hasMatch())
            davor += ' ';
        davor += text;
    }

    static Stueck zeilenende() { return {Stueck::Art::operand, QStringLiteral("; ")}; }

    // The last piece but blanks, nullptr for none.
    static Stueck* letztes(std::vector<Stueck>& stuecke) {
        for (auto s = stuecke.rbegin(); s != stuecke.rend(); ++s)
            if (s->art != Stueck::Art::raum)
                return &*s;
        return nullptr;
    }

    static bool letztes_ist_operator(std::vector<Stueck>& stuecke) {
        const Stueck* s = letztes(stuecke);
        return s && s->art == Stueck::Art::operator_;
    }

    // A row that begins with an operator continues the row above: "… - 3 · a₂² - 6 · …", where a
    // row of its own would read as "-6 · …". A sign begins a row of its own ("-1000₁₀ → …") unless
    // the row is set in under the one above (an alignment point or a blank space before it).
    void operator_an(std::vector<Stueck>& stuecke, const QString& text) {
        const bool vorzeichen = text == "-" || text == "+" || text == "±" || text == "∓";
        if (Stueck* s = letztes(stuecke);
            s && s->art == zeilenende().art && s->text == zeilenende().text && (!vorzeichen || eingerueckt_))
            *s = {Stueck::Art::raum, {}};
        stuecke.push_back({Stueck::Art::operator_, text});
    }

    void lies_stueck(std::vector<Stueck>& stuecke, const QString& umgebung) {
        const QChar z = tex_[i_];
        if (z.isSpace()) {
            ++i_;
            return;
        }
        if (z == '{') {
            ++i_;
            const QString gruppe = liste('}');
            if (!gruppe.isEmpty())
                haenge_an(stuecke, gruppe);
            return;
        }
        if (z == '^' || z == '_') {
            ++i_;
            leerzeichen();
            const QString arg = argument();
            QString text = versetzt(arg, z);
            if (text.isEmpty())
                text = arg == "°" || arg == "'" ? arg : QString(z) + geklammert(arg);
            // A function's power stays with its name: "cos² α".
            if (!stuecke.empty() && stuecke.back().art == Stueck::Art::funktion)
                stuecke.back().text += text;
            else
                haenge_an(stuecke, text);
            return;
        }
        if (z == '&') {
            ++i_;
            eingerueckt_ = true;
            // Cells of a matrix stand apart; the alignment points of an equation mean nothing.
            if (umgebung.endsWith(QStringLiteral("matrix")))
                stuecke.push_back({Stueck::Art::operand, QStringLiteral(", ")});
            else if (umgebung == QStringLiteral("array*"))
                stuecke.push_back({Stueck::Art::raum, {}});
            return;
        }
        if (z == '\\') {
            lies_befehl(stuecke);
            return;
        }
        ++i_;
        if (z == '~') {
            stuecke.push_back({Stueck::Art::raum, {}});
        } else if (QStringLiteral("=+-<>:*/").contains(z)) {
            operator_an(stuecke, QString(z));
        } else {
            haenge_an(stuecke, QString(z));
        }
    }

    void lies_befehl(std::vector<Stueck>& stuecke) {
        const QString name = befehlsname();
        if (name == "\\") {
            // A line break; its optional space ("\\[6pt]") carries nothing.
            leerzeichen();
            if (i_ < tex_.size() && tex_[i_] == '[')
                i_ = tex_.indexOf(']', i_) + 1;
            // A row that ends in an operator goes on in the next: "v₀ = g · t · sin α ± Wurzel aus (…)".
            stuecke.push_back(letztes_ist_operator(stuecke) ? Stueck{Stueck::Art::raum, {}} : zeilenende());
            eingerueckt_ = false;
        } else if (name == "frac" || name == "dfrac" || name == "tfrac") {
            const QString zaehler = argument();
            const QString nenner = argument();
            haenge_an(stuecke, geklammert(zaehler) + QStringLiteral(" / ") + geklammert(nenner));
        } else if (name == "sqrt") {
            leerzeichen();
            QString index;
            if (i_ < tex_.size() && tex_[i_] == '[') {
                ++i_;
                index = liste(']');
            }
            const QString radikand = argument();
            QString wurzel = QStringLiteral("Wurzel aus (") + radikand + ')';
            if (!index.isEmpty()) {
                bool zahl = false;
                index.toInt(&zahl);
                wurzel = (zahl ? index + QStringLiteral(". ") : index + QStringLiteral("-te ")) + wurzel;
            }
            haenge_an(stuecke, wurzel);
        } else if (name == "binom") {
            const QString n = argument();
            const QString k = argument();
            haenge_an(stuecke, '(' + n + QStringLiteral(" über ") + k + ')');
        } else if (name == "text" || name == "mbox" || name == "textrm" || name == "textit") {
            haenge_an(stuecke, textargument());
        } else if (name == "mathrm" || name == "mathit" || name == "mathbf" || name == "boldsymbol" ||
                   name == "operatorname" || name == "rlap" || name == "llap" || name == "mathsf") {
            haenge_an(stuecke, argument());
        } else if (name == "phantom" || name == "hphantom" || name == "vphantom") {
            argument();
            eingerueckt_ = true;
        } else if (name == "left" || name == "right") {
            const QString b = begrenzer();
            if (!b.isEmpty())
                haenge_an(stuecke, b);
        } else if (name == "begin") {
            QString art = textargument();
            if (art == "array") {
                // The column layout: more than one column makes cells.
                if (textargument().size() > 1)
                    art = QStringLiteral("array*");
            }
            const QString inhalt = liste(QChar(), art);
            const QString rahmen = art == "vmatrix"   ? "|"
                                   : art == "pmatrix" ? "("
                                   : art == "bmatrix" ? "["
                                                      : "";
            const QString ende = art == "vmatrix"   ? "|"
                                 : art == "pmatrix" ? ")"
                                 : art == "bmatrix" ? "]"
                                                    : "";
            haenge_an(stuecke, rahmen + inhalt + ende);
        } else if (name == "\"" && i_ < tex_.size()) {
            haenge_an(stuecke, umlaut(tex_[i_++]));
        } else if (name == "qquad") {
            // The wide gap between two formulas of one line.
            stuecke.push_back({Stueck::Art::operand, QStringLiteral("; ")});
        } else if (name == "," || name == ";" || name == ":" || name == " " || name == "quad") {
            stuecke.push_back({Stueck::Art::raum, {}});
        } else if (akzente().contains(name)) {
            QString mit;
            for (QChar b : argument()) {
                mit += b;
                if (b.isLetterOrNumber())
                    mit += akzente().value(name);
            }
            haenge_an(stuecke, mit.normalized(QString::NormalizationForm_C));
        } else if (zeichen().contains(name)) {
            haenge_an(stuecke, zeichen().value(name));
        } else if (operatoren().contains(name)) {
            operator_an(stuecke, operatoren().value(name));
        } else if (funktionen().contains(name)) {
            stuecke.push_back({Stueck::Art::funktion, name});
            // Its power first, which stays with its name: "sin² (α / 4)".
            for (leerzeichen(); i_ < tex_.size() && tex_[i_] == '^'; leerzeichen()) lies_stueck(stuecke, {});
            // An argument that is more than one symbol goes in brackets: "arcsin (h / f)", not
            // "arcsin h / f", which reads as (arcsin h) / f; a root too, though its radicand has its own.
            static const QRegularExpression mehr_als_ein_zeichen(
                QStringLiteral("^(?:\\\\[dt]?frac(?![a-zA-Z])|\\\\sqrt(?![a-zA-Z])|\\{)"));
            if (mehr_als_ein_zeichen.match(QStringView(tex_).mid(i_)).hasMatch()) {
                std::vector<Stueck> argument;
                lies_stueck(argument, {});
                const QString text = verbinde(argument);
                stuecke.push_back({Stueck::Art::operand,
                                   wurzel().match(text).hasMatch() ? '(' + text + ')' : geklammert(text)});
            }
        } else if (!ohne_text().contains(name)) {
            haenge_an(stuecke, '\\' + name);
        }
    }

    const QString& tex_;
    qsizetype i_ = 0;
    bool eingerueckt_ = false;  // something stands before the row's first symbol
};

}  // namespace

QString tex_als_text(const QString& tex) {
    Leser leser(tex);
    QString text = quotienten_klammern(leser.liste());
    // The rows of an aligned block end in "; "; the last one needs none.
    while (text.endsWith(';')) text.chop(1);
    return text.trimmed();
}
