// Alone in its file: a test program's own definition takes its place at link time (schreibarbeit.h).
#include "platform/kern/schreibarbeit.h"

std::chrono::steady_clock::time_point schreiberuhr() {
    return std::chrono::steady_clock::now();
}
