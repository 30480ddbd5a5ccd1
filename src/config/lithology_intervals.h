#pragma once
// Lithology intervals: a rock named by its lithology key between a top and a base depth, from a
// table of intervals, from a curve of codes, or from cutoffs on a curve. Plain values and the rules
// that turn a curve into intervals; gaps between intervals stay blank.

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace strata {

// One interval, top above base (top < base in depth).
struct LithologyInterval {
    double top = 0.0;
    double base = 0.0;
    std::string lithology;  // a lithology key (lithology_key)
    std::string description;

    bool operator==(const LithologyInterval&) const = default;
};

// A curve's value mapped to a lithology.
struct LithologyCode {
    double code = 0.0;
    std::string lithology;

    bool operator==(const LithologyCode&) const = default;
};

// Values below `below` (the first cutoff in order that holds them) are `lithology`; the last
// cutoff may have no `below` and takes every greater value.
struct LithologyCutoff {
    std::optional<double> below;
    std::string lithology;

    bool operator==(const LithologyCutoff&) const = default;
};

// Where a lithology column's intervals come from: a table file (relative to the LAS file), or the
// track's curve with codes or with cutoffs (exactly one of the three is used). `intervals` holds
// the table as read; it is not part of the record.
struct LithologySource {
    std::string file;
    std::vector<LithologyCode> codes;
    std::vector<LithologyCutoff> cutoffs;
    std::vector<LithologyInterval> intervals;
    // Each rock's pattern on its plain colour; false: the line work alone, for black and white.
    bool pattern_background = true;

    bool operator==(const LithologySource&) const = default;
};

// Intervals of `codes` along the curve: each code holds from station to station and changes half
// way between two stations of different codes; a missing value or a code not in the table leaves
// a gap from the last station holding a code. Sorted by top.
std::vector<LithologyInterval> intervals_from_codes(std::span<const double> depth,
                                                    std::span<const double> samples,
                                                    std::span<const LithologyCode> codes);

// Intervals of `cutoffs` along the curve: a boundary where the curve crosses a cutoff,
// interpolated linearly between the two stations as the curve is drawn; a missing value, or a
// value no cutoff takes, leaves a gap. Sorted by top.
std::vector<LithologyInterval> intervals_from_cutoffs(std::span<const double> depth,
                                                      std::span<const double> samples,
                                                      std::span<const LithologyCutoff> cutoffs);

// The intervals of `intervals` that overlap [top, base], cut to it.
std::vector<LithologyInterval> intervals_within(std::span<const LithologyInterval> intervals,
                                                double top, double base);

}  // namespace strata
