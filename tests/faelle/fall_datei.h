#pragma once
// A case table: one case per line, tab-separated (UTF-8). Lines starting with "#" and empty lines
// are skipped. Two kinds of line:
//
// A result line:
//   subject  title  option  inputs  expected  [decimals]
// subject 1-6 as fachgebiet; title exact; option 1-15, or 0 for a title without an option row;
// inputs "row=text" pairs joined by "|" (empty for none), typed in that order, where
// "vorzeichen=plus" or "vorzeichen=minus" clicks that sign button at its place and "leere=N" empties
// box N as a user does (Backspace from its end); expected the exact
// text of the result box after the last key; decimals "parameter/ergebnis" for nmrl.ini (none:
// no settings file).
//
// A display line: what the user reads beside the result, after the same steps:
//   subject  title  option  inputs  zeigt  check  [check ...]
// The fifth column is the word "zeigt"; each further column is one check "what=text", and every
// check that differs is reported (and counted) as a failed case of its own, with the expected and
// the shown text. Texts are compared exactly, blanks included. The checks:
//   bild=KEY        the formula picture shown is the picture of KEY (in whichever library has it)
//   zeileN=TEXT     row N (1-7) shows its box and the label TEXT
//   ergebnis=TEXT   the result row's label
//   hinweisN=TEXT   row N shows the label TEXT and no box (a hint or condition row)
//   festN=TEXT      row N's box is read-only and holds TEXT (a constant)
//   gesperrtN=ja    row N's box is read-only ("nein": it can be typed in)
//   optionN=TEXT    option N is shown with the caption TEXT
//   optionen=N      N option buttons are shown
//   zeilen=N        N parameter boxes are shown
//   vorzeichen=ja   the sign row is shown ("nein": hidden)
//   iconN=101       row N shows status icon 101 (given), 102 (missing) or 103 (not checked yet)
// A label or caption with a Greek letter is read as the user reads it: the letter stands where it is
// drawn, in place of the blanks left for it ("α - Winkel ( ° Grad )", "nach α").

#include <optional>
#include <string>
#include <vector>

struct Eingabe {
    int zeile;  // 1..7; 0: a click on the sign button named by text ("plus", "minus"); -N: empty box N
    std::string text;
};

// One check of a display line: `was` is the key without its row number ("zeile", "fest", ...),
// `zeile` that number (0 where the key has none), `text` what must be shown.
struct Pruefung {
    std::string was;
    int zeile = 0;
    std::string text;
};

struct Fall {
    int zeilennummer = 0;  // line in the file, from 1
    int fachgebiet = 0;
    std::string titel;
    int option = 0;
    std::vector<Eingabe> eingaben;
    std::string erwartet;                             // result lines
    std::vector<Pruefung> pruefungen;                 // display lines: not empty
    std::optional<std::pair<int, int>> kommastellen;  // parameter, ergebnis
};

struct FehlerhafteZeile {
    int zeilennummer;
    std::string grund;
};

struct Falldatei {
    std::vector<Fall> faelle;
    std::vector<FehlerhafteZeile> fehler;
};

// Reads the cases of a whole file text; a line that is not a case is reported, never skipped silently.
Falldatei lies_faelle(const std::string& inhalt);
