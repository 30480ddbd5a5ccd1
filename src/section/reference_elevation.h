#pragma once
// The elevation a well's depths are measured from, as its header states it: the depth of a
// station below sea level is this elevation taken from the station's depth.

#include <optional>
#include <string>

#include "config/depth_units.h"
#include "las/las_dataset.h"

namespace strata {

struct ReferenceElevation {
    std::string mnemonic;  // the item read: "EKB", "EDF", "EGL", "EPD" (with APD), "ELEV"
    double value = 0.0;    // above sea level, in the well's depth unit

    bool operator==(const ReferenceElevation&) const = default;
};

// The first of EKB, EDF, EGL, EPD and ELEV that ~Well (or else ~Parameter) states as a number in
// feet or metres (no unit: the well's), converted into `well_unit`. The order is that of the
// point depths are most often measured from: the kelly bushing, then the drill floor just below
// it, then the ground; then the permanent datum, raised by APD (the log zero's height above it)
// when stated; ELEV, which does not say which point it is, last. nullopt when none is stated.
std::optional<ReferenceElevation> reference_elevation(const LasDataSet& well, DepthUnit well_unit);

}  // namespace strata
