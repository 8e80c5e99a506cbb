// clang-format off
// A function of app/ defined weakly, so that the lone link finds it; the program's link takes app/'s.
[[gnu::weak]] int app_zahl() { return 0; }
int schwach() { return app_zahl(); }
