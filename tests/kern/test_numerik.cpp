/*
 * Runs the numeric functions of numerik.h against small tables of inputs and expected results. A
 * loop walks the table, calls the function and picks the comparison from the expected value. In
 * the root, arcsine and arccosine tables a NaN stands for "no real result", so that branch has to
 * come first: NaN equals nothing, itself included. The tests share no state and can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "formula_core/kern/numerik.h"

namespace {

struct WurzelFall {
    double x;
    int n;
    double erwartet;  // NaN: no real root
};

TEST(NteWurzel, RealRootsFromWorkedValues) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A negative x has a root only for odd n, so -8 with n = 3 gives -2 while -4 with n = 2 gives
    // NaN. An n of 0 or below gives NaN even for a positive x.
    const WurzelFall faelle[] = {
        {27, 3, 3},
        {-8, 3, -2},
        {0, 3, 0},
        {0, 2, 0},
        {2, 2, std::sqrt(2.0)},
        {1000, 3, 10},
        {-0.001, 3, -0.1},
        {1e300, 2, 1e150},
        {1e-300, 2, 1e-150},
        {2.5, 1, 2.5},
        {1.21, 10, std::pow(1.21, 0.1)},
        {-4, 2, nan},
        {-16, 4, nan},
        {8, 0, nan},
        {8, -3, nan},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.x << " " << fall.n);
        const double r = nte_wurzel(fall.x, fall.n, 1e-08);
        if (std::isnan(fall.erwartet)) {
            EXPECT_TRUE(std::isnan(r));
        } else if (fall.erwartet == 0) {
            EXPECT_EQ(r, 0.0);
        } else {
            // The quotient makes the bound relative. With expected roots from 1e-150 to 1e150, an
            // absolute 1e-9 would let 0 pass for 1e-150. An expected 0 can't be a divisor, hence
            // its own branch above.
            EXPECT_NEAR(r / fall.erwartet, 1.0, 1e-9);
        }
    }
}

TEST(NteWurzel, NoInputHangs) {
    const auto beginn = std::chrono::steady_clock::now();
    const double werte[] = {std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::denorm_min(),
                            std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN(),
                            -1e308,
                            1e-320};
    // Only the time counts here, so the results are dropped. The two seconds cover all 36 calls
    // together, six values by six exponents.
    for (double x : werte)
        for (int n : {1, 2, 3, 7, 1000, 1000000}) (void)nte_wurzel(x, n, 1e-08);
    EXPECT_LT(std::chrono::steady_clock::now() - beginn, std::chrono::seconds(2));
}

TEST(Fakultaet, WholePartAndLimits) {
    struct Fall {
        double n;
        double erwartet;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // The fraction is cut off, so 5.7 gives 5! = 120, and anything below 1 gives 1, negative
    // numbers too. 171! is about 1.24e309, above the largest double of about 1.8e308, hence
    // infinity.
    const Fall faelle[] = {{0, 1},        {1, 1},     {-3, 1},      {0.9, 1},     {5, 120},  {5.7, 120},
                           {10, 3628800}, {171, inf}, {171.5, inf}, {1e300, inf}, {inf, inf}};
    for (const auto& fall : faelle) EXPECT_EQ(fakultaet(fall.n), fall.erwartet) << fall.n;
    // 170! = 7.257415615307998967e306
    EXPECT_NEAR(fakultaet(170) / 7.257415615307998967e306, 1.0, 1e-12);
    // Rounding 170.9 up to 171 would overflow; cutting it to 170 stays finite.
    EXPECT_TRUE(std::isfinite(fakultaet(170.9)));
}

TEST(Gleichwertig, BitsAsTheResetButtonUsesThem) {
    struct Fall {
        int a, b, gleich;
    };
    // 2 and 0 count as equal. Both a == b and a comparison of zero against nonzero would fail the
    // last two rows.
    const Fall faelle[] = {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, {1, 1, 1}, {2, 0, 1}, {0, 2, 1}};
    for (const auto& fall : faelle)
        EXPECT_EQ(gleichwertig(fall.a, fall.b), fall.gleich) << fall.a << "," << fall.b;
}

TEST(Arcsin, AnglesOfKnownSinesAndNoAngleOutsideTheRange) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double pi = 3.141592653589793;
    const struct {
        double q;
        double erwartet;  // NaN: no angle has this sine
    } faelle[] = {
        {0, 0},
        {0.5, pi / 6},
        {-0.5, -pi / 6},
        {std::sqrt(2.0) / 2, pi / 4},
        {0.6, 0.6435011087932844},  // 3-4-5 triangle: atan(3/4)
        {1, pi / 2},
        {-1, -pi / 2},
        {1.0000001, nan},
        {-2, nan},
        {inf, nan},
        {-inf, nan},
        {nan, nan},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.q);
        const double r = arcsin(fall.q);
        if (std::isnan(fall.erwartet)) {
            EXPECT_TRUE(std::isnan(r));
        } else {
            // Near pi/2 doubles lie about 2.2e-16 apart, so this bound leaves room for roughly
            // four steps.
            EXPECT_NEAR(r, fall.erwartet, 1e-15);
        }
    }
}

TEST(Numerik, ArccosGivesNanOutsideItsDomain) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double q;
        double erwartet;  // NaN: no angle has this cosine
    } faelle[] = {
        {1, 0},           {0.5, PI / 3},
        {0, PI / 2},      {-0.5, 2 * PI / 3},
        {-1, PI},         {0.8, 0.6435011087932844},  // 3-4-5 triangle: the angle at the side 4
        {1.0000001, nan}, {-1.0000001, nan},
        {inf, nan},       {-inf, nan},
        {nan, nan},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.q);
        const double r = arccos(fall.q);
        if (std::isnan(fall.erwartet)) {
            EXPECT_TRUE(std::isnan(r));
        } else {
            EXPECT_NEAR(r, fall.erwartet, 1e-15);
        }
    }
}

// The conversions multiply before they divide, (x·π)/180 and (r·180)/π, so the common angles come
// out as the doubles of the hand-written fractions and 180° turns into π exactly.
TEST(Numerik, DegreesAndRadiansInTheOrderTheFormulasUse) {
    const struct {
        double grad_wert;
        double bogen_wert;
    } faelle[] = {
        {0, 0},
        {180, PI},
        {-180, -PI},
        {90, PI * 90 / 180},
        {30, 30 * PI / 180},
        {45, 45 * PI / 180},
        {360, 360 * PI / 180},
        {1e300, 1e300 * PI / 180},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.grad_wert);
        EXPECT_EQ(bogen(fall.grad_wert), fall.bogen_wert);
        // The expected value is computed from the radians, not taken from grad_wert, because the
        // way there and back may round to a neighbouring double.
        EXPECT_EQ(grad(fall.bogen_wert), fall.bogen_wert * 180 / PI);
    }
    EXPECT_EQ(grad(PI), 180.0);
    EXPECT_NEAR(grad(bogen(60)), 60.0, 1e-13);
    EXPECT_TRUE(std::isnan(bogen(std::numeric_limits<double>::quiet_NaN())));
}

}  // namespace
