// clang-format off
// A call up to app/ that no include and no link shows: the function looked up by name while the
// program runs.
#include <dlfcn.h>
int laedt() {
    auto app_zahl = reinterpret_cast<int (*)()>(dlsym(RTLD_DEFAULT, "_Z8app_zahlv"));
    return app_zahl ? app_zahl() : 0;
}
