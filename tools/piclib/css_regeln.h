#pragma once
// The part of CSS a drawing's style sheets and style attributes may use, read as the renderer reads
// it: rules of type, universal, class, id and attribute selectors (present, or of one value), :not(), descendant and
// child combinators, with CSS's specificity, importance and escapes. What lies beyond that is refused
// by name rather than passed over, so that no spelling hides a declaration from the checks.

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Deklaration {
    std::string eigenschaft;  // lower case, escapes resolved
    std::string wert;         // trimmed, without its !important
    bool wichtig = false;
};

// The declarations of a style attribute or a rule's block, in order. A declaration without a colon is
// dropped, as CSS drops it.
std::vector<Deklaration> lies_deklarationen(std::string_view block);

struct Spezifitaet {
    int ids = 0, klassen = 0, typen = 0;
    auto operator<=>(const Spezifitaet&) const = default;
};

// An element as selectors see it, within the drawing's tree.
struct StilKnoten {
    std::string name, id;
    std::vector<std::string> klassen;
    std::vector<std::pair<std::string, std::string>> attribute;  // name and value
    int eltern = -1;                                             // index in the tree; -1 at the root
};

struct StilTreffer {
    Deklaration d;
    Spezifitaet s;
    int reihenfolge = 0;  // the rule's place among all the drawing's rules
};

struct WaehlerKomplex;

// One compound selector: a type (empty: any), and what else the element must carry or not match.
struct WaehlerVerbund {
    std::string typ;
    std::vector<std::string> ids, klassen;
    std::vector<std::pair<std::string, std::optional<std::string>>> attribute;  // [name] or [name=value]
    std::vector<std::vector<WaehlerKomplex>> nicht;                             // each :not()'s selector list
};

// Compound selectors from the leftmost on, each after its combinator (' ' descendant, '>' child).
struct WaehlerKomplex {
    std::vector<WaehlerVerbund> verbunde;
    std::vector<char> kombinatoren;  // before verbunde[i + 1]
};

class Stilblatt {
  public:
    // Throws std::runtime_error naming what it cannot read: an at-rule, a selector beyond the part
    // above, a block that does not close.
    explicit Stilblatt(std::string_view css);
    // The declarations of the rules whose selector matches element `knoten` of `baum`, each with the
    // specificity of the selector of its rule that matched it (the highest where several do), numbered
    // on from `erste_regel` in the order of the rules.
    void treffer(const std::vector<StilKnoten>& baum, int knoten, int erste_regel,
                 std::vector<StilTreffer>& aus) const;
    // The most ids any selector of the sheet counts, :not()'s argument included.
    int meiste_ids() const;
    int regeln() const { return int(regeln_.size()); }

  private:
    struct Regel {
        std::vector<WaehlerKomplex> waehler;
        std::vector<Deklaration> deklarationen;
    };
    std::vector<Regel> regeln_;
};

// The specificity of a selector list as the sheet reads it, for tests: its highest selector's.
Spezifitaet spezifitaet_von(std::string_view waehler);
