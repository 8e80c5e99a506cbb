#pragma once
// The display order of each subject's fixed titles, worked out at build time with the sorted
// list's comparison (tools/titelordnung): indices into titeltabelle(fachgebiet), first shown
// first. Empty outside 1..6.

#include <span>

std::span<const unsigned short> titelordnung(int fachgebiet);
