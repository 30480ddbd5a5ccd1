#pragma once
// How a template reads the unit of a curve it places: as the file writes it; from its values when
// the file gives none (or "UNKNOWN"); or by its values where they belie the written unit by a
// fixed factor (a neutron in "PU" whose values are fractions, a density in g/cc near 2000). Only
// the units of the curve's measurement are weighed, by where the curve's median lies.

#include <optional>
#include <string>

#include "config/curve_families.h"
#include "las/las_dataset.h"

namespace strata {

struct UnitPlacement {
    const UnitFamily* unit = nullptr;     // the unit the curve is read in; nullptr: none known
    std::optional<std::string> sentence;  // a note's sentence when the unit was inferred, changed
                                          // or could not be told
};

// The unit `curve` (of median value `median`, of measurement `measurement` or none) is read in:
// - no unit written: the first unit of the measurement whose range holds the median, "no unit in
//   the file; read as {unit} from its values."; none holds it: "no unit in the file and its values
//   fit no unit of {measurement}; automatic limits.";
// - a unit of the measurement whose range does not hold the median while another's does: that
//   other, "written in {unit} but its values are in {other}; read as {other}.";
// - otherwise the unit written, without a sentence.
UnitPlacement place_unit(const LasCurve& curve, double median, const MnemonicFamily* measurement,
                         const CurveFamilies& families);

}  // namespace strata
