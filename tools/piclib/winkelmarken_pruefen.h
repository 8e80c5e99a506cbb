#pragma once
// The check that a right-angle mark says what the geometry is: a square's corner drawn as a mark (two
// short pieces at right angles, of one shape or two, open or closed, whatever points repeat or lie on
// its arms, whatever arcs lie flat or curves run straight, whatever tiny chamfer cuts its corner) whose
// ink shows stands in a corner of two drawn lines, its ends on them, and those lines meet at right
// angles. A mark that is no square's corner (a right angle of a
// body seen in a view, drawn as the view shows it) and a mark of another form (an arc with a dot) are not
// judged.

#include <string>

// The longest piece of a square's corner that counts as a mark, in user units (rechte_winkel_pruefen.h
// finds marks within 14 units of their vertex).
constexpr double winkelmarke_schenkel_hoechstens = 12.0;

// The longest arm of a square's corner that the check still judges as a mark: one longer than a mark
// may be is judged all the same, for where it stands.
constexpr double winkelmarke_erkannt_bis = 20.0;

// The longest piece that counts as a corner cut off rather than drawn (a chamfer), and how far apart the
// ends of two pieces may lie and still meet, in user units.
constexpr double winkelmarke_fase = 0.5;

// One line per square mark that stands at no corner of two drawn lines, or at a corner that is not a
// right angle; empty when every mark stands at a right angle.
std::string pruefe_winkelmarken(const std::string& svg);
