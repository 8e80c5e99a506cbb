// Reads a drawing as an XML parser reads it, so that its quotes, namespace prefixes, entities,
// whitespace and character references mean to the renderer's bans what they mean to the rasterizer.
// What the parser cannot read as plain SVG is refused by name: a ban that only searched the text
// would pass `<svg:image>`, an entity that writes a <text> or a width in single quotes.
import {DOMParser} from '@xmldom/xmldom';

const SVG = 'http://www.w3.org/2000/svg';
// Attributes in no namespace are SVG's own; XLink's and XML's are the ones SVG reads besides.
const GELESENE_ATTRIBUT_RAEUME = new Set([null, 'http://www.w3.org/1999/xlink',
  'http://www.w3.org/XML/1998/namespace', 'http://www.w3.org/2000/xmlns/']);
const HOST_SCHRIFT = new Set(['text', 'tspan', 'textPath']);
const FREMDE_INHALTE = new Set(['image', 'script', 'foreignObject']);

const ELEMENT = 1;
const VERARBEITUNGSANWEISUNG = 7;

// A refusal of the drawing, to be named with its file.
export class NichtSchlicht extends Error {}

// XML 1.0 line ends: the rasterizer's parser reads no other character as one.
const als_xml_zeilen = (text) => text.replace(/\r\n?/g, '\n');

function parse(text) {
  const meldungen = [];
  let dokument;
  try {
    dokument = new DOMParser({onError: (stufe, meldung) => meldungen.push(meldung),
      normalizeLineEndings: als_xml_zeilen}).parseFromString(text, 'application/xml');
  } catch (e) {
    throw new NichtSchlicht(`is not well-formed XML: ${e.message}`);
  }
  // The DOCTYPE first: an entity it declares is also one the parser reports as not found.
  if (/<!ENTITY/.test(dokument.doctype?.internalSubset ?? '')) {
    throw new NichtSchlicht('declares entities in its DOCTYPE');
  }
  // A default an attribute list declares would be an attribute of every element of its name that no
  // element writes: what the checks read of that element would not be what a validating reader draws.
  if (/<!ATTLIST/.test(dokument.doctype?.internalSubset ?? '')) {
    throw new NichtSchlicht('declares attributes\' defaults in its DOCTYPE');
  }
  // A warning too: what this parser reads past (an attribute without quotes), the rasterizer refuses.
  if (meldungen.length > 0) throw new NichtSchlicht(`is not well-formed XML: ${meldungen[0]}`);
  return dokument;
}

function pruefe_element(e) {
  const name = `<${e.tagName}>`;
  if (e.namespaceURI !== SVG) {
    throw new NichtSchlicht(e.namespaceURI ? `has ${name} in the namespace "${e.namespaceURI}", not in SVG's`
      : `has ${name} in no namespace, not in SVG's`);
  }
  if (HOST_SCHRIFT.has(e.localName)) {
    throw new NichtSchlicht(`has ${name}, which needs a host font (a drawing writes its text as labels)`);
  }
  if (FREMDE_INHALTE.has(e.localName)) {
    throw new NichtSchlicht(`has ${name}, which is not allowed in a picture (a picture draws only its own ` +
      'shapes and MathJax\'s glyphs)');
  }
  for (const a of Array.from(e.attributes)) {
    if (!GELESENE_ATTRIBUT_RAEUME.has(a.namespaceURI)) {
      throw new NichtSchlicht(`has ${name} with the attribute ${a.name} in the namespace "${a.namespaceURI}", ` +
        'which the checks do not read');
    }
  }
}

// In document order, so that a refusal names the first element that causes it.
function pruefe_knoten(knoten, erlaubte_erklaerung) {
  Array.from(knoten.childNodes).forEach((k, i) => {
    if (k.nodeType === ELEMENT) {
      pruefe_element(k);
      pruefe_knoten(k, false);
    } else if (k.nodeType === VERARBEITUNGSANWEISUNG && !(erlaubte_erklaerung && k.target === 'xml' && i === 0)) {
      throw new NichtSchlicht(`holds the processing instruction <?${k.target}?>`);
    }
  });
}

// Each element with a data-tex, by where it begins (an offset into the text with XML's line ends) and
// its TeX as the parser reads it: the labels the checks read, which the filling must reach one by one.
function beschriftungen(dokument, text) {
  const zeilen_anfang = [0];
  for (let i = text.indexOf('\n'); i >= 0; i = text.indexOf('\n', i + 1)) zeilen_anfang.push(i + 1);
  return Array.from(dokument.getElementsByTagName('*'))
    .filter((e) => e.hasAttributeNS(null, 'data-tex'))
    .map((e) => ({
      anfang: zeilen_anfang[e.lineNumber - 1] + e.columnNumber - 1,
      tex: e.getAttributeNS(null, 'data-tex'),
    }));
}

const wurzel_attribut = (wurzel, name) =>
  (wurzel.hasAttributeNS(null, name) ? wurzel.getAttributeNS(null, name) : null);

// The root's width, height and data-ex as the parser reads them, and its labels (see `xml_versatz`
// for the offset of a place in the file's own text).
export function lies_figur(text) {
  const dokument = parse(text);
  const wurzel = dokument.documentElement;
  if (wurzel.namespaceURI !== SVG || wurzel.localName !== 'svg') {
    throw new NichtSchlicht(`is no SVG: its root is <${wurzel.tagName}>` +
      (wurzel.namespaceURI ? ` in the namespace "${wurzel.namespaceURI}"` : ' in no namespace'));
  }
  // The XML declaration is the one processing instruction a drawing may hold, at its very start.
  pruefe_knoten(dokument, true);
  return {
    breite: wurzel_attribut(wurzel, 'width'),
    hoehe: wurzel_attribut(wurzel, 'height'),
    ex: wurzel_attribut(wurzel, 'data-ex'),
    beschriftungen: beschriftungen(dokument, als_xml_zeilen(text)),
  };
}

// The offset of a place in the file's text, counted as in the text with XML's line ends.
export function xml_versatz(text, versatz) {
  return versatz - (text.slice(0, versatz).match(/\r\n/g) ?? []).length;
}
