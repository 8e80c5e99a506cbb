#pragma once
// What the rows' check (pruefe_eingabezeilen) found, kept for the check that follows it within one
// box's change. The change checks the rows before its routine reads them, and the routine's closing
// step checks them again as it left them. Where no box and no icon changed since the first check
// (their change counts, WWindow::aenderungsstand, are as it left them) and the decimals are the
// same, the second would cut nothing, set every icon to the one it shows and give the same answer:
// it gives the answer kept instead. Kept only while the change's routine runs, where nothing but
// the routine acts and it moves a box's caret only by setting the box's text, which counts. After
// it, the change's end puts its box's caret at the end, and the next action's check, setting that
// box's text again, must put it back at the start.

#include <array>
#include <cstdint>

#include "formula_core/zeilenzahlen.h"

struct Zeilenpruefung {
    // Each parameter box's change count, then each icon's, as the check left them.
    std::array<std::uint64_t, 2 * anzahl_parameterzeilen> staende{};
    int nachkomma_parameter = 0;
    bool alle = false;
    // Whether a check found the above since the change began to keep it.
    bool gefunden = false;
    // Whether a change keeps what a check finds: set by the change around its check and its
    // routine (Formellauf::beginne_aenderung).
    bool behalten = false;
};
