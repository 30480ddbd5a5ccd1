#include "config/las_inspection.h"

#include <algorithm>
#include <cmath>

#include "common/ascii_case.h"
#include "common/user_error.h"
#include "las/las_reader.h"

namespace strata {

namespace {

std::string_view written_name(const LasCurve& curve) {
    return curve.written_mnemonic.empty() ? curve.mnemonic : curve.written_mnemonic;
}

}  // namespace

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
    return result;
}

}  // namespace strata
