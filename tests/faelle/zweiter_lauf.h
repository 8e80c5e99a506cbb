#pragma once
// A key's release runs the box's change once more, unless the area stands as the change left it
// (eingabe_steht): then the run is left out. Whether leaving it out is right is what this checks:
// where it would be left out, the run is made all the same, and the window must show the same
// picture and the area hold the same state after it as before.

#include <string>

class Form1_Numarel;

// Run between a key's press and its release in box `zeile`. Empty when the release's run would
// run anyway or changed nothing; else what it changed.
std::string pruefe_zweiten_lauf(Form1_Numarel& f, int zeile);
