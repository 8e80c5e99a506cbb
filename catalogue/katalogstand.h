#pragma once
// The catalogue's part of the area's state that the runs of a formula read and set: the subject
// and key filter of the formula shown, and the history's position. Compared as a whole, as the
// formula area's own state is (Formelstand), so that a field added here is compared too.

struct Katalogstand {
    int fachgebiet = 0;
    int eingabeart = 4;
    bool verlauf_aktiv = true;
    int verlauf_index = 0;

    bool operator==(const Katalogstand&) const = default;
};
