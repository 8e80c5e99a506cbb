#pragma once
// One run of a formula on the formula area, as a user's action takes it: the formula run once, or
// a user's edit of a box (the rows checked, then the formula), then each re-run the routine asks
// for (verlange_neuberechnung), one after the other and never one inside another, up to a bound;
// then the end of each change begun. The catalogue's driver runs every action's formula through
// it, and a test of the machinery runs a group through it, so that both take the same course.

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

struct Formelbereich;

class Formellauf {
  public:
    // The formula run once on the area: the routine of its title (the driver's lookup), or a
    // group's routine itself.
    using Formel = std::function<void(Formelbereich&)>;

    // How often one run's re-runs may ask for another. A group asks for one re-run at the most
    // today; one that kept asking would hold the window in its action for good. At the bound the
    // request left is dropped and said on stderr, and the run ends as after any other: the
    // changes' ends.
    static constexpr int hoechstens_neuberechnungen = 16;

    Formellauf(Formelbereich& f, Formel formel);
    // Ends the changes still open.
    ~Formellauf();
    Formellauf(const Formellauf&) = delete;
    Formellauf& operator=(const Formellauf&) = delete;

    // The formula, then the re-runs it asks for, then their changes' ends.
    void rechne();
    // A user's edit of box `zeile` (1..7): the rows checked and their typed decimals cut before
    // the formula reads them, then the re-runs it sets off, then the ends, the latest first: the
    // result box emptied where a change's check found a row missing, its box focused with the
    // caret at the end.
    void aendere(int zeile);
    // Whether a box's change ran, the user's edit or a re-run.
    bool geaendert() const { return geaendert_; }

  private:
    struct Aenderung;

    void beginne_aenderung(int zeile);
    void rechne_neuberechnungen();
    void schliesse_aenderungen_ab(std::size_t tiefe);

    Formelbereich& f_;
    Formel formel_;
    std::vector<std::unique_ptr<Aenderung>> aenderungen_;
    bool geaendert_ = false;
};
