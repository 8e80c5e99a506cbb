// The end's table, every way the program ends from every stand: a signal while an end without one
// waits is that end's first and waits on, the second ends at once however the end began, and an end
// once on its way never steps back, so that a signal after it is never a first again.
#include <gtest/gtest.h>

#include "platform/kern/programmende.h"

namespace {

struct Schritt {
    Endestand vorher;
    Endeanlass anlass;
    Endestand danach;
};

constexpr Schritt schritte[] = {
    {Endestand::steht, Endeanlass::signal, Endestand::signalisiert},
    {Endestand::signalisiert, Endeanlass::signal, Endestand::sofort},
    {Endestand::sofort, Endeanlass::signal, Endestand::sofort},
    {Endestand::steht, Endeanlass::sofort, Endestand::sofort},
    {Endestand::signalisiert, Endeanlass::sofort, Endestand::sofort},
    {Endestand::sofort, Endeanlass::sofort, Endestand::sofort},
};

TEST(Programmende, EveryWayOfEndingGoesOnFromEveryStandAsTheTableSays) {
    for (const Schritt& s : schritte)
        EXPECT_EQ(static_cast<int>(stand_nach(s.vorher, s.anlass)), static_cast<int>(s.danach))
            << "from " << static_cast<int>(s.vorher) << " at " << static_cast<int>(s.anlass);
}

}  // namespace
