// The glyph measure of the picture build on what MathJax emits: scripts, nested scripts, root indices,
// stretched delimiters, and fractions set in text style inside others.
import {before, test} from 'node:test';
import assert from 'node:assert/strict';
import {lade_mathjax, neuer_setzer} from '../../tools/piclib/render.mjs';
import {bruch_in_textgroesse, kleinste_glyphe} from '../../tools/piclib/schriftgroesse.mjs';

let setze;
before(async () => {
  await lade_mathjax();
  setze = neuer_setzer();
});

const faelle = [
  ['a formula without scripts', 'U = R \\cdot I', 1],
  ['a plain subscript', 'A_\\mathrm{o} = \\pi \\cdot r^2', 0.707],
  ['a script inside a script', 'K_s = 10^{-\\mathrm{p}K_s}', 0.5],
  ['a script kept at the first level', 'K_s = 10^{-\\mathrm{p}K_{\\scriptstyle s}}', 0.707],
  ['the index of a root', 'a = \\sqrt[3]{V}', 0.5],
  ['a root index at the first level', 'a = \\sqrt[\\scriptstyle 3]{V}', 0.707],
  ['delimiters stretched around a fraction', 'x = \\left( \\frac{a}{b} \\right)', 1],
  ['a fraction inside a fraction', 'f = \\frac{f_S}{1 - \\frac{v}{c}}', 0.707],
];

for (const [name, tex, erwartet] of faelle) {
  test(`smallest glyph of ${name}`, () => {
    assert.ok(Math.abs(kleinste_glyphe(setze(tex)) - erwartet) < 0.002, tex);
  });
}

test('a picture without glyphs has no smallest glyph', () => {
  assert.equal(kleinste_glyphe(setze('\\rule{1em}{1ex}')), null);
});

test('finds fractions in text style and only those', () => {
  const in_textgroesse = [
    'f = \\frac{f_S}{1 - \\frac{v}{c}}',
    'f = \\frac{f_E}{\\sqrt{\\frac{1 + v/c}{1 - v/c}}}',
    'W = \\frac{2 \\cdot b \\cdot \\cos \\frac{\\alpha}{2}}{b + c}',
  ];
  const in_anzeige = [
    'f = \\frac{f_S}{1 - \\dfrac{v}{c}}',
    'f = \\frac{f_E}{\\sqrt{\\dfrac{1 + v/c}{1 - v/c}}}',
    'f = \\sqrt{\\frac{a}{b}}',
  ];
  for (const tex of in_textgroesse) assert.equal(bruch_in_textgroesse(setze(tex)), true, tex);
  for (const tex of in_anzeige) assert.equal(bruch_in_textgroesse(setze(tex)), false, tex);
});
