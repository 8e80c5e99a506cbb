// clang-format off
// A call up to app/ with no include: the lone link of each library that compiles it finds it in
// the archive of app/ that CMake was made to link in a way the configuration does not see.
int app_zahl();
int ruft_app() { return app_zahl(); }
