#pragma once
// Curve mnemonics made usable as keys. A curve without a mnemonic is named "UNKNOWN". A mnemonic
// written again is kept and the later curve renamed "{mnemonic}:{n}", n counting its occurrences
// from 2 ("GR", "GR:2", "GR:3"), skipping any name already taken, so lookup stays unambiguous.

#include <vector>

#include "las/las_dataset.h"

namespace strata {

inline constexpr const char* UNNAMED_CURVE_MNEMONIC = "UNKNOWN";

// Applies the rules above to `curves` in file order; letter case is kept as written, and
// mnemonics equal only without regard to case are distinct. Each curve's written_mnemonic keeps
// its name before renaming.
void make_mnemonics_unique(std::vector<LasCurve>& curves);

}  // namespace strata
