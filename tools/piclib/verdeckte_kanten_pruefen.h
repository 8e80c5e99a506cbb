#pragma once
// The check that a solid's hidden edges are drawn dashed and its visible ones solid. Which edge lies
// behind cannot be read from the lines alone: a parallel projection of a solid is ambiguous in depth
// (the same twelve lines show a cube seen from above with one corner hidden and seen from below with
// another), so the drawing's table of edges (figuren/<key>.kanten, beside the drawing) names each edge
// by its two ends, or a curved one as an arc of an ellipse, and says whether it is hidden. What can be
// derived is checked against the table: the outline of a convex solid is always seen, so no edge on it
// may be called hidden; and an edge drawn in the stroke of the solid's edges, within its outline from
// one named edge to another, must be named, so that none escapes the table.

#include <filesystem>
#include <string>

// The text of the table beside a drawing's file (the same name ending in .kanten); empty where there
// is none.
std::string kantentabelle(const std::filesystem::path& zeichnung);

// One line per hidden edge that is not drawn dashed along what no visible edge covers, per visible
// edge not drawn solid along its length, per hidden edge on the outline of the table's edges, per
// line of the table that cannot be read, and per edge drawn that the table does not name (by its
// points); empty when all hold or the drawing has no table.
std::string pruefe_verdeckte_kanten(const std::string& svg, const std::string& tabelle);
