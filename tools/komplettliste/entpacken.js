// The unpacking of the formula list's markup below its first screen, which the page's script
// (seite_schreiben.cpp) holds as its own text and tests/komplettliste/entpacken_test.mjs runs in
// Node.js. Each subject's part stands packed as the generator's zlib writes it (four bytes of its
// unpacked size, big-endian, then a zlib stream), in Base64: unpacked here at once, with no wait,
// as a print or a link wants the whole list before it goes on. The browsers' own
// DecompressionStream would wait. Deflate's format is RFC 1951.
const laenge_extra = [], laenge_basis = [], abstand_extra = [], abstand_basis = [];
for (let i = 0, basis = 3; i < 29; basis += 1 << laenge_extra[i++]) {
  laenge_extra[i] = i < 8 || i === 28 ? 0 : (i >> 2) - 1;
  laenge_basis[i] = i === 28 ? 258 : basis;
}
for (let i = 0, basis = 1; i < 30; basis += 1 << abstand_extra[i++]) {
  abstand_extra[i] = i < 4 ? 0 : (i >> 1) - 1;
  abstand_basis[i] = basis;
}
const entpacke = (base64) => {
  const binaer = atob(base64);
  const ein = new Uint8Array(binaer.length);
  for (let i = 0; i < ein.length; ++i) ein[i] = binaer.charCodeAt(i);
  const aus = new Uint8Array(((ein[0] << 24) | (ein[1] << 16) | (ein[2] << 8) | ein[3]) >>> 0);
  let stelle = 6, puffer = 0, im_puffer = 0, geschrieben = 0;
  const fuelle = (n) => {
    for (; im_puffer < n; im_puffer += 8) puffer |= ein[stelle++] << im_puffer;
  };
  const bits = (n) => {
    fuelle(n);
    const wert = puffer & ((1 << n) - 1);
    puffer >>>= n;
    im_puffer -= n;
    return wert;
  };
  // A prefix code as a table indexed by as many next bits as its longest code has, each entry the
  // symbol times 16 plus the length of its code: one look-up a symbol. The tables are written
  // anew for each block, not made anew: a block's pair would otherwise leave 128 kB to collect.
  const code = (laengen, tafel) => {
    const anzahl = new Array(16).fill(0);
    for (const l of laengen) ++anzahl[l];
    anzahl[0] = 0;
    const naechster = [0];
    for (let l = 1; l < 16; ++l) naechster[l] = (naechster[l - 1] + anzahl[l - 1]) << 1;
    const laengste = Math.max(...laengen);
    laengen.forEach((l, symbol) => {
      if (l === 0) return;
      let umgekehrt = 0;
      for (let c = naechster[l]++, i = 0; i < l; ++i, c >>= 1) umgekehrt = (umgekehrt << 1) | (c & 1);
      for (let i = umgekehrt; i < 1 << laengste; i += 1 << l) tafel[i] = (symbol << 4) | l;
    });
    return {tafel, laengste};
  };
  const symbol = ({tafel, laengste}) => {
    fuelle(laengste);
    const eintrag = tafel[puffer & ((1 << laengste) - 1)];
    puffer >>>= eintrag & 15;
    im_puffer -= eintrag & 15;
    return eintrag >> 4;
  };
  const fest = [code([...Array(144).fill(8), ...Array(112).fill(9), ...Array(24).fill(7), ...Array(8).fill(8)],
                     new Uint16Array(1 << 9)),
                code(Array(30).fill(5), new Uint16Array(1 << 5))];
  const tafeln = [new Uint16Array(1 << 7), new Uint16Array(1 << 15), new Uint16Array(1 << 15)];
  const reihenfolge = [16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15];
  for (let letzter = 0; !letzter;) {
    letzter = bits(1);
    const art = bits(2);
    if (art === 0) {
      bits(im_puffer % 8);
      const laenge = bits(16);
      bits(16);
      for (let i = 0; i < laenge; ++i) aus[geschrieben++] = bits(8);
      continue;
    }
    let [buchstaben, abstaende] = fest;
    if (art === 2) {
      const anzahl_buchstaben = bits(5) + 257, anzahl_abstaende = bits(5) + 1, anzahl_laengen = bits(4) + 4;
      const laengen_der_laengen = new Array(19).fill(0);
      for (let i = 0; i < anzahl_laengen; ++i) laengen_der_laengen[reihenfolge[i]] = bits(3);
      const laengencode = code(laengen_der_laengen, tafeln[0]);
      const laengen = [];
      while (laengen.length < anzahl_buchstaben + anzahl_abstaende) {
        const s = symbol(laengencode);
        if (s < 16) laengen.push(s);
        else if (s === 16) laengen.push(...Array(3 + bits(2)).fill(laengen[laengen.length - 1]));
        else laengen.push(...Array(s === 17 ? 3 + bits(3) : 11 + bits(7)).fill(0));
      }
      buchstaben = code(laengen.slice(0, anzahl_buchstaben), tafeln[1]);
      abstaende = code(laengen.slice(anzahl_buchstaben), tafeln[2]);
    }
    for (let s = symbol(buchstaben); s !== 256; s = symbol(buchstaben)) {
      if (s < 256) {
        aus[geschrieben++] = s;
        continue;
      }
      const laenge = laenge_basis[s - 257] + bits(laenge_extra[s - 257]);
      const a = symbol(abstaende);
      const von = geschrieben - abstand_basis[a] - bits(abstand_extra[a]);
      for (let i = 0; i < laenge; ++i) aus[geschrieben++] = aus[von + i];
    }
  }
  return new TextDecoder().decode(aus);
};
