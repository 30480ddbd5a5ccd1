#pragma once
// The elevation a well's depths are measured from, as its header states it: the depth of a
// station below sea level is this elevation taken from the station's depth.

#include <optional>
#include <string>
#include <string_view>

#include "config/depth_units.h"
#include "las/las_dataset.h"

namespace strata {

struct ReferenceElevation {
    std::string mnemonic;  // the item read: "EKB", "EDF", "EGL", "EPD" (with APD), "ELEV"
    double value = 0.0;    // above sea level, in the well's depth unit

    bool operator==(const ReferenceElevation&) const = default;
};

// The first of EREF, EKB, KB, EDF, EPD with APD, EGL, GL, EPD and ELEV that ~Well (or else
// ~Parameter) states as a number in feet or metres (no unit: the well's), converted into
// `well_unit`. The order is that of how surely an item names the point depths are measured
// from: the reference the file declares, the kelly bushing, the drill floor, the log zero over
// the permanent datum (EPD raised by APD, the log zero's height above it), then the ground and
// the permanent datum alone; ELEV, which does not say which point it is, last. nullopt when
// none is stated.
std::optional<ReferenceElevation> reference_elevation(const LasDataSet& well, DepthUnit well_unit);

// "EREF, EKB, …, EPD or ELEV": the items read, for the sentences that say none is stated.
std::string_view reference_elevation_items();

}  // namespace strata
