#!/usr/bin/env python3
"""What the layer check reads a header to declare (tools/deklarationen.py): each header's names as
the check shows them, and copies edited around their declarations keyed as the original, while a
header that declares something else is not; and the functions that a function's body declares,
while its calls, expressions and variables declare none; and the functions a header declares
anywhere, and variables, a class's members and friends too.
./pruefe_deklarationen.py"""

import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from deklarationen import deklarationen, ueberall_deklariert, im_rumpf_deklariert  # noqa: E402

# (what, header text, the names it declares as shown, in order)
NAMEN = [
    ("namespaces nest, a class's members and an enum's values are its own",
     "namespace a { namespace b {\nstruct S { int feld; void tu(); };\nenum class E : int { x, y };\n} }\n",
     ["a::b::S", "a::b::E"]),
    ("a function keeps its parameters' types, not their names or defaults",
     "int f(const std::string& text, int stufe = 3);\ninline double g(double x) { return x; }\n",
     ["f(const std::string&, int)", "g(double)"]),
    ("a class only named declares nothing; an extern \"C\" block adds no namespace",
     "class QWidget;\nstruct Vorwaerts;\nextern \"C\" {\nint c_funktion(void);\n}\n",
     ["c_funktion(void)"]),
    ("variables, aliases, typedefs and macros; a using-declaration declares nothing",
     "#define GRENZE 4\ninline constexpr int tiefe = 2;\nextern const char* const namen[];\n"
     "using Zeilen = std::vector<int>;\ntypedef int (*Rueckruf)(int);\nusing std::swap;\n",
     ["GRENZE", "tiefe", "namen", "Zeilen", "Rueckruf"]),
    ("a template's head, attributes and a lambda's body are stepped over",
     "template <typename T, int N = (1 > 2)>\n[[nodiscard]] T erstes(const std::array<T, N>& feld);\n"
     "inline auto verdoppelt = [](int x) { return 2 * x; };\nclass [[deprecated]] Alt final : public Basis {\n};\n",
     ["erstes(const std::array<T,N>&)", "verdoppelt", "Alt"]),
    ("operators and out-of-class members are named in full",
     "bool operator==(const Punkt& a, const Punkt& b);\ninline int Punkt::laenge() const { return 0; }\n",
     ["operator==(const Punkt&, const Punkt&)", "Punkt::laenge() const"]),
]

# (what, header text, the functions its bodies declare as shown, in order)
IM_RUMPF = [
    ("a template's body declares a function of its namespace; its call, loop and expression do not",
     "namespace a {\ntemplate <class T> int f(T t) {\n  int innen();\n  for (int i = 0; i < t; ++i) g(i);\n"
     "  auto x = h(1);\n  return x * innen();\n}\n}\n",
     ["a::innen()"]),
    ("extern and noexcept, in a member function's body; the class's own members are none of it",
     "struct K {\n  int m();\n  int n() { extern long lang(long wert, const std::string&) noexcept; return 0; }\n};\n",
     ["lang(long, const std::string&)"]),
    ("a variable that its parentheses construct is no function",
     "inline std::string s(int n) { std::string wort(n, 'x'); Zeile z(n); return wort; }\n",
     []),
]

# (what, header text, the functions and variables it declares anywhere as shown, each with whether
# its statement may as well construct a variable)
UEBERALL = [
    ("a class's members after its section labels and Qt's macro, and a friend of its namespace; a "
     "member's body, a data member that is not static and a class only named declare none",
     "namespace a {\nstruct K {\n  Q_OBJECT\npublic:\n  explicit K(int);\n  static int hoch(const Zeile& z);\n"
     "  int m() const;\n public slots:\n  void tu();\nprivate:\n  friend int frei(K k);\n  friend class L;\n"
     "  int inl() { return 1; }\n  int feld;\n  static int zaehler;\n};\nextern int stand;\n}\n",
     [("a::stand", False), ("a::K::K(int)", False), ("a::K::hoch(const Zeile&)", False), ("a::K::m() const", False),
      ("a::K::tu()", False), ("a::frei(K)", False), ("a::K::zaehler", False)]),
    ("in a template's body, a name in the parentheses may be a variable, its type parameter is a type",
     "template <class T, typename U> int g(T t) {\n  int innen(T);\n  Zahl wert(t);\n  Zahl f(const U&);\n"
     "  return 0;\n}\n",
     [("g(T)", False), ("innen(T)", False), ("wert(t)", True), ("f(const U&)", False)]),
]

ORIGINAL = """#pragma once
#include <string>
namespace notizen {
struct Notiz { int zeile; };
int notiz_anzahl(const Notiz& notiz, int stufe = 1);
}
"""
# (what, header text, whether it declares what ORIGINAL declares)
KOPIEN = [
    ("a comment after each line", ORIGINAL.replace("\n", " // kopiert\n"), True),
    ("a line added", ORIGINAL.replace("}\n", "inline int mehr() { return 1; }\n}\n"), True),
    ("blanks moved, a line split, a parameter renamed", ORIGINAL.replace("int notiz_anzahl(const Notiz& notiz,",
                                                                         "int\nnotiz_anzahl( const Notiz &n ,\\\n"),
     True),
    ("comments in a block around each declaration", ORIGINAL.replace("struct", "/* a */ struct"), True),
    ("other parameter types", ORIGINAL.replace("int stufe", "double stufe").replace("struct Notiz", "struct Zettel"),
     False),
    ("another namespace", ORIGINAL.replace("namespace notizen", "namespace zettel"), False),
    ("the class only named", "namespace notizen { struct Notiz; }\n", False),
]


def lies(text, leser=deklarationen):
    with tempfile.NamedTemporaryFile("w", suffix=".h", delete=False) as datei:
        datei.write(text)
    try:
        return leser(datei.name)
    finally:
        os.unlink(datei.name)


def main():
    fehler = []
    for was, text, erwartet in NAMEN:
        gefunden = [gezeigt for _, gezeigt, _ in lies(text)]
        if gefunden != erwartet:
            fehler.append(f"{was}: read {gefunden}, expected {erwartet}")
    for was, text, erwartet in IM_RUMPF:
        gefunden = [gezeigt for _, gezeigt, _ in lies(text, im_rumpf_deklariert)]
        if gefunden != erwartet:
            fehler.append(f"{was}: read {gefunden} in the bodies, expected {erwartet}")
    for was, text, erwartet in UEBERALL:
        gefunden = [(gezeigt, fraglich) for _, gezeigt, _, _, _, fraglich in lies(text, ueberall_deklariert)]
        if gefunden != erwartet:
            fehler.append(f"{was}: read {gefunden} anywhere, expected {erwartet}")
    original = {schluessel for schluessel, _, _ in lies(ORIGINAL)}
    for was, text, gleich in KOPIEN:
        kopie = {schluessel for schluessel, _, _ in lies(text)}
        if (original <= kopie) != gleich:
            fehler.append(f"{was}: declares {sorted(kopie)}, the original {sorted(original)}; "
                          f"expected {'all of them' if gleich else 'not all of them'}")
    for zeile in fehler:
        print(zeile)
    if fehler:
        return 1
    print("each header declares what it names, in its bodies too, and a copy declares what its original does "
          "however its lines read")
    return 0


if __name__ == "__main__":
    sys.exit(main())
