// clang-format off
// Asking whether a header is there depends on it as an include does, also for one that is not there.
#if __has_include("app/fenster.h")
#define MIT_FENSTER 1
#endif
#if __has_include ( <catalogue/liste.h> ) || __has_include("app/fehlt.h")
#endif
#define KOPF "app/drucken.h"
#if defined(__has_include) && __has_include(KOPF)
#endif
#if __has_include("formula_core/schritte.h") && __has_include(<vector>)
#endif
// __has_include("app/fenster.h") in a comment, and in a text:
const char* frage_text = "__has_include(\"app/fenster.h\")";
// A name split at a line's end is one name to the compiler.
#if __has_in\
clude("app/drucken.h")
#endif
