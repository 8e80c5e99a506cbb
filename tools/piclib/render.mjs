// Renders the picture sources of the formula-picture libraries to SVG.
//
//   node render.mjs <key table> <source folder> <output folder>
//
// Reads every *.bilder manifest of the source folder (UTF-8, tab-separated, '#' comments, one line per
// key: key, kind, source), renders TeX with MathJax and fills the TeX labels of SVG drawings, and writes
// <output>/svg/<key>.svg plus <output>/bilder.tsv (key, kind, width, height, unit, manifest name) and
// <output>/schrift.tsv (key, smallest glyph of a TeX picture relative to its main line, 1 when it holds a
// fraction in text style). A key defined twice,
// a key in no table, a TeX error or an SVG that would need host fonts stops the build with a message.
import fs from 'node:fs';
import path from 'node:path';
import {bruch_in_textgroesse, kleinste_glyphe} from './schriftgroesse.mjs';
import {satzfehler} from './satzregeln.mjs';

class Fehler extends Error {}

// MathJax comes from tools/piclib/node_modules, installed offline-ready by `npm ci` (tools/setup.sh).
async function lade(modul) {
  try {
    return await import(`mathjax-full/js/${modul}`);
  } catch {
    throw new Fehler('MathJax is missing: run tools/setup.sh (npm ci --ignore-scripts in tools/piclib)');
  }
}
let mathjax, TeX, SVG, liteAdaptor, RegisterHTMLHandler, AllPackages;

export async function lade_mathjax() {
  ({mathjax} = await lade('mathjax.js'));
  ({TeX} = await lade('input/tex.js'));
  ({SVG} = await lade('output/svg.js'));
  ({liteAdaptor} = await lade('adaptors/liteAdaptor.js'));
  ({RegisterHTMLHandler} = await lade('handlers/html.js'));
  ({AllPackages} = await lade('input/tex/AllPackages.js'));
}

let NichtSchlicht, lies_figur, xml_versatz;

// The drawings' XML parser comes from the same packages, and is missing where MathJax is.
async function lade_xml_leser() {
  try {
    ({NichtSchlicht, lies_figur, xml_versatz} = await import('./figur_lesen.mjs'));
  } catch (e) {
    if (e.code !== 'ERR_MODULE_NOT_FOUND') throw e;
    throw new Fehler('@xmldom/xmldom is missing: run tools/setup.sh (npm ci --ignore-scripts in tools/piclib)');
  }
}

const ARTEN = new Set(['formel', 'grund', 'beispiel', 'figur']);

function lies_tabelle(datei) {
  const schluessel = new Map();
  for (const zeile of fs.readFileSync(datei, 'utf8').split('\n')) {
    if (zeile === '' || zeile.startsWith('#')) continue;
    const [bibliothek, , key] = zeile.split('\t');
    schluessel.set(key, bibliothek);
  }
  return schluessel;
}

// One entry per manifest line; comments and blank lines are skipped, a line with a trailing comment
// keeps its source whole (TeX uses '#' only inside \newcommand, which the manifests do not need).
export function lies_manifeste(ordner, tabelle) {
  const eintraege = new Map();
  const dateien = fs.readdirSync(ordner).filter((n) => n.endsWith('.bilder')).sort();
  for (const name of dateien) {
    const text = fs.readFileSync(path.join(ordner, name), 'utf8');
    text.split('\n').forEach((rohzeile, index) => {
      const ort = `${name}:${index + 1}`;
      const zeile = rohzeile.replace(/\r$/, '');
      if (zeile.trim() === '' || zeile.trimStart().startsWith('#')) return;
      const felder = zeile.split('\t');
      if (felder.length !== 3) throw new Fehler(`${ort}: expected key, kind and source separated by tabs`);
      const [key, art, quelle] = felder.map((f) => f.trim());
      if (!tabelle.has(key)) throw new Fehler(`${ort}: key "${key}" is in no key table`);
      if (!ARTEN.has(art)) throw new Fehler(`${ort}: kind "${art}" is not one of ${[...ARTEN].join(', ')}`);
      if (quelle === '') throw new Fehler(`${ort}: no source for "${key}"`);
      if ((art === 'figur') !== quelle.startsWith('@') || (art === 'figur' && !/^@figuren\/[\w.-]+\.svg$/.test(quelle))) {
        throw new Fehler(`${ort}: a figur takes @figuren/<file>.svg, the other kinds take TeX`);
      }
      const frueher = eintraege.get(key);
      if (frueher) throw new Fehler(`${ort}: key "${key}" is already defined at ${frueher.ort}`);
      eintraege.set(key, {key, art, quelle, ort, thema: name.replace(/\.bilder$/, '')});
    });
  }
  return eintraege;
}

export function neuer_setzer() {
  const adaptor = liteAdaptor();
  RegisterHTMLHandler(adaptor);
  // Without 'noundefined' and 'noerrors' an unknown macro or a syntax error is an error, not grey text.
  const pakete = AllPackages.filter((p) => p !== 'noundefined' && p !== 'noerrors');
  const tex = new TeX({
    packages: pakete,
    formatError: (jax, err) => {
      throw new Fehler(err.message);
    },
  });
  const svg = new SVG({fontCache: 'none'});
  const dokument = mathjax.document('', {InputJax: tex, OutputJax: svg});
  return (quelle) => {
    const knoten = dokument.convert(quelle, {display: true});
    return adaptor.innerHTML(knoten);
  };
}

const zahl = (text) => Number.parseFloat(text);

function attribut(tag, name) {
  const treffer = tag.match(new RegExp(`\\s${name}="([^"]*)"`));
  return treffer ? treffer[1] : null;
}

// Checks what every picture must satisfy: no text that a host font would draw, no MathJax error node.
function pruefe_svg(svg, ort) {
  if (/<text[\s>]/.test(svg)) {
    throw new Fehler(`${ort}: the picture needs a host font (a character outside MathJax's fonts; ` +
      'write umlauts as \\"a and avoid the sharp s)');
  }
  if (/data-mml-node="merror"/.test(svg)) throw new Fehler(`${ort}: TeX error in the source`);
  const fremd = svg.match(/<(script|foreignObject|image)[\s/>][^>]*>?/);
  if (fremd) {
    throw new Fehler(`${ort}: ${fremd[0]} is not allowed in a picture (a picture draws only its own shapes ` +
      'and MathJax\'s glyphs)');
  }
}

// The root <svg> of MathJax gives its size in ex; the rasterizer turns ex into pixels.
export function tex_bild(setzer, quelle, ort) {
  let svg;
  try {
    svg = setzer(quelle);
  } catch (e) {
    throw new Fehler(`${ort}: ${e.message}`);
  }
  pruefe_svg(svg, ort);
  const wurzel = svg.match(/^<svg[^>]*>/)[0];
  const breite = zahl(attribut(wurzel, 'width'));
  const hoehe = zahl(attribut(wurzel, 'height'));
  const ohne_stil = svg.replace(/^<svg[^>]*>/, (tag) => tag.replace(/\sstyle="[^"]*"/, ''))
    .replaceAll('currentColor', '#000000');
  return {svg: ohne_stil, breite, hoehe, einheit: 'ex'};
}

const XML_ZEICHEN = {quot: '"', lt: '<', gt: '>', amp: '&', apos: "'"};

// An attribute's value as an XML parser reads it: its character references and XML's own entities
// resolved in one pass, so that "&amp;#65;" stays "&#65;".
export function als_xml_liest(wert) {
  return wert.replace(/&(#x[0-9a-fA-F]+|#[0-9]+|quot|lt|gt|amp|apos);/g, (ganz, name) => {
    if (!name.startsWith('#')) return XML_ZEICHEN[name];
    const zeichen = name.startsWith('#x') ? Number.parseInt(name.slice(2), 16) : Number.parseInt(name.slice(1), 10);
    // Beyond Unicode the XML is not well-formed, which the drawing checks refuse.
    return zeichen <= 0x10ffff ? String.fromCodePoint(zeichen) : ganz;
  });
}

// A drawing is plain SVG; its labels are <g data-tex="..."/> elements that receive MathJax's glyphs,
// scaled so that 1 ex is `ex` user units, with the label's baseline at the element's own origin.
export function figur_bild(setzer, datei, ort) {
  let svg;
  try {
    svg = fs.readFileSync(datei, 'utf8');
  } catch {
    throw new Fehler(`${ort}: cannot read ${datei}`);
  }
  let figur;
  try {
    figur = lies_figur(svg);
  } catch (e) {
    if (!(e instanceof NichtSchlicht)) throw e;
    throw new Fehler(`${ort}: ${datei} ${e.message}`);
  }
  const breite = zahl(figur.breite);
  const hoehe = zahl(figur.hoehe);
  if (!(breite > 0 && hoehe > 0)) throw new Fehler(`${ort}: ${datei} needs width and height in pixels`);
  const ex = zahl(figur.ex ?? '9');
  // The filling writes the shipped bytes, so it stays a substitution in the text; where it reaches the
  // labels the parser reads is compared after.
  const gefuellte = new Map();  // offset of each filled <g> -> the TeX it was filled with
  const gefuellt = svg.replace(/<g\s([^>]*?)data-tex="([^"]*)"([^>]*?)\/>/g, (ganz, vor, tex, nach, versatz) => {
    const quelle = als_xml_liest(tex);
    gefuellte.set(xml_versatz(svg, versatz), quelle);
    const teil = tex_bild(setzer, quelle, `${ort} label "${quelle}"`);
    const innen = teil.svg.match(/^<svg[^>]*>/)[0];
    const vb = attribut(innen, 'viewBox').split(/\s+/).map(zahl);
    // MathJax units are 1/1000 em; 1 ex is about 0.442 em in its TeX fonts.
    const massstab = (teil.breite * ex) / vb[2];
    const koerper = teil.svg.replace(/^<svg[^>]*>/, '').replace(/<\/svg>$/, '');
    // The label keeps its data-tex: the build's label check finds the labels by it.
    return `<g ${vor}data-tex="${tex}"${nach}><g transform="scale(${massstab.toFixed(5)})">${koerper}</g></g>`;
  });
  // A label in another spelling would stay empty, and the checks would read a TeX it never drew.
  const leer = figur.beschriftungen.filter(({anfang, tex}) => gefuellte.get(anfang) !== tex).length;
  if (leer > 0) {
    throw new Fehler(`${ort}: ${datei} writes ${leer} of its labels in a form that is not ` +
      'filled: a label is <g data-tex="..."/>, in double quotes and empty');
  }
  // Glyphs where the parser reads no label (in a comment, or in an attribute whose name only ends so).
  const gelesen = new Set(figur.beschriftungen.map(({anfang}) => anfang));
  const fremd = [...gefuellte.keys()].filter((anfang) => !gelesen.has(anfang)).length;
  if (fremd > 0) {
    throw new Fehler(`${ort}: ${datei} writes ${fremd} label${fremd > 1 ? 's' : ''} where the parser reads none ` +
      '(in a comment, or in an attribute whose name only ends in data-tex)');
  }
  return {svg: gefuellt, breite, hoehe, einheit: 'px'};
}

async function haupt(argumente) {
  const [tabellen_datei, quellen_ordner, aus_ordner] = argumente;
  if (!aus_ordner) throw new Fehler('usage: node render.mjs <key table> <source folder> <output folder>');
  const tabelle = lies_tabelle(tabellen_datei);
  const eintraege = lies_manifeste(quellen_ordner, tabelle);
  const gegen_satz = [];
  for (const {key, art, quelle, ort} of eintraege.values()) {
    if (art !== 'figur') gegen_satz.push(...satzfehler(quelle).map((f) => `\n  ${ort} ${key}: ${f}`));
  }
  if (gegen_satz.length > 0) {
    throw new Fehler('factors side by side without an operator: write an abbreviation or a descriptive subscript as ' +
      `\\mathrm{...}, a product with \\cdot (resources/piclib/README.md)${gegen_satz.join('')}`);
  }
  await lade_mathjax();
  await lade_xml_leser();
  const setzer = neuer_setzer();
  const svg_ordner = path.join(aus_ordner, 'svg');
  fs.rmSync(svg_ordner, {recursive: true, force: true});
  fs.mkdirSync(svg_ordner, {recursive: true});
  const liste = ['# key\tkind\twidth\theight\tunit\ttopic'];
  const schrift = ['# key\tsmallest glyph relative to the main line\tfraction in text style (1)'];
  for (const {key, art, quelle, ort, thema} of eintraege.values()) {
    const bild = art === 'figur'
      ? figur_bild(setzer, path.join(quellen_ordner, quelle.slice(1)), ort)
      : tex_bild(setzer, quelle, ort);
    fs.writeFileSync(path.join(svg_ordner, `${key}.svg`), bild.svg);
    // A drawing's tables of figures and of edges go beside it, for the build's checks of its lines.
    if (art === 'figur') {
      for (const endung of ['.figur', '.kanten']) {
        const tabelle = path.join(quellen_ordner, quelle.slice(1)).replace(/\.svg$/, endung);
        if (fs.existsSync(tabelle)) fs.copyFileSync(tabelle, path.join(svg_ordner, key + endung));
      }
    }
    liste.push(`${key}\t${art}\t${bild.breite}\t${bild.hoehe}\t${bild.einheit}\t${thema}`);
    const kleinste = art === 'figur' ? null : kleinste_glyphe(bild.svg);
    if (kleinste !== null) schrift.push(`${key}\t${kleinste}\t${bruch_in_textgroesse(bild.svg) ? 1 : 0}`);
  }
  fs.writeFileSync(path.join(aus_ordner, 'schrift.tsv'), schrift.join('\n') + '\n');
  fs.writeFileSync(path.join(aus_ordner, 'bilder.tsv'), liste.join('\n') + '\n');
}

if (import.meta.url === `file://${process.argv[1]}`) {
  try {
    await haupt(process.argv.slice(2));
  } catch (e) {
    if (!(e instanceof Fehler)) throw e;
    console.error(`render.mjs: ${e.message}`);
    process.exit(1);
  }
}
