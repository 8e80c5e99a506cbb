#pragma once
// The check of a tangent-chord angle: where a straight line touches a drawn circle at a point P and a
// chord runs from P to another point Q of the rim, a labelled arc centred at P with one end on the chord
// and the other on the tangent marks the angle between them. It lies between the two (it sweeps that
// angle, not the rest of the turn), and by the tangent-chord theorem it is half as wide as the central
// angle over the arc of the circle it encloses and as wide as an inscribed angle standing on that arc.
// The two angles at P on either side of the chord both lie between tangent and chord, and the one is the
// other's supplement: only such a central or inscribed angle tells which one the letter means, so a
// drawing that shows none is judged only for the arc lying between chord and tangent.

#include <string>

// One line per tangent-chord arc that does not lie between its chord and tangent, that is not half as
// wide as a labelled central angle over the same chord, or not as wide as a labelled inscribed angle
// over it; empty when all hold.
std::string pruefe_sehnentangente(const std::string& svg);
