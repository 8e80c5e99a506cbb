// The size of the smallest glyph of a picture MathJax rendered, relative to the formula's own size.
//
// MathJax draws every glyph as a <path data-c="..."> and sets scripts, \scriptstyle and \small through
// scale() transforms of the groups around it; the product of those scales is the glyph's size. A
// stretched piece of a delimiter or root is scaled along one axis only and keeps its size across it,
// so a scale(x, y) counts with the larger factor.

function massstab_des_tags(tag) {
  const treffer = tag.match(/\stransform="[^"]*scale\(([^)]*)\)/);
  if (!treffer) return 1;
  const [x, y = x] = treffer[1].split(/[\s,]+/).filter((t) => t !== '').map(Number);
  return Math.max(Math.abs(x), Math.abs(y));
}

// Returns the smallest size (1 = the formula's main line) over the glyphs of svg, or null without one.
export function kleinste_glyphe(svg) {
  const stapel = [1];
  let kleinste = null;
  for (const [tag, schliessend, name, selbst] of svg.matchAll(/<(\/?)([\w:-]+)[^>]*?(\/?)>/g)) {
    if (schliessend) {
      stapel.pop();
      continue;
    }
    const massstab = stapel[stapel.length - 1] * massstab_des_tags(tag);
    if (name === 'path' && /\sdata-c="/.test(tag)) kleinste = Math.min(kleinste ?? Infinity, massstab);
    if (!selbst) stapel.push(massstab);
  }
  return kleinste;
}

// True when a fraction sets its numerator smaller than itself: a fraction in text style, as TeX sets
// one inside another fraction, a root's fraction or an array. Its parts then stand at script size
// beside the main line; \dfrac keeps them at the formula's size.
export function bruch_in_textgroesse(svg) {
  return /<g data-mml-node="mfrac"[^>]*>\s*<g [^>]*\stransform="[^"]*scale\(/.test(svg);
}
