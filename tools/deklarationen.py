"""What a header declares at namespace scope, read from its text: the names of its classes, enums,
type aliases, variables and functions (a function with its parameters' types), and of its macros.

A copy of a header declares what the header declares, however its lines were changed around the
declarations (comments added, lines added, blanks moved), so the layer check takes a file that
declares what a header of the tree declares as a copy of it (tools/pruefe_schichten.py).

The functions and variables that a header declares anywhere (ueberall_deklariert: inside a
function's body, as a class's member or friend too) are read apart: the layer check refuses a lower
layer's header that declares one that only a layer above defines (tools/pruefe_gelinktes.py), where
the copy check needs only its outline.

Not a parser: what the layer check needs of a header's outline. Class and function bodies are
stepped over, so a member counts as a part of its class; a class declared and not defined (a
forward declaration) declares nothing, since a header may name a class of the toolkit that another
header names too; a parameter's name and default value are not a part of its function.
"""

import functools
import re

# Comments, literals (raw ones too) and spliced line ends, each one token; names, numbers and the
# punctuators whose parts would mean something else alone.
TEILE = re.compile(r'//[^\n]*|/\*.*?\*/|R"([^(\s"\\]{0,16})\(.*?\)\1"|"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\''
                   r"|\\\n|\n|[ \t\f\v\r]+|[A-Za-z_$][\w$]*|\.?\d(?:[eEpP][+-]|[\w.'])*|::|->|\.\.\.|.", re.S)
NAME = re.compile(r"[A-Za-z_$][\w$]*\Z")

# Words that are never the name a declaration declares.
SCHLUESSELWOERTER = frozenset("""
    alignas alignof asm auto bool break case catch char char8_t char16_t char32_t class const consteval
    constexpr constinit const_cast continue decltype default delete do double dynamic_cast else enum
    explicit export extern false final float for friend goto if inline int long mutable namespace new
    noexcept nullptr operator override private protected public register reinterpret_cast requires
    return short signed sizeof static static_assert static_cast struct switch template this
    thread_local throw true try typedef typeid typename union unsigned using virtual void volatile
    wchar_t while __attribute__ __declspec __extension__""".split())
KLASSENWOERTER = ("class", "struct", "union", "enum")


def woerter(text):
    """The tokens of a text as (token, None, line), comments and blanks left out; each directive as
    one token ("#", its words, line), since a directive ends at its line's end."""
    woerter, zeile, anfang, anweisung = [], 1, True, None
    for teil in TEILE.finditer(text):
        stueck = teil.group(0)
        if stueck == "\n":
            if anweisung is not None:
                woerter.append(("#", tuple(anweisung[1]), anweisung[0]))
                anweisung = None
            zeile, anfang = zeile + 1, True
            continue
        zeile_hier = zeile
        zeile += stueck.count("\n")
        if stueck.isspace() or stueck == "\\\n" or stueck.startswith(("//", "/*")):
            continue
        if anfang and stueck == "#":
            anweisung = (zeile_hier, [])
        elif anweisung is not None:
            anweisung[1].append(stueck)
        else:
            woerter.append((stueck, None, zeile_hier))
        anfang = False
    if anweisung is not None:
        woerter.append(("#", tuple(anweisung[1]), anweisung[0]))
    return woerter


def als_text(woerter):
    """Tokens as one text, a blank only between two words: as the same tokens always read."""
    text = ""
    for wort in woerter:
        if text and (text[-1].isalnum() or text[-1] in "_$") and (wort[0].isalnum() or wort[0] in "_$"):
            text += " "
        text += wort
    return text


def ohne_zusaetze(aussage):
    """A declaration's tokens without its attributes ([[...]], __attribute__((...)), alignas(...))
    and the template heads before it (template <...>)."""
    ergebnis, k = [], 0
    while k < len(aussage):
        wort = aussage[k][0]
        if wort == "[" and k + 1 < len(aussage) and aussage[k + 1][0] == "[":
            k = ende_der_klammer(aussage, k, "[", "]")
            continue
        if wort in ("__attribute__", "alignas", "__declspec") and k + 1 < len(aussage) and aussage[k + 1][0] == "(":
            k = ende_der_klammer(aussage, k + 1, "(", ")")
            continue
        if wort == "template" and k + 1 < len(aussage) and aussage[k + 1][0] == "<":
            k = ende_der_klammer(aussage, k + 1, "<", ">")
            continue
        ergebnis.append(aussage[k])
        k += 1
    return ergebnis


def ende_der_klammer(aussage, k, auf, zu):
    """The index after the bracket that closes the one opened at `k` (a `>>` closes two angles, and
    none closes in parentheses: template <int N = (1 > 2)>)."""
    tiefe, klammern = 0, 0
    while k < len(aussage):
        wort = aussage[k][0]
        if auf == "<" and wort in ("(", ")"):
            klammern += 1 if wort == "(" else -1
        elif klammern:
            pass
        elif wort == auf:
            tiefe += 1
        elif wort == zu or auf == "<" and wort == ">>":
            tiefe -= 2 if wort == ">>" else 1
            if tiefe <= 0:
                return k + 1
        k += 1
    return k


def parameter(worte):
    """The words between a function's parentheses, split at each comma that no bracket holds: one list
    a parameter."""
    teile, aktuell, tiefe = [], [], 0
    for wort in worte:
        if wort in ("(", "<", "[", "{"):
            tiefe += 1
        elif wort in (")", ">", "]", "}"):
            tiefe -= 1
        if wort == "," and tiefe == 0:
            teile.append(aktuell)
            aktuell = []
        else:
            aktuell.append(wort)
    if aktuell:
        teile.append(aktuell)
    return teile


def parametertypen(aussage, auf, zu):
    """The types of the parameters between the parentheses at `auf` and `zu`, each without its name
    and default value, as one text."""
    texte = []
    for typ in parameter([w for w, _, _ in aussage[auf + 1:zu]]):
        if "=" in typ:
            typ = typ[:typ.index("=")]
        if len(typ) > 1 and NAME.match(typ[-1]) and typ[-1] not in SCHLUESSELWOERTER and typ[-2] != "::":
            typ = typ[:-1]
        texte.append(als_text(typ))
    return ", ".join(texte)


def name_davor(aussage, ende):
    """The qualified name that ends just before index `ende` (A::b, ~A), with the index of its first
    token, or (None, ende)."""
    k = ende - 1
    if k < 0 or not NAME.match(aussage[k][0]) or aussage[k][0] in SCHLUESSELWOERTER:
        return None, ende
    anfang = k
    while anfang >= 1 and aussage[anfang - 1][0] in ("::", "~"):
        if aussage[anfang - 1][0] == "~":
            anfang -= 1
            continue
        if anfang >= 2 and NAME.match(aussage[anfang - 2][0]):
            anfang -= 2
        else:
            anfang -= 1
            break
    return "".join(w for w, _, _ in aussage[anfang:ende]), anfang


def funktion(aussage, anfang, auf=None):
    """The function whose name begins at index `anfang` (its qualification before it is added) and
    whose parameters open at `auf`: an operator's name runs from `operator` to its parameters."""
    if auf is None:
        auf = anfang + 1
        if auf < len(aussage) and aussage[auf][0] == "(":
            auf = ende_der_klammer(aussage, auf, "(", ")")  # operator()
        while auf < len(aussage) and aussage[auf][0] != "(":
            auf += 1
        name = als_text(w for w, _, _ in aussage[anfang:auf])
        vorher, vorn = name_davor(aussage, anfang - 1) if anfang >= 1 and aussage[anfang - 1][0] == "::" else (None, 0)
        if vorher:
            name, anfang = f"{vorher}::{name}", vorn
    else:
        name = "".join(w for w, _, _ in aussage[anfang:auf])
    zu = ende_der_klammer(aussage, auf, "(", ")") - 1
    typen = parametertypen(aussage, auf, zu)
    danach = " const" if zu + 1 < len(aussage) and aussage[zu + 1][0] == "const" else ""
    return ("funktion", name, typen + danach), f"{name}({typen}){danach}", aussage[anfang][2]


def deklaration(aussage, mit_rumpf):
    """What one declaration at namespace scope declares, as (key, shown name, line), or None. The
    declaration's tokens end before its ';' or the '{' of its body (mit_rumpf)."""
    aussage = ohne_zusaetze(aussage)
    if not aussage:
        return None
    erstes = aussage[0][0]
    if erstes in ("static_assert", "friend", "namespace", "template", "asm") or erstes == "extern" and \
            len(aussage) > 1 and aussage[1][0] == "template":
        return None
    if erstes == "using":
        if len(aussage) > 2 and aussage[2][0] == "=" and NAME.match(aussage[1][0]):
            return ("typ", aussage[1][0]), aussage[1][0], aussage[1][2]
        return None
    if erstes == "typedef":
        for k in range(len(aussage) - 2):
            if aussage[k][0] == "(" and aussage[k + 1][0] in ("*", "&") and NAME.match(aussage[k + 2][0]):
                return ("typ", aussage[k + 2][0]), aussage[k + 2][0], aussage[k + 2][2]
        name, anfang = name_davor(aussage, len(aussage))
        return (("typ", name), name, aussage[anfang][2]) if name else None
    klasse = next((k for k, (w, _, _) in enumerate(aussage) if w in KLASSENWOERTER), None)
    if klasse is not None and klasse <= 2 and "(" not in (w for w, _, _ in aussage):
        k = klasse + 1
        if k < len(aussage) and aussage[k][0] in ("class", "struct"):
            k += 1
        ende = k
        while ende < len(aussage) and (NAME.match(aussage[ende][0]) or aussage[ende][0] == "::") and \
                aussage[ende][0] != "final":
            ende += 1
        if ende < len(aussage) and aussage[ende][0] == "<":
            ende = ende_der_klammer(aussage, ende, "<", ">")
        rest = aussage[ende:]
        if k == ende or not mit_rumpf and not rest:
            return None  # nameless, or declared and not defined
        if mit_rumpf or rest[0][0] in (":",):
            name = als_text(w for w, _, _ in aussage[k:ende])
            return ("klasse", name), name, aussage[k][2]
    # A function (its name before the first parenthesis at the top) or a variable (its name
    # before its initializer, its array bounds or the end).
    winkel = 0
    for k, (wort, _, _) in enumerate(aussage):
        if wort == "<":
            winkel += 1
        elif wort in (">", ">>") and winkel:
            winkel = max(0, winkel - len(wort))
        elif winkel:
            continue
        elif wort == "operator":
            return funktion(aussage, k)
        elif wort == "(":
            name, anfang = name_davor(aussage, k)
            if name is None:
                if k + 2 < len(aussage) and aussage[k + 1][0] in ("*", "&") and NAME.match(aussage[k + 2][0]):
                    return ("variable", aussage[k + 2][0]), aussage[k + 2][0], aussage[k + 2][2]
                return None
            return funktion(aussage, anfang, k)
        elif wort in ("=", "[", "{"):
            name, anfang = name_davor(aussage, k)
            return (("variable", name), name, aussage[anfang][2]) if name else None
    name, anfang = name_davor(aussage, len(aussage))
    if name is None or len(aussage) == 1:
        return None  # a lone word: a macro that stands for a declaration, not one
    return ("variable", name), name, aussage[anfang][2]


def text_der_datei(pfad):
    """The text of the file at `pfad`; empty where it cannot be read or holds a zero byte (an object,
    an archive), which declares nothing."""
    try:
        with open(pfad, "rb") as datei:
            inhalt = datei.read()
    except OSError:
        return ""
    return "" if b"\0" in inhalt else inhalt.decode("utf-8", errors="replace")


@functools.lru_cache(maxsize=None)
def deklarationen(pfad):
    """What the file at `pfad` declares at namespace scope, in the order it stands, each as (key,
    shown name, line): a key names the same thing in every file. A file with a zero byte (an object,
    an archive) declares nothing."""
    return deklarationen_im_text(text_der_datei(pfad))


def deklarationen_im_text(text):
    """What a header's text declares at namespace scope, as deklarationen gives it."""
    funde, bereiche, aussage, k = [], [], [], 0
    liste = woerter(text)
    erledigt = False  # the declaration's name is found; what follows up to its ';' declares no more
    while k < len(liste):
        wort, anweisung, zeile = liste[k]
        if wort == "#":
            if len(anweisung) > 1 and anweisung[0] == "define":
                funde.append((("makro", anweisung[1]), anweisung[1], zeile))
            k += 1
            continue
        offen = sum(1 if w == "(" else -1 if w == ")" else 0 for w, _, _ in aussage)
        if wort == "{" and offen > 0:
            # A brace in parentheses (a default argument's braces): a part of the declaration.
            ende = ende_der_klammer(liste, k, "{", "}")
            aussage.append(("{}", None, zeile))
            k = ende
            continue
        if wort == "{":
            worte = [w for w, _, _ in ohne_zusaetze(aussage)]
            if "namespace" in worte[:2] and "=" not in worte:
                bereiche.append("::".join(w for w in worte if w not in ("namespace", "inline", "::")) or "(anonymous)")
                aussage, erledigt, k = [], False, k + 1
                continue
            if worte[:1] == ["extern"] and len(worte) == 2 and worte[1].startswith('"'):
                bereiche.append(None)
                aussage, erledigt, k = [], False, k + 1
                continue
            if not erledigt:
                gefunden = deklaration(aussage, True)
                if gefunden:
                    funde.append(mit_bereich(gefunden, bereiche))
            k = ende_der_klammer(liste, k, "{", "}")
            # A function's body ends it; after a class's or an initializer's, its ';' follows.
            klasse = any(w in KLASSENWOERTER for w in worte[:3]) and "(" not in worte
            if klasse or "=" in worte:
                aussage, erledigt = aussage + [("{}", None, zeile)], True
            else:
                aussage, erledigt = [], False
            continue
        if wort == "}":
            if bereiche:
                bereiche.pop()
            aussage, erledigt, k = [], False, k + 1
            continue
        if wort == ";":
            if aussage and not erledigt:
                gefunden = deklaration(aussage, False)
                if gefunden:
                    funde.append(mit_bereich(gefunden, bereiche))
            aussage, erledigt, k = [], False, k + 1
            continue
        aussage.append((wort, None, zeile))
        k += 1
    return tuple(funde)


def mit_bereich(gefunden, bereiche):
    """A declaration's key and name within its namespaces (an extern "C" block adds none)."""
    (art, name, *rest), gezeigt, zeile = gefunden
    vorn = "::".join(b for b in bereiche if b is not None)
    if vorn:
        name, gezeigt = f"{vorn}::{name}", f"{vorn}::{gezeigt}"
    return (art, name, *rest), gezeigt, zeile


# Words that begin a statement of a function's body and never a declaration's type, and the words
# that make a parameter plainly a type.
ANWEISUNGSWOERTER = frozenset("""
    return throw co_return co_yield co_await delete new goto case default else do if while for switch
    using typedef static_assert break continue try catch""".split())
TYPWOERTER = frozenset("void bool char char8_t char16_t char32_t wchar_t short int long signed unsigned "
                       "float double auto const volatile".split())
# What ends a class's section label (`public:`, Qt's `signals:` and `public slots:`).
MARKENWOERTER = frozenset("public private protected signals slots Q_SIGNALS Q_SLOTS".split())


def klar_ein_typ(worte, typparameter=frozenset()):
    """Whether a parameter's words read as a type and nothing else: a type's word or a template's type
    parameter in them, a pointer or reference, or a type followed by the parameter's name. A lone name
    or a literal may be an argument that constructs a variable (`std::string s(n, 'x')`)."""
    if any(w in TYPWOERTER or w in typparameter for w in worte) or worte[-1] in ("*", "&", "&&"):
        return True
    return len(worte) > 1 and NAME.match(worte[-1]) and (NAME.match(worte[-2]) or worte[-2] == ">")


def im_rumpf(aussage, typparameter=frozenset()):
    """The function that one statement of a function's body declares (`int f();`, `extern T g(int)`),
    as deklarationen gives one without its namespaces, with whether the statement may as well
    construct a variable (`T f(x);` declares a function only where `x` is a type); or None where the
    statement is anything else: a call, an expression."""
    if aussage and aussage[0][0] == "extern":
        aussage = aussage[1:]
    worte = [w for w, _, _ in aussage]
    while worte and worte[-1] == "noexcept":
        worte.pop()
    if len(worte) < 4 or worte[-1] != ")" or worte[0] in ANWEISUNGSWOERTER:
        return None
    auf = next((k for k, w in enumerate(worte) if w == "("), None)
    if auf is None or ende_der_klammer(aussage, auf, "(", ")") != len(worte) or auf < 2:
        return None
    name, typ = worte[auf - 1], worte[:auf - 1]
    if not NAME.match(name) or name in SCHLUESSELWOERTER or not any(NAME.match(w) for w in typ):
        return None
    if any(not (NAME.match(w) or w in ("::", "<", ">", ",", "*", "&", "&&") or w[0].isdigit()) for w in typ) or \
            (NAME.match(typ[-1]) and typ[-1] in SCHLUESSELWOERTER and typ[-1] not in TYPWOERTER):
        return None
    fraglich = not all(klar_ein_typ(p, typparameter) for p in parameter(worte[auf + 1:-1]))
    return funktion(aussage, auf - 1, auf), fraglich


def typparameter_der_koepfe(aussage):
    """The names of the type parameters that the template heads before a declaration give
    (`template <class T, typename U>`)."""
    namen = set()
    for k, (wort, _, _) in enumerate(aussage):
        if wort in ("class", "typename") and k + 1 < len(aussage) and NAME.match(aussage[k + 1][0]) \
                and aussage[k + 1][0] not in SCHLUESSELWOERTER and k and aussage[k - 1][0] in ("<", ","):
            namen.add(aussage[k + 1][0])
    return frozenset(namen)


def ohne_marken(aussage):
    """A class member's tokens without the section labels before it (`public:`, `signals:`)."""
    for k in range(len(aussage) - 1, 0, -1):
        if aussage[k][0] == ":" and aussage[k - 1][0] in MARKENWOERTER:
            return aussage[k + 1:]
    return aussage


def aussagen_in_bloecken(text):
    """Each statement that a header's text holds in a function's body or a class's body, as (the
    block's kind "rumpf" or "klasse", its tokens, the namespaces around it, the classes around it,
    the type parameters of the templates around it)."""
    stapel, aussage = [], []
    for wort, _, zeile in woerter(text):
        if wort == "#":
            continue
        art = stapel[-1][0] if stapel else None
        if wort == "{":
            eigen = ohne_marken(aussage) if art == "klasse" else aussage
            worte = [w for w, _, _ in ohne_zusaetze(eigen)]
            typen = typparameter_der_koepfe(eigen)
            if art == "rumpf":
                stapel.append(("rumpf", None, typen))
            elif "namespace" in worte[:2] and "=" not in worte:
                stapel.append(("namespace", "::".join(w for w in worte if w not in ("namespace", "inline", "::")),
                               typen))
            elif "(" in worte and "=" not in worte and not any(w in KLASSENWOERTER for w in worte[:3]):
                stapel.append(("rumpf", None, typen))
            else:
                klasse = deklaration(eigen, True) if any(w in KLASSENWOERTER for w in worte[:3]) else None
                stapel.append(("klasse", klasse[0][1], typen) if klasse and klasse[0][0] == "klasse"
                              else ("anderes", None, typen))
            aussage = []
        elif wort == "}":
            if stapel:
                stapel.pop()
            aussage = []
        elif wort == ";":
            if art in ("rumpf", "klasse") and aussage:
                yield (art, aussage, [n for a, n, _ in stapel if a == "namespace"],
                       [n for a, n, _ in stapel if a == "klasse"], frozenset().union(*(t for _, _, t in stapel)))
            aussage = []
        else:
            aussage.append((wort, None, zeile))


@functools.lru_cache(maxsize=None)
def im_rumpf_deklariert(pfad):
    """The functions that the file at `pfad` declares inside a function's body (`int f();` in a
    template's body, which deklarationen steps over), each as (key, shown name, line) within the
    namespaces around the function, of which such a declaration declares a member; a statement that
    may as well construct a variable (`T f(x);`) is left to ueberall_deklariert."""
    return tuple(eintrag[:3] for eintrag in ueberall_deklariert(pfad) if eintrag[3] == "rumpf" and not eintrag[5])


def als_eintrag(gefunden, namensraeume, klassen, wo, fraglich):
    """A declaration as ueberall_deklariert gives it."""
    (art, name, *typen), gezeigt, zeile = gefunden
    vorn = "::".join(b for b in namensraeume + klassen if b)
    if vorn:
        name, gezeigt = f"{vorn}::{name}", f"{vorn}::{gezeigt}"
    return (art, name, *typen), gezeigt, zeile, wo, "::".join(b for b in namensraeume if b), fraglich


@functools.lru_cache(maxsize=None)
def ueberall_deklariert(pfad, text=None):
    """Every function and variable that the file at `pfad` declares, wherever a call or a use may
    find it: at namespace scope, inside a function's body (functions), as a class's member (its
    functions and static variables) or a friend of a class. Each as (key, shown name, line, where:
    "namensraum", "rumpf" or "klasse", the namespaces it is declared in, whether the statement may as
    well construct a variable), the key as deklarationen gives it. Read from `text` where given (the
    header as the preprocessor wrote it out), else from the file."""
    text = text_der_datei(pfad) if text is None else text
    funde = []
    for (art, name, *rest), gezeigt, zeile in deklarationen_im_text(text):
        if art in ("funktion", "variable"):
            funde.append(((art, name, *rest), gezeigt, zeile, "namensraum", name.rpartition("::")[0], False))
    for art, aussage, namensraeume, klassen, typen in aussagen_in_bloecken(text):
        if art == "rumpf":
            gefunden = im_rumpf(aussage, typen)
            if gefunden:
                funde.append(als_eintrag(gefunden[0], namensraeume, [], "rumpf", gefunden[1]))
            continue
        eigen = ohne_zusaetze(ohne_marken(aussage))
        freund = bool(eigen) and eigen[0][0] == "friend"
        gefunden = deklaration(eigen[1:] if freund else eigen, False)
        statisch = any(w == "static" for w, _, _ in eigen)
        if gefunden and (gefunden[0][0] == "funktion" or gefunden[0][0] == "variable" and statisch):
            funde.append(als_eintrag(gefunden, namensraeume, [] if freund else klassen, "klasse", False))
    return tuple(funde)
