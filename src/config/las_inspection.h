#pragma once
// What opening a well needs to know of a LAS file: its plottable curves, depth range and unit.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "config/depth_units.h"
#include "config/plot_request.h"
#include "las/las_dataset.h"

namespace strata {

// A plottable curve as the curve section describes it; unit and description may be empty.
struct CurveDescription {
    std::string mnemonic;
    std::string unit;
    std::string description;

    bool operator==(const CurveDescription&) const = default;
};

struct LasInspection {
    // Plottable mnemonics in file order, as the reader reports them.
    std::vector<std::string> curves;
    double depth_min = 0.0;  // least finite index value
    double depth_max = 0.0;  // greatest finite index value
    DepthUnit depth_unit = DepthUnit::Feet;
    // The file's own formation tops (plain LAS 3.0 tops), in its order, their depths in
    // depth_unit: a top given in the other unit is converted, one in a unit that is neither feet
    // nor metres is left out.
    std::vector<FormationTop> tops{};
    // The plottable curves without a single value (every station missing), in file order.
    std::vector<std::string> curves_without_values{};
    // The plottable curves with their units and descriptions, in the order of `curves`.
    std::vector<CurveDescription> curve_descriptions{};
};

// The description of `mnemonic` among the well's curves (exact mnemonic); nullptr when missing.
const CurveDescription* find_curve_description(const LasInspection& well,
                                               std::string_view mnemonic);

// Throws UserError with one of: "LAS file contains no depth samples.",
// "LAS file does not contain any plottable curves.", "LAS file contains no valid depths.",
// and the unsupported-unit sentence, tested in that order.
LasInspection inspect_las(const LasDataSet& data);

// The file read with read_las and inspected as above (the reader's sentence first).
LasInspection inspect_las(const std::filesystem::path& las_path);

}  // namespace strata
