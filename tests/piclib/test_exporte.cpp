// What each library exports: the constructor, destructor and setze_formel of its own class and its
// entry LibMain, which the program binds by name at load time; and nothing of its table, its module
// or its bitmaps, so that the three libraries, built from the same source, never bind to each other.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "piclib/dll_nm.h"
#include "piclib/dll_nm_b.h"
#include "piclib/dll_nm_e.h"
#include "platform/wresource.h"

namespace {

// The loaded library, found through its class's type information, which it defines itself.
void* bibliothek(const std::string& name) {
    const std::type_info* typ = name == "nmrl001"   ? &typeid(dll_nm)
                                : name == "nmrl002" ? &typeid(dll_nm_e)
                                                    : &typeid(dll_nm_b);
    Dl_info info{};
    if (dladdr(typ, &info) == 0 || std::string(info.dli_fname).find(name) == std::string::npos)
        return nullptr;
    return dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
}

TEST(Exporte, JedeBibliothekExportiertIhreKlasseUndLibMainUndSonstNichts) {
    struct Fall {
        const char* bibliothek;
        const char* klasse;  // as mangled names spell it: length and name
    };
    const Fall faelle[] = {{"nmrl001", "6dll_nm"}, {"nmrl002", "8dll_nm_e"}, {"nmrl003", "8dll_nm_b"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.bibliothek);
        void* handle = bibliothek(f.bibliothek);
        ASSERT_NE(handle, nullptr) << dlerror();
        const std::string k = f.klasse;
        for (const std::string& name : {"_ZN" + k + "C1Ev", "_ZN" + k + "D1Ev",
                                        "_ZN" + k + "12setze_formelE7WString", std::string("LibMain")}) {
            EXPECT_NE(dlsym(handle, name.c_str()), nullptr) << name;
        }
        for (const char* versteckt : {"nmrl_bilddaten", "_ZN6piclib18schluessel_tabelleE",
                                      "_ZN6piclib5modulE", "_ZN6piclib16schluessel_zeilenE"}) {
            Dl_info info{};
            void* adresse = dlsym(handle, versteckt);
            // Only a definition in this very library would be an export of it.
            const bool eigenes = adresse != nullptr && dladdr(adresse, &info) != 0 &&
                                 std::string(info.dli_fname).find(f.bibliothek) != std::string::npos;
            EXPECT_FALSE(eigenes) << versteckt << " is exported";
        }
        dlclose(handle);
    }
}

// The entry reports success for every reason code, as a library entry must.
TEST(Exporte, LibMainMeldetErfolgFuerJedenGrund) {
    for (const char* name : {"nmrl001", "nmrl002", "nmrl003"}) {
        void* handle = bibliothek(name);
        ASSERT_NE(handle, nullptr) << dlerror();
        using Eintrittspunkt = int (*)(HINSTANCE, unsigned long, void*);
        const auto lib_main = reinterpret_cast<Eintrittspunkt>(dlsym(handle, "LibMain"));
        ASSERT_NE(lib_main, nullptr);
        for (unsigned long grund : {2ul, 3ul})
            EXPECT_NE(lib_main(nullptr, grund, nullptr), 0) << name << " " << grund;
        dlclose(handle);
    }
}

}  // namespace
