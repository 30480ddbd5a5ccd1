#pragma once
// Curve mnemonics made usable as keys. A curve without a mnemonic is named "UNKNOWN". A mnemonic
// written again is kept and the later curve renamed "{mnemonic}:{n}", n counting its occurrences
// from 2 ("GR", "GR:2", "GR:3"), skipping any name already taken, so lookup stays unambiguous.

#include <cstddef>
#include <optional>
#include <vector>

#include "common/note.h"
#include "las/las_dataset.h"

namespace strata {

inline constexpr const char* UNNAMED_CURVE_MNEMONIC = "UNKNOWN";

// Applies the rules above to `curves` in file order; letter case is kept as written, and
// mnemonics equal only without regard to case are distinct. Each curve's written_mnemonic keeps
// its name before renaming.
void make_mnemonics_unique(std::vector<LasCurve>& curves);

// The note for curves[i] when it was renamed, subject its new name: "second curve named GR in the
// file; named GR:2 here."; nullopt for a curve that keeps its name.
std::optional<Note> renamed_mnemonic_note(const std::vector<LasCurve>& curves, std::size_t i);

}  // namespace strata
