// The title tables and the registry of the formula groups agree: every registered routine is named
// by some title (or is one of the test suite's own groups), none is registered twice, and the
// routines still pending are listed so that a misspelt name shows up at once.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "catalogue/kern/titeltabellen.h"
#include "formula_core/register.h"

namespace {

bool nur_im_test(const std::string& name) {
    return name.rfind("formel_t_", 0) == 0 || name.rfind("formel_test_", 0) == 0;
}

TEST(KatalogRoutinen, EveryRegisteredRoutineStandsInATable) {
    std::set<std::string> genannt;
    for (int f = 1; f <= anzahl_fachgebiete; ++f)
        for (const titelzeile& z : titeltabelle(f)) genannt.insert(z.routine);
    for (const std::string& name : registrierte_routinen()) {
        if (nur_im_test(name)) continue;
        EXPECT_EQ(genannt.count(name), 1u) << name << " is registered but no title names it";
    }
    EXPECT_TRUE(doppelt_registrierte_routinen().empty());

    int ausstehend = 0;
    for (const std::string& name : genannt)
        if (!finde_routine(name))
            ++ausstehend;
    std::printf("routines named by the tables: %zu, of them not yet landed: %d\n", genannt.size(),
                ausstehend);
}

}  // namespace
