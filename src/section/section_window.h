#pragma once
// The window of depth a section shows, on its common depth axis (downward, the datum at zero):
// from a distance above to a distance below the datum, or the span of every well's data where a
// distance is not given; and the part of each well's data inside it.

#include <optional>
#include <vector>

#include "section/well_hanging.h"

namespace strata {

// An interval of depths, `top` above (less than or equal to) `base`.
struct DepthSpan {
    double top = 0.0;
    double base = 0.0;

    bool operator==(const DepthSpan&) const = default;
};

// The data of the well (its least to greatest finite hung depth, well_tvd.h) on the section's axis.
DepthSpan hung_data_span(const SectionWell& well, const WellHanging& hanging);

// [-above, below] on the section's axis, a side not given taken from the union of the wells' data
// spans. Throws UserError "The window of depth from {top} to {base} {unit} holds no data of any
// well." when it meets no well's data or holds no depth, and "The distances above and below the
// datum must be finite numbers." for a distance that is not.
DepthSpan section_window(std::optional<double> above, std::optional<double> below,
                         const std::vector<SectionWell>& wells,
                         const std::vector<WellHanging>& hangings);

// The part of the well's data inside `window`, in the well's own hung depths; nullopt when none.
std::optional<DepthSpan> shown_well_span(const SectionWell& well, const WellHanging& hanging,
                                         const DepthSpan& window);

}  // namespace strata
