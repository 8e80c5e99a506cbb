// The title tables and the registry of the formula groups agree: every routine a title names is
// registered, every registered routine is named by some title (or is one of the test suite's own
// groups), and none is registered twice.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "catalogue/kern/titeltabellen.h"
#include "formula_core/register.h"

namespace {

bool nur_im_test(const std::string& name) {
    return name.rfind("formel_t_", 0) == 0 || name.rfind("formel_test_", 0) == 0;
}

TEST(KatalogRoutinen, EveryTitleFindsItsRoutine) {
    for (int f = 1; f <= anzahl_fachgebiete; ++f)
        for (const Titelzeile& z : titeltabelle(f))
            EXPECT_NE(finde_routine(z.routine), nullptr)
                << "subject " << f << ", \"" << z.titel << "\": no group registers " << z.routine
                << " (NUMAREL_GRUPPE in its source under formulas/)";
}

TEST(KatalogRoutinen, EveryRegisteredRoutineStandsInATable) {
    std::set<std::string> genannt;
    for (int f = 1; f <= anzahl_fachgebiete; ++f)
        for (const Titelzeile& z : titeltabelle(f)) genannt.insert(z.routine);
    for (const std::string& name : registrierte_routinen()) {
        if (nur_im_test(name))
            continue;
        EXPECT_EQ(genannt.count(name), 1u)
            << name << " is registered but no row of catalogue/kern/titeltabellen_daten.cpp names it";
    }
    EXPECT_TRUE(doppelt_registrierte_routinen().empty());
}

}  // namespace
