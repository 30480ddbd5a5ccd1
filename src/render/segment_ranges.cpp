#include "render/segment_ranges.h"

#include <algorithm>
#include <cmath>

namespace strata {

namespace {

// A floating-point quotient just above a whole number of segments leaves a last segment that
// starts at (or a rounding error short of) the end of the interval; nobody can see it, and it
// would count in the progress total, so it is not produced.
constexpr double kVanishingHeightIn = 1e-6;
constexpr double kVanishingDepth = 1e-9;

bool vanishes(const SegmentRange& segment) {
    return segment.height_in < kVanishingHeightIn ||
           segment.segment_start >= segment.segment_end - kVanishingDepth;
}

}  // namespace

std::vector<SegmentRange> segment_ranges(double start, double end, double inches_per_depth_unit,
                                         double segment_inches) {
    const double depth_per_segment = segment_inches / inches_per_depth_unit;
    const auto count = static_cast<int>(std::ceil((end - start) / depth_per_segment));

    std::vector<SegmentRange> segments;
    segments.reserve(static_cast<std::size_t>(std::max(count, 1)));
    for (int k = 0; k < count; ++k) {
        SegmentRange segment;
        segment.number = k;
        segment.segment_start = start + k * depth_per_segment;
        segment.segment_end = std::min(end, start + (k + 1) * depth_per_segment);
        segment.height_in = (segment.segment_end - segment.segment_start) * inches_per_depth_unit;
        // The first segment always stays, so an interval with start < end is never empty.
        if (k > 0 && vanishes(segment)) {
            break;
        }
        segments.push_back(segment);
    }
    if (!segments.empty()) {
        segments.back().last = true;
    }
    return segments;
}

}  // namespace strata
