#pragma once
// Missing-value markers a file writes without declaring them as its NULL: -9999 in a file whose
// NULL is -999.25. A marker reads as missing only where it cannot be a measurement, so a curve
// whose values legitimately include -999 keeps them.

#include <optional>
#include <span>

#include "common/note.h"
#include "las/las_dataset.h"

namespace strata {

// The usual markers of public LAS files (as LAS readers treat them): ±999.25, ±9999.25, ±999,
// ±9999, ±99999.
std::span<const double> usual_missing_markers();

// Reads as NaN each usual marker (other than `declared_null`, already missing) that lies far
// outside the curve's other finite values: on the other side of zero from all of them, or below
// their least or above their greatest by more than their widest magnitude (or their spread, when
// larger), or in a curve that holds nothing else. One note per marker cleared, subject the curve's
// mnemonic:
// "-9999, a usual missing-value marker the file does not declare, read as missing at 212
// stations." One pass over the samples when no marker lies within the curve's values.
Notes clear_undeclared_markers(LasCurve& curve, std::optional<double> declared_null);

}  // namespace strata
