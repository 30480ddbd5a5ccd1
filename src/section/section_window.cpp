#include "section/section_window.h"

#include <algorithm>
#include <cmath>

#include "common/number_format.h"
#include "common/user_error.h"
#include "section/well_tvd.h"

namespace strata {

DepthSpan hung_data_span(const SectionWell& well, const WellHanging& hanging) {
    const auto [shallowest, deepest] = hung_range(well);
    return {section_depth(hanging, shallowest), section_depth(hanging, deepest)};
}

DepthSpan section_window(std::optional<double> above, std::optional<double> below,
                         const std::vector<SectionWell>& wells,
                         const std::vector<WellHanging>& hangings) {
    if ((above && !std::isfinite(*above)) || (below && !std::isfinite(*below))) {
        throw UserError("The distances above and below the datum must be finite numbers.");
    }
    std::optional<DepthSpan> data;
    for (std::size_t i = 0; i < wells.size(); ++i) {
        const DepthSpan span = hung_data_span(wells[i], hangings[i]);
        data =
            data ? DepthSpan{std::min(data->top, span.top), std::max(data->base, span.base)} : span;
    }
    DepthSpan window = data.value_or(DepthSpan{});
    if (above) {
        window.top = -*above;
    }
    if (below) {
        window.base = *below;
    }
    bool meets_data = false;
    for (std::size_t i = 0; i < wells.size() && window.top < window.base; ++i) {
        meets_data = meets_data || shown_well_span(wells[i], hangings[i], window).has_value();
    }
    if (!meets_data) {
        const DepthUnit unit = hangings.empty() ? DepthUnit::Feet : hangings.front().section_unit;
        throw UserError("The window of depth from " + format_depth(window.top) + " to " +
                        format_depth(window.base) + " " + std::string(depth_unit_text(unit)) +
                        " holds no data of any well.");
    }
    return window;
}

std::optional<DepthSpan> shown_well_span(const SectionWell& well, const WellHanging& hanging,
                                         const DepthSpan& window) {
    const DepthSpan data = hung_data_span(well, hanging);
    const double top = std::max(data.top, window.top);
    const double base = std::min(data.base, window.base);
    if (top >= base) {
        return std::nullopt;
    }
    // Ends inside the data keep the well's own depths exactly, not a round trip through the axis.
    const auto [shallowest, deepest] = hung_range(well);
    return DepthSpan{top == data.top ? shallowest : well_depth(hanging, top),
                     base == data.base ? deepest : well_depth(hanging, base)};
}

}  // namespace strata
