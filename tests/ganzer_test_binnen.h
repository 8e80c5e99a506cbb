#pragma once
// A bound on the whole of the current test, for a fixture whose tests save and wait for their
// writers in their own process all through, where nothing outside can end a save that stands: the
// test fails within the bound, saying which test did not end, kills what it started and leaves
// nothing behind, where it would else stand until ctest's timeout. Every step of such a test takes
// no time by design, and the whole of it far less than one bound, under the sanitizers too.
//
//     class MeinTest : public ::testing::Test {
//         Testordner ordner_;
//         const GanzerTestBinnen binnen_{ordner_.path()};
//     };

#include <gtest/gtest.h>

#include <QString>
#include <chrono>
#include <string>

#include "tests/als_benutzer.h"

class GanzerTestBinnen {
  public:
    explicit GanzerTestBinnen(const QString& ordner, std::chrono::milliseconds hoechstens = kind_hoechstens)
        : schranke_(ende_des_laufenden_tests(), ordner, hoechstens) {}

  private:
    static std::string ende_des_laufenden_tests() {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        return test ? std::string("the end of ") + test->test_suite_name() + "." + test->name()
                    : std::string("the end of the test");
    }
    const EigenerSchrittBinnen schranke_;
};
