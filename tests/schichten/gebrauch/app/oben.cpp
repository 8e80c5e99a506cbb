// clang-format off
// A function of app/ that formula_core/ calls with no include (formula_core/ruft_app.cpp).
int app_zahl() { return 2; }
