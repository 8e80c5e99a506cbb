// The typographic lint of the formula sources: what it lets pass as the convention and what it refuses.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {satzfehler} from '../../tools/piclib/satzregeln.mjs';

const erlaubt = [
  'A_\\mathrm{o} = 2 \\cdot \\pi \\cdot r^2 + 2 \\cdot \\pi \\cdot r \\cdot h',
  'K = \\frac{\\mathrm{AW}}{\\mathrm{IW}}',
  'c_\\mathrm{eq} = c \\cdot z',
  'V_{\\mathrm{n}2} = \\frac{M_1 \\cdot n_1 \\cdot V_2}{n_2 \\cdot m_1}',
  'K_s = 10^{-\\mathrm{p}K_{\\scriptstyle s}}',
  '\\Delta_\\mathrm{R} H = \\Delta U + p \\cdot V',
  'a^2 = b^2 + c^2 - 2 \\cdot b \\cdot c \\cdot \\cos^2 \\alpha',
  'N_0 = 2^{\\log_{\\scriptstyle 2} N_{\\scriptstyle 1}}',
  '\\frac{\\overline{ZA}}{\\overline{ZA\'}} = \\frac{\\overline{ZB}}{\\overline{ZB\'}}',
  'T = 2 \\cdot \\pi \\cdot \\sqrt[\\scriptstyle 3]{\\frac{l}{g}}',
  '\\begin{array}{ll} 202_{10} = 0000\\;1100\\;1010_{2} \\\\[6pt] ' +
    '\\text{mit} \\quad s = \\dfrac{a + b}{2} \\end{array}',
  'c = \\frac{b^2}{q} \\qquad b^2 = c \\cdot q',
  'y = \\hat{y} \\cdot \\sin(\\omega \\cdot t + \\varphi_0)',
  '\\tau_\\mathrm{aB} \\approx 0{,}8 \\cdot R_\\mathrm{m}',
];

for (const tex of erlaubt) {
  test(`lets pass ${tex}`, () => assert.deepEqual(satzfehler(tex), []));
}

const abgelehnt = [
  ['an abbreviation in italic', 'K = \\frac{AW}{IW}', '"A" and "W"'],
  ['a word as italic subscript', 'c_{eq} = c \\cdot z', '"e" and "q"'],
  ['a word in \\mathit', 'N = G_\\mathrm{oB} - \\mathit{ES}', '"E" and "S"'],
  ['a product without its dot', 'x = 2 g v_0^2 y', '"2" and "g"'],
  ['symbols with scripts side by side', 'A = a_2 h_\\mathrm{s}', '"a_2" and "h_\\mathrm{s}"'],
  ['a thin space for a dot', 'A = 3 \\sqrt{3} \\, A_\\mathrm{o}', '"3" and "\\sqrt{3}"'],
  ['a bracket before a factor', 'K = (q - 1) R', '")" and "R"'],
  ['a fraction before a factor', 's = \\frac{1}{2} g t^2', '"g" and "t^2"'],
  ['a Greek symbol before a letter', 'T = 2 \\cdot \\pi r', '"\\pi" and "r"'],
  ['letters inside a root\'s fraction', 'd = \\sqrt{\\dfrac{fm}{sl}}', '"f" and "m"'],
];

for (const [name, tex, teil] of abgelehnt) {
  test(`refuses ${name}`, () => {
    const fehler = satzfehler(tex);
    assert.ok(fehler.some((f) => f.includes(teil)), `${tex}: ${JSON.stringify(fehler)}`);
  });
}
