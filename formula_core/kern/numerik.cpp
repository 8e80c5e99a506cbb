/*
 * Computes roots, factorials, inverse angle functions and short algebraic relations from their
 * arguments alone, so nothing is stored and calls may come in any order. The root, factorial and
 * inverse angle functions test their range first. The one-line relations test nothing and let inf
 * or NaN from the arithmetic reach the caller. Those that take or give degrees convert through
 * bogen and grad.
 */
#include "formula_core/kern/numerik.h"

#include <cmath>
#include <limits>

namespace {
// From the start 1 Newton's method settles within a few dozen steps for every value a formula meets;
// a far root (or a power that overflows) ends in the closed form instead of a long or endless loop.
constexpr int hoechste_schrittzahl = 1000;
}  // namespace

double nte_wurzel(double x, int n, double eps) {
    if (std::isnan(x) || n < 1)
        return std::numeric_limits<double>::quiet_NaN();
    if (x == 0)
        return 0.0;
    // Newton runs on positive values only: an odd root of -8 is computed as the root of 8 and
    // negated.
    if (x < 0)
        return n % 2 == 0 ? std::numeric_limits<double>::quiet_NaN() : -nte_wurzel(-x, n, eps);
    double r = 1.0;
    for (int schritt = 0; schritt < hoechste_schrittzahl; ++schritt) {
        // For x = 8, n = 3 the first step goes from 1 to 1 - (1 - 8) / 3 = 3.33, the next to about
        // 2.46, then down to 2.
        const double r_neu = r - (std::pow(r, n) - x) / (n * std::pow(r, n - 1));
        const double d = std::fabs((r_neu - r) / r_neu);
        r = r_neu;
        // Once the power overflows, d becomes inf / inf, a NaN that would never satisfy the eps
        // test.
        if (std::isnan(d))
            break;
        if (d <= eps)
            return r;
    }
    return std::isfinite(x) ? std::pow(x, 1.0 / n) : x;
}

double fakultaet(double n) {
    // 170! still fits a double, 171! does not.
    if (n >= 171)
        return std::numeric_limits<double>::infinity();
    double p = 1.0;
    for (double i = 1; i <= n; ++i) p *= i;
    return p;
}

namespace {
// Exclusive or for flags that are 0 or 1; 2 against 0 would give 2 & 1 = 0 and pass for equal.
int entweder_oder(int a, int b) {
    return (a & (b == 0 ? 1 : 0)) | ((a == 0 ? 1 : 0) & b);
}
}  // namespace

int gleichwertig(int a, int b) {
    return entweder_oder(a, b) == 0 ? 1 : 0;
}

double arcsin(double q) {
    const double rest = 1 - q * q;
    // Negated so that a NaN, which fails every comparison, is caught too.
    if (!(rest >= 0))
        return std::numeric_limits<double>::quiet_NaN();
    return std::atan2(q, std::sqrt(rest));
}

double arccos(double q) {
    if (!(q >= -1 && q <= 1))
        return std::numeric_limits<double>::quiet_NaN();
    return std::acos(q);
}

double halb_mal(double a, double b) {
    return (a * 0.5) * b;
}
double doppelt_durch(double a, double b) {
    return (a * 2.0) / b;
}
double halb_mal_quadrat(double a, double b) {
    return (b * b) * (a * 0.5);
}
double doppelt_durch_quadrat(double a, double b) {
    return (a * 2.0) / (b * b);
}
double wurzel_doppelt_durch(double a, double b) {
    return std::sqrt((a * 2.0) / b);
}

double kehrwert(double x) {
    return 1.0 / x;
}
// std::hypot could differ from this in the last digit.
double hypotenuse(double a, double b) {
    return std::sqrt(a * a + b * b);
}
double kathete(double c, double a) {
    return std::sqrt(c * c - a * a);
}
double halbes_produkt(double a, double b) {
    return (a * b) * 0.5;
}
double produkt_aus_drei(double a, double b, double c) {
    return (a * b) * c;
}
double durch_produkt(double a, double b, double c) {
    return a / (b * c);
}
double produkt_durch(double a, double b, double c) {
    return (a * b) / c;
}
double differenz_durch(double a, double b, double c) {
    return (a - b) / c;
}
double negatives_produkt(double a, double b) {
    return (-a) * b;
}
double negativer_quotient(double a, double b) {
    return (-a) / b;
}
double mal_kosinus(double a, double b, double winkel_grad) {
    return (a * b) * std::cos(bogen(winkel_grad));
}
// With q = 10, a = 4, b = 5 the quotient 0.5 gives 60 degrees; a zero product gives NaN through
// arccos.
double winkel_aus_kosinus(double q, double a, double b) {
    return grad(arccos(q / (a * b)));
}
// At 90 degrees the cosine is tiny but not exactly 0, so the result is huge rather than inf.
double durch_kosinus_mal(double a, double b, double winkel_grad) {
    return a / (std::cos(bogen(winkel_grad)) * b);
}
double produkt_aus_drei_durch_zwei(double a, double b, double c, double d, double e) {
    return a * b * c / (d * e);
}
double prozent_von(double a, double b) {
    return (a / b) * 100;
}
double anteil_aus_prozent(double a, double b) {
    return (a * b) / 100;
}
// Not interchangeable with prozent_von: multiplying before dividing can round differently.
double hundertfach_durch(double a, double b) {
    return (a * 100) / b;
}
