#pragma once
// The modules beside the layer's own library (sound, printing): each links a part of Qt that the
// first screen never uses, and is loaded with dlopen when first needed, so that a start neither
// loads nor relocates it. A module exports one function that returns its table of entries.

// The entry `eintritt` of the module `datei` (a file name beside this library) called once, or
// null when the module or its entry is missing (a stripped install).
const void* lade_modul(const char* datei, const char* eintritt);
