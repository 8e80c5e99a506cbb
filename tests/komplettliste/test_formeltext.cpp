// A formula's TeX source as the line of text that names its picture.
#include <gtest/gtest.h>

#include "tools/komplettliste/formeltext.h"

namespace {

TEST(Formeltext, ReadsEachConstructOfThePictureSourcesAsLinearText) {
    const std::pair<const char*, const char*> faelle[] = {
        {"Y = \\sqrt{B^2 + Z^2}", "Y = Wurzel aus (B² + Z²)"},
        {"A = \\frac{a \\cdot b}{2}", "A = (a · b) / 2"},
        {"q = \\frac{h^2}{p}", "q = h² / p"},
        // A fraction inside a fraction or a root keeps its brackets; a root counts as one operand.
        {"a = \\sqrt{\\frac{A \\cdot 4}{\\sqrt{3}}}", "a = Wurzel aus ((A · 4) / Wurzel aus (3))"},
        {"h = \\sqrt[\\scriptstyle 3]{q + w}", "h = 3. Wurzel aus (q + w)"},
        {"x = \\sqrt[n]{a}", "x = n-te Wurzel aus (a)"},
        // Scripts: digits and signs as Unicode scripts, the rest after ^ or _.
        {"K_0 = \\frac{K_n}{q^n}", "K₀ = K_n / q^n"},
        {"[\\mathrm{H_3O^+}] = c", "[H₃O⁺] = c"},
        {"\\sigma_{\\text{z zul}} = \\frac{R}{v}", "σ_(z zul) = R / v"},
        {"v = \\frac{R}{\\sigma_{\\text{z zul}}}", "v = R / σ_(z zul)"},
        {"A = e^{-k \\cdot t}", "A = e^(-k · t)"},
        {"\\alpha = 60^\\circ", "α = 60°"},
        {"b = c \\cdot \\cos^2 \\alpha", "b = c · cos² α"},
        // A function takes a fraction in brackets; \left and \right are only their brackets.
        {"E_1 = \\arcsin \\frac{S_1}{G_1}", "E₁ = arcsin (S₁ / G₁)"},
        {"\\gamma = \\arccos \\left( \\frac{a - c \\cdot \\cos \\beta}{b} \\right)",
         "γ = arccos ((a - c · cos β) / b)"},
        // So does any argument of more than one symbol, with a power on the function too.
        {"h = 2 \\cdot r \\cdot \\sin^2\\frac{\\alpha}{4}", "h = 2 · r · sin² (α / 4)"},
        {"r = \\dfrac{h}{2 \\cdot \\sin^2 \\dfrac{\\alpha}{4}}", "r = h / (2 · sin² (α / 4))"},
        {"\\alpha = 4 \\cdot \\arcsin\\sqrt{\\frac{h}{2 \\cdot r}}",
         "α = 4 · arcsin (Wurzel aus (h / (2 · r)))"},
        {"y = \\ln{a \\cdot b} + \\sin^{2} \\alpha", "y = ln (a · b) + sin² α"},
        // Signs: unary at the start, after a bracket and after an operator.
        {"r = \\frac{1}{2} \\cdot (-s \\pm \\sqrt{w})", "r = (1 / 2) · (-s ± Wurzel aus (w))"},
        {"c = \\pm\\sqrt{a}", "c = ±Wurzel aus (a)"},
        {"x = 0{,}5 \\cdot y", "x = 0,5 · y"},
        // Rows of a block, and two formulas apart on one line.
        {"\\begin{aligned} a &= b \\\\ c &= -d \\end{aligned}", "a = b; c = -d"},
        {"c = \\frac{b^2}{q} \\qquad b^2 = c \\cdot q", "c = b² / q; b² = c · q"},
        {"\\begin{array}{l} A = 1 \\\\[6pt] \\text{mit} \\quad s = 2 \\end{array}", "A = 1; mit s = 2"},
        {"D = \\begin{vmatrix} a & b \\\\ c & d \\end{vmatrix}", "D = |a, b; c, d|"},
        // A row that ends in an operator, or that is set in and begins with one, goes on from the row
        // above; a row that begins with a sign of its own is one of its own.
        {"\\begin{aligned} w &= 4 \\cdot a^2 \\\\ &\\phantom{{}={}} - 6 \\cdot b \\end{aligned}",
         "w = 4 · a² - 6 · b"},
        {"\\begin{aligned} v = {} & g \\cdot t \\pm {} \\\\ & \\sqrt{w} \\end{aligned}",
         "v = g · t ± Wurzel aus (w)"},
        {"\\begin{array}{l} a = 2 \\\\ \\phantom{a} = 1 + 1 \\end{array}", "a = 2 = 1 + 1"},
        {"\\begin{array}{l} a = 3 \\\\ -a = -3 \\end{array}", "a = 3; -a = -3"},
        // Accents over each letter, umlauts in text, a binomial coefficient.
        {"\\overline{AB} = c", "A̅B̅ = c"},
        {"\\hat{y} = \\bar{G}", "ŷ = Ḡ"},
        {"\\text{S\\\"aure 1}", "Säure 1"},
        {"N = \\binom{n}{k}", "N = (n über k)"},
        {"p = 5\\,\\%", "p = 5 %"},
        // A quotient that a factor or another quotient follows stands in brackets, in every bracket
        // level; one that a sum or a row's end follows needs none.
        {"A = \\frac{1}{2} \\cdot a \\cdot b \\cdot \\sin \\gamma", "A = (1 / 2) · a · b · sin γ"},
        {"V = \\frac{b}{g} \\cdot \\frac{s_0}{f}", "V = (b / g) · s₀ / f"},
        {"x = a / b / c \\cdot d", "x = ((a / b) / c) · d"},
        {"a = \\sqrt{\\frac{1}{2} \\cdot b^2 - c^2}", "a = Wurzel aus ((1 / 2) · b² - c²)"},
        {"s = v_0 \\cdot t - \\frac{g}{2} \\cdot t^2", "s = v₀ · t - (g / 2) · t²"},
        {"h = \\frac{A}{3 \\cdot a} - \\frac{\\sqrt{3}}{6} \\cdot a",
         "h = A / (3 · a) - (Wurzel aus (3) / 6) · a"},
        {"q = 1 + \\frac{p}{100} \\qquad n = \\frac{1}{q}", "q = 1 + p / 100; n = 1 / q"},
        // A letter subscript ends before the symbol after it; a script of the whole symbol stays.
        {"\\Delta_\\mathrm{R} H_1 = \\Delta_\\mathrm{R} H_2 + \\Delta_\\mathrm{R} H_3",
         "Δ_R H₁ = Δ_R H₂ + Δ_R H₃"},
        {"\\Delta_\\mathrm{R} G^{\\circ} = -R \\cdot T \\cdot \\ln k_c", "Δ_R G° = -R · T · ln k_c"},
        {"T = \\frac{H}{\\Delta_\\mathrm{R} S}", "T = H / (Δ_R S)"},
        {"O = m_\\mathrm{K}^{\\,0{,}425} \\cdot t_{max}", "O = m_K^0,425 · t_max"},
        // A command the reader does not know stays visible, for the page's check to find.
        {"x = \\unbekannt{y}", "x = \\unbekannty"},
    };
    for (const auto& [tex, text] : faelle)
        EXPECT_EQ(tex_als_text(QString::fromUtf8(tex)).toStdString(), text) << tex;
}

}  // namespace
