#pragma once
// The order of a sorted list box: alphabetical without regard to case, as the Windows list box
// sorts with the user's locale ("word sort"). Letters compare by their base letter first (ä with a,
// ß as ss), so "Ökologie" sorts among the O and "quadratische" among the Q; hyphens and
// apostrophes count only when all else is equal; blanks and other signs come before digits, digits
// before letters. Accents, then case (small before capital), then hyphens break ties, and a final
// comparison of the raw characters makes the order total.

#include "platform/kern/wstring.h"

// < 0 when a sorts before b, 0 when both are the same text, > 0 otherwise.
int vergleiche_listentexte(const WString& a, const WString& b);
