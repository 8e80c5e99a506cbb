// clang-format off
int formel_anzahl() { return 1; }
// With this and formel_stand at 0, bild_anzahl() gives 1 + 0 + 0 = 1.
extern "C" int __formel_summe() { return 0; }
extern "C" int formel_stand = 0;
int formel_teile() { return 2; }
int formel_verborgen() { return 3; }
int formel_zeichen() { return 4; }
