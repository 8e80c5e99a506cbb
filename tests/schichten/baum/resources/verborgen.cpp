// clang-format off
// A call upward in a function that nothing calls, hidden and in a section of its own: a link that
// drops unused sections would drop it, and the undefined reference in it, unseen.
int formel_verborgen();
[[gnu::visibility("hidden"), gnu::section(".text.symbol_verborgen")]] int symbol_verborgen() { return formel_verborgen(); }
