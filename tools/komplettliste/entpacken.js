// The unpacking of the formula list's markup below its first screen, which the page's script
// (seite_schreiben.cpp) holds as its own text and tests/komplettliste/entpacken_test.mjs runs in
// Node.js. Each subject's part stands packed as the generator's zlib writes it (four bytes of its
// unpacked size, big-endian, then a zlib stream), in Base64: unpacked here at once, with no wait,
// as a print or a link wants the whole list before it goes on. The browsers' own
// DecompressionStream would wait; the inflate of fflate (pinned in tools/piclib/package-lock.json),
// which the build puts in front of this text as `fflate` (entpacken_einbetten.cmake), does not.
const entpacke = (base64) => {
  const binaer = atob(base64);
  const ein = new Uint8Array(binaer.length);
  for (let i = 0; i < ein.length; ++i) ein[i] = binaer.charCodeAt(i);
  const groesse = ((ein[0] << 24) | (ein[1] << 16) | (ein[2] << 8) | ein[3]) >>> 0;
  return new TextDecoder().decode(fflate.unzlibSync(ein.subarray(4), {out: new Uint8Array(groesse)}));
};
