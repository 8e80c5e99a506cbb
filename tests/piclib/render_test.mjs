// The renderer's checks on small manifests and figures: what it refuses and what it writes.
import {after, test} from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {execFileSync} from 'node:child_process';
import {fileURLToPath} from 'node:url';

const renderer = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../tools/piclib/render.mjs');

const angelegt = [];
after(() => angelegt.forEach((ordner) => fs.rmSync(ordner, {recursive: true, force: true})));

function ordner_mit(dateien) {
  const ordner = fs.mkdtempSync(path.join(os.tmpdir(), 'piclib-render-'));
  angelegt.push(ordner);
  fs.writeFileSync(path.join(ordner, 'schluessel.tsv'),
    '# library\trow\tkey\tid\nnmrl001\t1\tm_1_1\t106\nnmrl001\t2\tm_1_2\t107\nnmrl001\t3\tm_39_bild\t1173\n');
  fs.mkdirSync(path.join(ordner, 'quellen', 'figuren'), {recursive: true});
  for (const [name, inhalt] of Object.entries(dateien)) fs.writeFileSync(path.join(ordner, 'quellen', name), inhalt);
  return ordner;
}

function rendere(dateien) {
  const ordner = ordner_mit(dateien);
  try {
    execFileSync(process.execPath, [renderer, path.join(ordner, 'schluessel.tsv'), path.join(ordner, 'quellen'),
      path.join(ordner, 'aus')], {stdio: 'pipe'});
    return {ok: true, ordner};
  } catch (e) {
    return {ok: false, meldung: e.stderr.toString(), ordner};
  }
}

const abgelehnt = [
  ['a key defined twice, across files', {'a.bilder': 'm_1_1\tformel\tK = 1\n', 'b.bilder': 'm_1_1\tformel\tK = 2\n'},
    /already defined at a\.bilder:1/],
  ['a key in no table', {'a.bilder': 'm_38_1\tformel\tx\n'}, /in no key table/],
  ['an unknown kind', {'a.bilder': 'm_1_1\tbild\tx\n'}, /kind "bild"/],
  ['a missing field', {'a.bilder': 'm_1_1\tformel\n'}, /separated by tabs/],
  ['an undefined macro', {'a.bilder': 'm_1_1\tformel\t\\ss\n'}, /Undefined control sequence/],
  ['unbalanced braces', {'a.bilder': 'm_1_1\tformel\t\\frac{a}{b\n'}, /m_1_1|a\.bilder/],
  ['a raw umlaut in \\text', {'a.bilder': 'm_1_1\tformel\t\\text{Gr\u00f6\u00dfe}\n'}, /host font/],
  ['TeX given for a figur', {'a.bilder': 'm_39_bild\tfigur\tx = 1\n'}, /figur takes @figuren/],
  ['a figure drawn with <text>', {'a.bilder': 'm_39_bild\tfigur\t@figuren/m_39_bild.svg\n',
    'figuren/m_39_bild.svg': '<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50"><text>A</text></svg>'},
  /host font/],
  ['an abbreviation set as italic letters', {'a.bilder': 'm_1_1\tformel\tK = \\frac{AW}{IW}\n'},
    /a\.bilder:1 m_1_1: "A" and "W" side by side/],
  ['a figure outside figuren/', {'a.bilder': 'm_39_bild\tfigur\t@../schluessel.tsv\n'}, /figur takes @figuren/],
  ['a missing figure file', {'a.bilder': 'm_39_bild\tfigur\t@figuren/fehlt.svg\n'}, /cannot read/],
  ['a figure drawing an <image>', {'a.bilder': 'm_39_bild\tfigur\t@figuren/m_39_bild.svg\n',
    'figuren/m_39_bild.svg': '<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50">' +
      '<image href="foto.png" width="10" height="10"/></svg>'},
  /a\.bilder:1: .*figuren\/m_39_bild\.svg has <image>, which is not allowed/],
  ['a label in single quotes, which would stay empty', {'a.bilder': 'm_39_bild\tfigur\t@figuren/m_39_bild.svg\n',
    'figuren/m_39_bild.svg': '<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50">' +
      '<g data-tex="A" transform="translate(5,40)"/><g data-tex=\'B\' transform="translate(50,40)"/></svg>'},
  /m_39_bild\.svg writes 1 of its labels in a form that is not filled/],
];

for (const [name, dateien, muster] of abgelehnt) {
  test(`refuses ${name}`, () => {
    const r = rendere(dateien);
    assert.equal(r.ok, false);
    assert.match(r.meldung, muster);
  });
}

test('writes glyph paths for TeX and lists every picture with its size', () => {
  const r = rendere({'a.bilder': '# comment\n\nm_1_1\tformel\tK = \\frac{\\mathrm{AW}}{\\mathrm{IW}}\nm_1_2\tformel\t\\text{Gr\\"o\\"se}\n'});
  assert.equal(r.ok, true, r.meldung);
  const liste = fs.readFileSync(path.join(r.ordner, 'aus', 'bilder.tsv'), 'utf8').trim().split('\n').slice(1);
  assert.deepEqual(liste.map((z) => z.split('\t').slice(0, 2)), [['m_1_1', 'formel'], ['m_1_2', 'formel']]);
  for (const zeile of liste) {
    const [key, , breite, hoehe, einheit] = zeile.split('\t');
    assert.equal(einheit, 'ex');
    assert.ok(Number(breite) > 0 && Number(hoehe) > 0);
    const svg = fs.readFileSync(path.join(r.ordner, 'aus', 'svg', `${key}.svg`), 'utf8');
    assert.doesNotMatch(svg, /<text|currentColor/);
    assert.match(svg, /<path /);
  }
});

// The TeX the checks read from data-tex, through an XML parser, is the TeX that was set.
test('sets a label\'s TeX as XML reads its attribute', () => {
  const figur = '<svg xmlns="http://www.w3.org/2000/svg" width="120" height="60" data-ex="9">' +
    '<g data-tex="&#92;alpha" transform="translate(20,45)"/><g data-tex="&#x3c;" transform="translate(60,45)"/></svg>';
  const r = rendere({'a.bilder': 'm_39_bild\tfigur\t@figuren/m_39_bild.svg\n', 'figuren/m_39_bild.svg': figur});
  assert.equal(r.ok, true, r.meldung);
  const svg = fs.readFileSync(path.join(r.ordner, 'aus', 'svg', 'm_39_bild.svg'), 'utf8');
  assert.match(svg, /data-c="1D6FC"/);  // the glyph of alpha
  assert.match(svg, /data-c="3C"/);  // the less-than sign, by its hexadecimal reference
});

test('fills the TeX labels of a figure with glyphs', () => {
  const figur = '<svg xmlns="http://www.w3.org/2000/svg" width="120" height="60" data-ex="9">' +
    '<line x1="10" y1="50" x2="110" y2="10" stroke="#000"/><g data-tex="\\alpha" transform="translate(20,45)"/></svg>';
  const r = rendere({'a.bilder': 'm_39_bild\tfigur\t@figuren/m_39_bild.svg\n', 'figuren/m_39_bild.svg': figur});
  assert.equal(r.ok, true, r.meldung);
  const svg = fs.readFileSync(path.join(r.ordner, 'aus', 'svg', 'm_39_bild.svg'), 'utf8');
  // The label keeps its data-tex, by which the build's label check finds it.
  assert.match(svg, /<g data-tex="\\alpha" transform="translate\(20,45\)"><g transform="scale\([0-9.]+\)">/);
  assert.match(svg, /data-c="1D6FC"/);  // the glyph of alpha
  assert.match(fs.readFileSync(path.join(r.ordner, 'aus', 'bilder.tsv'), 'utf8'), /m_39_bild\tfigur\t120\t60\tpx/);
});


// A drawing's spellings as an XML parser reads them: what the rasterizer reads otherwise than a search
// of the text would, refused by name with the drawing's file, and correct spellings beside them.
const SVG_NS = 'xmlns="http://www.w3.org/2000/svg"';
const SCHLICHTE_WURZEL = `<svg ${SVG_NS} width="100" height="50">`;
const BESCHRIFTUNG = '<g data-tex="A" transform="translate(5,40)"/>';
const zeichnung = (innen, wurzel = SCHLICHTE_WURZEL, davor = '') => ({
  'a.bilder': 'm_39_bild\tfigur\t@figuren/m_39_bild.svg\n',
  'figuren/m_39_bild.svg': `${davor}${wurzel}${innen}${BESCHRIFTUNG}</svg>`});

const nicht_schlicht = [
  ['an <image> under a prefix', zeichnung('<s:image href="foto.png" width="10" height="10"/>',
    `<svg ${SVG_NS} xmlns:s="http://www.w3.org/2000/svg" width="100" height="50">`),
  /has <s:image>, which is not allowed/],
  ['a <text> under a prefix', zeichnung('<s:text>B</s:text>',
    `<svg ${SVG_NS} xmlns:s="http://www.w3.org/2000/svg" width="100" height="50">`),
  /has <s:text>, which needs a host font/],
  ['a width only innen a single-quoted attribute', zeichnung('', `<svg ${SVG_NS} data-x=' width="100"' height="50">`),
    /needs width and height/],
  ['a size only in a comment before the root',
    zeichnung('', `<svg ${SVG_NS}>`, '<!-- <svg width="100" height="50"> -->'),
    /needs width and height/],
  ['a root outside SVG\'s namespace', zeichnung('', '<svg width="100" height="50">'),
    /is no SVG: its root is <svg> in no namespace/],
  ['an entity declared in the DOCTYPE', zeichnung('&b;', SCHLICHTE_WURZEL,
    '<!DOCTYPE svg [<!ENTITY b "<image href=\'foto.png\' width=\'10\' height=\'10\'/>">]>'),
  /declares entities in its DOCTYPE/],
  ['an attribute\'s default declared in the DOCTYPE', zeichnung('<rect width="10" height="10"/>', SCHLICHTE_WURZEL,
    '<!DOCTYPE svg [<!ATTLIST rect fill CDATA "#eee">]>'),
  /declares attributes' defaults in its DOCTYPE/],
  ['an entity not declared', zeichnung('&b;'), /is not well-formed XML: entity not found:&b;/],
  ['an attribute without quotes', zeichnung('<rect width=10 height="10"/>'), /is not well-formed XML: .*missed quot/],
  ['tags that do not match', zeichnung('<g><rect width="10" height="10"/></svg><g>'),
    /is not well-formed XML: .*mismatch/],
  ['an element in a foreign namespace', zeichnung('<x:bild xmlns:x="urn:fremd"/>'),
    /has <x:bild> in the namespace "urn:fremd", not in SVG's/],
  ['an attribute in a foreign namespace', zeichnung('<rect xmlns:x="urn:fremd" x:fill="red" width="10" height="10"/>'),
    /has <rect> with the attribute x:fill in the namespace "urn:fremd"/],
  ['a style sheet by processing instruction', zeichnung('', SCHLICHTE_WURZEL, '<?xml-stylesheet href="host.css"?>'),
    /holds the processing instruction <\?xml-stylesheet\?>/],
  ['a label only in a comment', zeichnung('<!-- <g data-tex="B"/> -->'), /writes 1 label where the parser reads none/],
  ['a label whose TeX the filling would take from another attribute',
    zeichnung('<g xdata-tex="B" data-tex=\'C\' transform="translate(50,40)"/>'),
    /writes 1 of its labels in a form that is not filled/],
];

for (const [name, dateien, muster] of nicht_schlicht) {
  test(`refuses a drawing with ${name}, naming its file`, () => {
    const r = rendere(dateien);
    assert.equal(r.ok, false, `${name} passed`);
    assert.match(r.meldung, /a\.bilder:1: \S*figuren\/m_39_bild\.svg /);
    assert.match(r.meldung, muster);
  });
}

const schlicht = [
  ['attributes reordered', zeichnung('', `<svg height="50" width="100" ${SVG_NS}>`)],
  ['a width in single quotes', zeichnung('', `<svg ${SVG_NS} width='100' height="50">`)],
  ['a width after a tab', zeichnung('', `<svg ${SVG_NS}\twidth="100"\nheight="50">`)],
  ['a width by character reference', zeichnung('', `<svg ${SVG_NS} width="&#49;00" height="50">`)],
  ['an XML declaration and a DOCTYPE without declarations',
    zeichnung('<rect width="10" height="10"/>', SCHLICHTE_WURZEL,
      '<?xml version="1.0" encoding="UTF-8"?>\n<!DOCTYPE svg PUBLIC "-//W3C//DTD SVG 1.1//EN" ' +
      '"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd">\n')],
  ['an XLink reference and CRLF line ends', zeichnung('\r\n<use xmlns:xlink="http://www.w3.org/1999/xlink" ' +
    'xlink:href="#r"/>\r\n<rect id="r" width="10" height="10"/>\r\n')],
];

for (const [name, dateien] of schlicht) {
  test(`reads a drawing with ${name} as the parser does`, () => {
    const r = rendere(dateien);
    assert.equal(r.ok, true, r.meldung);
    assert.match(fs.readFileSync(path.join(r.ordner, 'aus', 'bilder.tsv'), 'utf8'), /m_39_bild\tfigur\t100\t50\tpx/);
    assert.match(fs.readFileSync(path.join(r.ordner, 'aus', 'svg', 'm_39_bild.svg'), 'utf8'),
      /<g data-tex="A" transform="translate\(5,40\)"><g transform="scale/);
  });
}
