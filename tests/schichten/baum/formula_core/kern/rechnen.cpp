// clang-format off
int kern_rechnen() { return 1; }
