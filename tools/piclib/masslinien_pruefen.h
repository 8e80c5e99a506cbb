#pragma once
// The check that a dimension line reaches its end ticks: an end of a drawn line that stops a little
// short of a tick crossing its way, or a straight line reaching a tick at one end (or stopping a little
// short of one there too) that stops short of the next crossing its way at the other by any amount (a
// tick, or the extension line that serves as one, standing out on both sides of where the line would
// meet it) leaves a gap that reads as a line too short. A tick is a <line> or a subpath of one straight
// piece of any element, and counts only where its ink shows. An end inside a small filled shape (an
// arrowhead) that shows is judged from the shape's tip instead; an extension line keeps its gap from a figure's outline (a
// polygon, polyline, rect or path), whose pieces are no tick.

#include <string>

// How far short of a crossing line an end may stop, in pixels of the drawing's own size, before it
// counts as not reaching it; and how far off any line's end counts as standing clear of it (a
// dimension line's does not).
constexpr double masslinie_reicht_px = 0.25;
constexpr double masslinie_frei_px = 4.0;
// How far a tick stands out beyond the point where the line would meet it, at least; the least angle
// at which it crosses the line's way (a slash at 45 degrees is a tick).
constexpr double masslinie_ueberstand_px = 1.5;
constexpr double masslinie_kreuzung_grad = 30;
// How far short of a tick at each end a straight line may stop and still be read as a dimension line
// that reaches neither: the gap its two arrowheads leave when both are deleted (a head is up to 12
// units long) with the line drawn short by as much as any end may stand clear (4 px) besides.
constexpr double masslinie_beide_kurz_px = 16.0;
// How much of its solid ink at the standard width a tick must show to count: an extension line is
// drawn thin and often dashed, which shows a third of that or more, while a hairline, a sparse dash
// pattern or a pale grey shows far less.
constexpr double masslinie_strich_gezeigt_anteil = 0.25;

// One line per open end of a stroked line that stops between those two distances short of the nearest
// stroked tick crossing its way (at more than 30 degrees), or a dimension line's end that stops short
// of it at all; empty when all reach or stand clear.
std::string pruefe_masslinien(const std::string& svg);
