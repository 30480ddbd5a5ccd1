/*
 * Looks up the request's vertical scale for the unit of the well's depth index, settling the unit
 * first and the scale number second.
 */
#include "render/vertical_scale.h"

#include "common/user_error.h"

namespace strata {

VerticalScale resolve_vertical_scale(const PlotRequest& request, std::string_view index_unit,
                                     VerticalScaleWording wording) {
    const DepthUnit unit = normalize_depth_unit(index_unit);
    if (request.depth_unit != unit) {
        throw UserError("Configuration depth unit does not match LAS depth unit.");
    }
    // A null result means the unit's family lacks the number: 200 on a well in feet ends in the
    // imperial refusal below, worded for the renderer.
    const VerticalScale* scale = find_vertical_scale(unit, request.vertical_scale);
    if (scale != nullptr) {
        return *scale;
    }
    const bool pdf = wording == VerticalScaleWording::Pdf;
    if (unit == DepthUnit::Metres) {
        throw UserError(pdf ? "Metric scale must be 1:1000, 1:500, 1:200, 1:100, or 1:50."
                            : "Unsupported metric scale.");
    }
    throw UserError(pdf ? "Imperial scale must be 1, 2, 5, 10, or 20 in / 100 ft."
                        : "Unsupported imperial scale.");
}

}  // namespace strata
