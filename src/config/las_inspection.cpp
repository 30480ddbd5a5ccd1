#include "config/las_inspection.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/ascii_case.h"
#include "common/user_error.h"
#include "las/las_reader.h"

namespace strata {

namespace {

// The reader may rename a repeated mnemonic; the name as written is preferred, with the reader's
// name as fallback.
std::string_view written_name(const LasCurve& curve) {
    return curve.written_mnemonic.empty() ? curve.mnemonic : curve.written_mnemonic;
}

constexpr double METRES_PER_FOOT = 0.3048;

// A top without a unit is taken in the unit of the well's depths.
std::optional<DepthUnit> top_unit(const LasTop& top, DepthUnit well_unit) {
    // A unit that cannot be read gives no value instead of an error, so one odd top does not keep
    // the well from opening.
    if (top.unit.empty()) {
        return well_unit;
    }
    try {
        return normalize_depth_unit(top.unit);
    } catch (const UserError&) {
        return std::nullopt;
    }
}

std::vector<FormationTop> well_tops(const std::vector<LasTop>& tops, DepthUnit well_unit) {
    std::vector<FormationTop> result;
    for (const LasTop& top : tops) {
        const std::optional<DepthUnit> unit = top_unit(top, well_unit);
        if (!unit) {
            continue;
        }
        double depth = top.depth;
        // In a well measured in feet, a top at 100 m becomes 100 / 0.3048, about 328.08 ft; in a
        // metric well, one at 1000 ft becomes 304.8 m.
        if (*unit != well_unit) {
            depth =
                well_unit == DepthUnit::Feet ? depth / METRES_PER_FOOT : depth * METRES_PER_FOOT;
        }
        result.push_back({top.name, depth});
    }
    return result;
}

}  // namespace

const CurveDescription* find_curve_description(const LasInspection& well,
                                               std::string_view mnemonic) {
    const auto found =
        std::find_if(well.curve_descriptions.begin(), well.curve_descriptions.end(),
                     [&](const CurveDescription& curve) { return curve.mnemonic == mnemonic; });
    return found == well.curve_descriptions.end() ? nullptr : &*found;
}

LasInspection inspect_las(const std::filesystem::path& las_path) {
    return inspect_las(read_las(las_path));
}

LasInspection inspect_las(const LasDataSet& data) {
    if (data.index().empty()) {
        throw UserError("LAS file contains no depth samples.");
    }

    // Depth columns are never plotted as tracks, wherever they stand in the curve section. The
    // names are those the file wrote: a second DEPT, read as "DEPT:2", is a depth column too.
    const std::string index_name = ascii_upper(written_name(data.curves.front()));
    LasInspection result;
    for (const LasCurve& curve : data.curves) {
        const std::string name = ascii_upper(written_name(curve));
        if (name != "DEPT" && name != "DEPTH" && name != index_name) {
            result.curves.push_back(curve.mnemonic);
            result.curve_descriptions.push_back({curve.mnemonic, curve.unit, curve.description});
            if (std::none_of(curve.samples.begin(), curve.samples.end(),
                             [](double v) { return std::isfinite(v); })) {
                result.curves_without_values.push_back(curve.mnemonic);
            }
        }
    }
    if (result.curves.empty()) {
        throw UserError("LAS file does not contain any plottable curves.");
    }

    bool any_finite = false;
    for (const double depth : data.index()) {
        if (!std::isfinite(depth)) {
            continue;
        }
        if (!any_finite) {
            result.depth_min = result.depth_max = depth;
            any_finite = true;
        } else {
            result.depth_min = std::min(result.depth_min, depth);
            result.depth_max = std::max(result.depth_max, depth);
        }
    }
    if (!any_finite) {
        throw UserError("LAS file contains no valid depths.");
    }

    result.depth_unit = normalize_depth_unit(data.curves.front().unit);
    result.tops = well_tops(data.tops, result.depth_unit);
    return result;
}

}  // namespace strata
