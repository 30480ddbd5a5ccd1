#include "section/reference_elevation.h"

#include <array>
#include <string_view>

#include "section/depth_conversion.h"
#include "section/header_values.h"

namespace strata {

namespace {

constexpr std::array<std::string_view, 5> ELEVATION_MNEMONICS{"EKB", "EDF", "EGL", "EPD", "ELEV"};

}  // namespace

std::optional<ReferenceElevation> reference_elevation(const LasDataSet& well, DepthUnit well_unit) {
    for (const std::string_view mnemonic : ELEVATION_MNEMONICS) {
        const std::optional<double> value = stated_length(well, mnemonic, well_unit, well_unit);
        if (!value) {
            continue;
        }
        if (mnemonic == "EPD") {
            const std::optional<double> above = stated_length(well, "APD", well_unit, well_unit);
            if (above) {
                return ReferenceElevation{"EPD", *value + *above};
            }
        }
        return ReferenceElevation{std::string(mnemonic), *value};
    }
    return std::nullopt;
}

}  // namespace strata
