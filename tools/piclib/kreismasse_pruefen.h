#pragma once
// The check that a label whose row makes it a radius or a diameter names a line that measures one of
// the drawing's circles: a radius runs from a circle's centre to its rim, a diameter from rim to rim
// through the centre. The kind rule only asks that such a label names a line; this one measures it.

#include <string>
#include <vector>

// One line per label that a row calls a radius or diameter ("r - Radius ( cm )", "d - Durchmesser ( mm
// )") whose straight line measures no circle of the drawing; empty when all do. A drawing that draws no
// circle, and a label that names no straight line, are not judged. `zeilen` are the row labels of the
// groups showing the drawing.
std::string pruefe_kreismasse(const std::string& svg, const std::vector<std::string>& zeilen);
