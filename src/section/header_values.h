#pragma once
// Values a section reads from a well's header: an item of the ~Well section, or of the ~Parameter
// section when ~Well lacks it, that says something, and its number and depth unit.

#include <optional>
#include <string_view>

#include "config/depth_units.h"
#include "las/las_dataset.h"
#include "las/las_header_value.h"

namespace strata {

// The item `mnemonic` (letter case aside) of ~Well, else of ~Parameter, whose value says
// something: not blank, not the file's NULL (as text or number), nor "UNKNOWN", "NONE", "N/A" or
// "-" (letter case aside), as the well's identity reads it. nullptr when neither holds one.
const LasHeaderItem* stated_header_item(const LasDataSet& well, std::string_view mnemonic);

// The unit of a length item: feet or metres from its unit text, the well's own depth unit when
// it has none, nullopt for any other unit.
std::optional<DepthUnit> length_unit(const LasHeaderItem& item, DepthUnit well_unit);

// The item `mnemonic` (as stated_header_item finds it) as a finite length converted to `unit`:
// its number in the item's unit (length_unit; the well's own `well_unit` when it names none).
// nullopt when the item is missing, not a number, or in a unit that is neither feet nor metres.
std::optional<double> stated_length(const LasDataSet& well, std::string_view mnemonic,
                                    DepthUnit well_unit, DepthUnit unit);

}  // namespace strata
