#pragma once
// The check that a right-angle mark says what the geometry is: a square's corner drawn as a mark (two
// short pieces at right angles, of one shape or two, open or closed, whatever points repeat or lie on
// its arms, whatever arcs lie flat or curves run straight, whatever short chamfer cuts its corner,
// however its arms run past or stop short of their corner or meet a few degrees off square, or an
// L-shaped band filled in) whose ink shows stands in a corner of two drawn lines, its ends on them, and
// those lines meet at right angles. A mark that is no square's corner (a right angle of a
// body seen in a view, drawn as the view shows it) and a mark of another form (an arc with a dot) are not
// judged.

#include <string>

// The longest piece of a square's corner that counts as a mark, in user units (rechte_winkel_pruefen.h
// finds marks within 14 units of their vertex).
constexpr double winkelmarke_schenkel_hoechstens = 12.0;

// The longest arm of a square's corner that the check still judges as a mark: one longer than a mark
// may be is judged all the same, for where it stands.
constexpr double winkelmarke_erkannt_bis = 20.0;

// The longest piece that counts as a corner cut off rather than drawn (a chamfer), in user units: a
// mark of 6 units with its corner cut by 2 still reads as a square's corner.
constexpr double winkelmarke_fase = 2.0;

// How far from the corner where their lines meet the ends of two pieces may lie and still draw it, in
// user units: pieces that stop short of it or run on past it by a unit still read as one corner; a
// line that runs on farther past another's end crosses it.
constexpr double winkelmarke_ueberlauf = 1.0;

// How far from a right angle a mark's own arms may meet and still read as a square's corner, in
// degrees: one drawn a few degrees off square says "right angle" all the same. The corner it marks must
// be right within the far smaller tolerance of a right angle.
constexpr double winkelmarke_lesbar_grad = 8.0;

// One line per square mark that stands at no corner of two drawn lines, or at a corner that is not a
// right angle; empty when every mark stands at a right angle.
std::string pruefe_winkelmarken(const std::string& svg);
