// Names of the component slots for indexing a Composition:
// composition[tervol::slot::CH4] is the methane share.
#pragma once

#include "tervol/tervol.h"

namespace tervol::slot {

// Each constant takes its value from the matching macro of tervol.h, so C and C++ code index a
// Composition with the same numbers; the list follows the slot order of Composition, CO first and
// H2O last.
inline constexpr int CO = TERVOL_SLOT_CO;
inline constexpr int C4H6 = TERVOL_SLOT_C4H6;
inline constexpr int C4H8 = TERVOL_SLOT_C4H8;
inline constexpr int C2H4 = TERVOL_SLOT_C2H4;
inline constexpr int C3H6 = TERVOL_SLOT_C3H6;
inline constexpr int H2S = TERVOL_SLOT_H2S;
inline constexpr int H2 = TERVOL_SLOT_H2;
inline constexpr int C3H8 = TERVOL_SLOT_C3H8;
inline constexpr int C2H6 = TERVOL_SLOT_C2H6;
inline constexpr int C4H10 = TERVOL_SLOT_C4H10;
inline constexpr int CH4 = TERVOL_SLOT_CH4;
// The C macro spells this one in capitals (CXHY); the C++ name keeps the formula's lower-case x
// and y.
inline constexpr int CxHy = TERVOL_SLOT_CXHY;
inline constexpr int C5H12 = TERVOL_SLOT_C5H12;
inline constexpr int N2 = TERVOL_SLOT_N2;
inline constexpr int CO2 = TERVOL_SLOT_CO2;
inline constexpr int O2 = TERVOL_SLOT_O2;
inline constexpr int H2O = TERVOL_SLOT_H2O;

} // namespace tervol::slot
