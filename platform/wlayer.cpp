// The window layer's shared library. Its classes live in the files beside this one.
#include <QtGlobal>

extern "C" Q_DECL_EXPORT const char* wplatform_version() { return "1.0"; }
