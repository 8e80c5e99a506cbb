// The list's unpacking as the page holds it (fflate's inflate in front of
// tools/komplettliste/entpacken.js, put together by the build) against Node.js's own zlib: every kind of
// deflate block (stored, with fixed codes, with codes of its own) over texts that take each of its
// ways (no repeat, long runs, far repeats, characters beyond ASCII), and every packed part of the
// generated list as it stands there.
//   node entpacken_test.mjs BUILT_ENTPACKEN.JS LIST
import fs from 'node:fs';
import zlib from 'node:zlib';

const [skript, liste] = process.argv.slice(2);
const entpacke = new Function(`${fs.readFileSync(skript, 'utf8')}\nreturn entpacke;`)();
const fehler = [];

// Packed as the generator's qCompress packs: the unpacked size in four bytes, big-endian, then zlib.
const packe = (text, optionen) => {
  const roh = Buffer.from(text, 'utf8');
  const groesse = Buffer.alloc(4);
  groesse.writeUInt32BE(roh.length);
  return Buffer.concat([groesse, zlib.deflateSync(roh, optionen)]).toString('base64');
};

// A text with no repeat to speak of: letters drawn by a fixed generator.
let zustand = 12345;
const zufall = Array.from({length: 300000}, () => {
  zustand = (zustand * 1103515245 + 12345) % 2147483648;
  return String.fromCharCode(33 + (zustand >>> 8) % 94);
}).join('');
const texte = {
  'nothing': '',
  'one letter': 'a',
  'a long run': 'x'.repeat(100000),
  'German words and signs': 'Größe · Länge ≤ Höhe √ Δ_R H₁ '.repeat(20000),
  'no repeat': zufall,
  'repeats 30 kB back': zufall.slice(0, 30000).repeat(8),
};
const arten = {
  'stored': {level: 0},
  'fixed codes': {level: 9, strategy: zlib.constants.Z_FIXED},
  'codes of its own, fastest': {level: 1},
  'codes of its own, smallest': {level: 9},
};
for (const [name, text] of Object.entries(texte))
  for (const [art, optionen] of Object.entries(arten))
    if (entpacke(packe(text, optionen)) !== text) fehler.push(`${name}, ${art}`);

// Every packed part of the list: a comment in its markup, Base64 through and through.
const seite = fs.readFileSync(liste, 'utf8');
const teile = [...seite.matchAll(/<!--([A-Za-z0-9+/=]+)-->/g)].map((m) => m[1]);
if (teile.length === 0) fehler.push('no packed part in the list');
for (const [nummer, teil] of teile.entries()) {
  const roh = Buffer.from(teil, 'base64');
  const soll = zlib.inflateSync(roh.subarray(4));
  if (soll.length !== roh.readUInt32BE(0)) fehler.push(`the list's part ${nummer + 1}: its size`);
  if (entpacke(teil) !== soll.toString('utf8')) fehler.push(`the list's part ${nummer + 1}`);
}

if (fehler.length > 0) {
  console.log(`FAIL: not unpacked as zlib unpacks: ${fehler.join('; ')}`);
  process.exit(1);
}
console.log(`ok: ${Object.keys(texte).length} texts in ${Object.keys(arten).length} kinds of block, ${teile.length} parts of the list`);
