#pragma once
// The search in a subject list: the list's titles stand one per line in a hidden text, the text
// is searched downwards from a position without regard to case, and the line of a hit is the
// index of the list item to select.

#include <optional>
#include <vector>

#include "platform/kern/wstring.h"

// The titles in list order, each followed by "\n": line k is item k.
WString baue_suchtext(const std::vector<WString>& titel);

struct Suchtreffer {
    int position;  // first character of the hit in the search text
    int laenge;
    int zeile;  // line of the hit, the list index to select
};

struct Suchschritt {
    bool ende_erreicht = false;          // nothing was found from the old position: the end message is due
    std::optional<Suchtreffer> treffer;  // empty when the text occurs nowhere
};

// One find-next from `suchposition`: the first occurrence at or after it, letters compared without
// regard to case. Without one the step reports the end and searches again from the first title.
// `suchposition` moves right behind the hit; when the text occurs nowhere it goes back to 0, so
// the next search starts at the first title. An empty text is no search and changes nothing.
Suchschritt suche_weiter(const WString& suchtext, const WString& muster, int& suchposition);

// The line that holds a character position (the number of line breaks before it).
int zeile_der_position(const WString& text, int position);
