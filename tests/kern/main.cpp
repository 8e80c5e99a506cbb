// The core tests with one QCoreApplication for all of them, as the program has one: the writers'
// threads run event loops, and their answers are posted to it.
#include <gtest/gtest.h>

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication anwendung(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
