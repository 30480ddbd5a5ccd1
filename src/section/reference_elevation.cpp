#include "section/reference_elevation.h"

#include <array>
#include <string_view>

#include "section/depth_conversion.h"
#include "section/header_values.h"

namespace strata {

namespace {

// The items in the order of how surely they name the point depths are measured from: the
// reference the file itself declares (EREF), the kelly bushing and the drill floor, the log
// zero over the permanent datum (EPD raised by APD, only when APD is stated), the ground, the
// permanent datum alone, and ELEV, which does not say which point it is.
struct ElevationItem {
    std::string_view mnemonic;
    bool with_apd = false;  // EPD only when the log zero's height above it is stated
};

constexpr std::array<ElevationItem, 9> ELEVATION_ITEMS{
    {{"EREF"}, {"EKB"}, {"KB"}, {"EDF"}, {"EPD", true}, {"EGL"}, {"GL"}, {"EPD"}, {"ELEV"}}};

}  // namespace

std::optional<ReferenceElevation> reference_elevation(const LasDataSet& well, DepthUnit well_unit) {
    for (const ElevationItem& item : ELEVATION_ITEMS) {
        const std::optional<double> value =
            stated_length(well, item.mnemonic, well_unit, well_unit);
        if (!value) {
            continue;
        }
        if (item.with_apd) {
            const std::optional<double> above = stated_length(well, "APD", well_unit, well_unit);
            if (above) {
                return ReferenceElevation{std::string(item.mnemonic), *value + *above};
            }
            continue;
        }
        return ReferenceElevation{std::string(item.mnemonic), *value};
    }
    return std::nullopt;
}

std::string_view reference_elevation_items() {
    return "EREF, EKB, KB, EDF, EPD with APD, EGL, GL, EPD or ELEV";
}

}  // namespace strata
