#pragma once
// A formula as the list writes it beneath its picture ("h = 2 · r · sin² (α / 4)"), computed as a
// reader computes it: a product and a quotient bind left to right, a function takes the one operand
// after it, a power its operand, "±" and "∓" give both values. Another row of the text that defines a
// symbol ("w = …") stands for that symbol.

#include <QString>
#include <map>
#include <vector>

// A symbol as a row label names it and as the text writes it, made one: "a₂", "a_2" and "a2" are
// one symbol, and so are "v₀" and "vo", as a label writes a zero with a letter.
QString symbol_schluessel(const QString& symbol);

struct Textergebnis {
    std::vector<double> werte;  // every value the text gives: two for each "±"
    QString fehler;             // why the text cannot be computed, empty when it can
    bool unlesbar = false;      // it cannot as it is no formula: a row that ends early, a bracket left open
};

// The unit a text takes its angles in. In radians the angle functions take and give radians and
// "30°" is a share of π. In degrees, as a reader takes a row in "° Grad" that no conversion is said
// of, an angle is the number as it stands: the angle functions take and give degrees, as on a
// calculator set to them, and "°" only marks the unit.
enum class Winkelmass { bogenmass, grad };

// The values of `gesucht` by the row of `text` that it stands on the left of. `werte` holds the
// symbols by symbol_schluessel, an angle in the unit `mass`.
Textergebnis rechne_text(const QString& text, const QString& gesucht, const std::map<QString, double>& werte,
                         Winkelmass mass = Winkelmass::bogenmass);
