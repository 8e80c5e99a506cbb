// The one main form of the program, reachable from everywhere as in the original design.
class Form1_Numarel;
Form1_Numarel* hauptfenster = nullptr;
