#pragma once
// The division of an effective depth interval into the depth segments of the continuous HTML log:
// every segment but the last spans `segment_inches` of drawing, the last only what is left.

#include <vector>

namespace strata {

// The heights of one HTML segment a log accepts, in inches, and the height used unless one is
// asked for. Callers check a height before anything is written; the renderer checks it again.
inline constexpr double MIN_SEGMENT_INCHES = 0.5;
inline constexpr double MAX_SEGMENT_INCHES = 20.0;
inline constexpr double DEFAULT_SEGMENT_INCHES = 8.0;

// Whether `inches` lies in MIN_SEGMENT_INCHES..MAX_SEGMENT_INCHES (NaN does not).
constexpr bool is_segment_height(double inches) {
    return inches >= MIN_SEGMENT_INCHES && inches <= MAX_SEGMENT_INCHES;
}

// One depth segment of the HTML column; `height_in` = (segment_end - segment_start) x inches per
// depth unit.
struct SegmentRange {
    int number = 0;              // position in the column, from 0
    double segment_start = 0.0;  // depth at the segment's top edge
    double segment_end = 0.0;    // depth at the segment's bottom edge
    double height_in = 0.0;      // drawing height in inches
    bool last = false;           // the column's last segment
};

// The segments of start..end (start < end) in column order; never empty. Bounds are computed from
// start and the segment number, never accumulated. A last segment of vanishing height (the
// quotient of the division only just above a whole number) is not produced.
std::vector<SegmentRange> segment_ranges(double start, double end, double inches_per_depth_unit,
                                         double segment_inches);

}  // namespace strata
