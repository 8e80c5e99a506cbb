// The typographic convention of the formula pictures, checked on their TeX: a quantity symbol is one
// italic letter (with its scripts), descriptive subscripts and abbreviations are upright (\mathrm{...}),
// and a product carries its dot. Two factors side by side without an operator are therefore a fault:
// an abbreviation or word set as italic letters (AW, c_{eq}), or a product without its dot (2 g v_0^2 y).

// Groups whose content is upright text or a name, not factors.
const AUFRECHT = new Set(['\\mathrm', '\\text', '\\textrm', '\\operatorname', '\\begin', '\\end']);
const GRIECHISCH = new Set(['alpha', 'beta', 'gamma', 'delta', 'epsilon', 'varepsilon', 'zeta', 'eta', 'theta',
  'vartheta', 'iota', 'kappa', 'lambda', 'mu', 'nu', 'xi', 'pi', 'varpi', 'rho', 'varrho', 'sigma', 'varsigma',
  'tau', 'upsilon', 'phi', 'varphi', 'chi', 'psi', 'omega', 'Gamma', 'Theta', 'Lambda', 'Xi', 'Pi', 'Sigma',
  'Upsilon', 'Phi', 'Psi', 'Omega'].map((n) => `\\${n}`));
// \Delta t is one symbol: the sign of a difference joins the symbol after it.
const VORSATZ = new Set(['\\Delta', '\\partial']);
// An accent makes one symbol of its argument; a segment \overline{AB} names its end points in italic.
const AKZENTE = new Set(['\\bar', '\\hat', '\\vec', '\\dot', '\\ddot', '\\tilde', '\\widehat', '\\widetilde']);
const STRECKEN = new Set(['\\overline', '\\overrightarrow']);
// Factors built from groups: a root, a fraction.
const GEBILDE = new Map([['\\sqrt', 1], ['\\frac', 2], ['\\dfrac', 2], ['\\tfrac', 2]]);
// Spaces that stand inside a product and sizes of delimiters: they neither multiply nor separate.
const NEUTRAL = new Set(['\\,', '\\;', '\\:', '\\!', '\\ ', '~', '\\left', '\\right', '\\bigl', '\\bigr',
  '\\Bigl', '\\Bigr', '\\biggl', '\\biggr', '\\Biggl', '\\Biggr']);

function zerlege(quelle) {
  return [...quelle.matchAll(/\\[a-zA-Z]+|\\.|[a-zA-Z]|[0-9]+|\s+|./gs)].map((t) => t[0])
    .filter((t) => !/^\s+$/.test(t));
}

// The index after the group that starts at i: a braced group, an optional [argument] or one token.
function nach_gruppe(zeichen, i) {
  const [auf, zu] = zeichen[i] === '[' ? ['[', ']'] : ['{', '}'];
  if (zeichen[i] !== auf) return i + 1;
  let tiefe = 0;
  for (let j = i; j < zeichen.length; ++j) {
    if (zeichen[j] === auf) ++tiefe;
    else if (zeichen[j] === zu && --tiefe === 0) return j + 1;
  }
  return zeichen.length;
}

// The index after one argument of a script: a group, a macro with its groups, or one token.
function nach_argument(zeichen, i) {
  const t = zeichen[i];
  const gruppen = AUFRECHT.has(t) || AKZENTE.has(t) || STRECKEN.has(t) ? 1 : GEBILDE.get(t) ?? 0;
  if (gruppen === 0) return nach_gruppe(zeichen, i);
  let j = i + 1;
  if (t === '\\sqrt' && zeichen[j] === '[') j = nach_gruppe(zeichen, j);
  for (let n = 0; n < gruppen; ++n) j = nach_gruppe(zeichen, j);
  return j;
}

const innen = (zeichen, von, bis) => zeichen.slice(zeichen[von] === '{' || zeichen[von] === '[' ? von + 1 : von,
  zeichen[von] === '{' || zeichen[von] === '[' ? bis - 1 : bis);
const text = (zeichen) => zeichen.join(' ').replace(/\s+(?=[_^{}])|(?<=[_^{])\s+/g, '');

// Returns the faults of one TeX source, each naming the two factors; empty when it keeps the convention.
export function satzfehler(quelle) {
  const fehler = [];
  pruefe(zerlege(quelle), fehler);
  return fehler;
}

function pruefe(zeichen, fehler) {
  let vorher = null;  // the factor just set, or null after an operator or separator
  // Checks the scripts that start at ende and returns the index after them.
  const ueber_skripte = (ende) => {
    while (zeichen[ende] === '_' || zeichen[ende] === '^' || zeichen[ende] === "'") {
      if (zeichen[ende] === "'") {
        ++ende;
        continue;
      }
      const bis = nach_argument(zeichen, ende + 1);
      pruefe(innen(zeichen, ende + 1, bis), fehler);
      ende = bis;
    }
    return ende;
  };
  // A factor from von to ende, its scripts included; one right after another is a fault.
  const faktor = (von, ende) => {
    ende = ueber_skripte(ende);
    const name = text(zeichen.slice(von, ende));
    // Digits grouped by spaces (0000\;1100) are one number.
    const zahlen = /^[0-9]/.test(name) && /^[0-9]+$/.test(vorher ?? '');
    if (vorher !== null && !zahlen) fehler.push(`"${vorher}" and "${name}" side by side`);
    vorher = /^[0-9]+$/.test(zeichen[von]) ? zeichen[von] : name;
    return ende;
  };
  for (let i = 0; i < zeichen.length;) {
    const t = zeichen[i];
    if (NEUTRAL.has(t)) {
      ++i;
    } else if (AUFRECHT.has(t)) {
      // \begin{array}{cc}: the column spec is no formula either. Upright text ends a product.
      let j = nach_gruppe(zeichen, i + 1);
      if (t === '\\begin' && ['array', 'matrix'].includes(zeichen.slice(i + 2, j - 1).join(''))) {
        j = nach_gruppe(zeichen, j);
      }
      i = j;
      vorher = null;
    } else if (t === '\\\\') {
      i = zeichen[i + 1] === '[' ? nach_gruppe(zeichen, i + 1) : i + 1;
      vorher = null;
    } else if (/^[a-zA-Z]$/.test(t) || GRIECHISCH.has(t) || /^[0-9]+$/.test(t)) {
      i = faktor(i, i + 1);
    } else if (AKZENTE.has(t) || STRECKEN.has(t)) {
      const ende = nach_argument(zeichen, i);
      if (AKZENTE.has(t)) pruefe(innen(zeichen, i + 1, ende), fehler);
      i = faktor(i, ende);
    } else if (VORSATZ.has(t)) {
      const vor = vorher;
      vorher = null;
      let j = faktor(i, i + 1);
      if (/^[a-zA-Z]$/.test(zeichen[j] ?? '') || GRIECHISCH.has(zeichen[j])) {
        vorher = null;
        j = faktor(j, j + 1);
      }
      if (vor !== null) fehler.push(`"${vor}" and "${text(zeichen.slice(i, j))}" side by side`);
      i = j;
    } else if (GEBILDE.has(t)) {
      const vor = vorher;
      const ende = nach_argument(zeichen, i);
      pruefe(zeichen.slice(i + 1, ende), fehler);
      vorher = vor;
      i = faktor(i, ende);
    } else if (t === ')' || t === ']') {
      // A closing bracket ends a factor: (a + b) c lacks its dot as well.
      vorher = null;
      i = faktor(i, i + 1);
      vorher = t;
    } else if (t === '{') {
      const bis = nach_gruppe(zeichen, i);
      pruefe(innen(zeichen, i, bis), fehler);
      vorher = null;
      i = bis;
    } else {
      // An operator or a function name; the scripts of \cos^2 are no factor.
      vorher = null;
      i = ueber_skripte(i + 1);
      vorher = null;
    }
  }
}
