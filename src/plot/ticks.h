#pragma once
// Tick positions and label texts of one axis: automatic ones for linear axes (steps of 1, 2, 2.5
// and 5 times a power of ten) and logarithmic axes (decades, minors at 2..9), or fixed ones given
// by the figure. Labels are plain decimals without exponents or trailing zeros: "0.2", "2.5",
// "1000".

#include <string>
#include <vector>

#include "plot/figure.h"

namespace strata::plot {

// At most `max_bins` + 1 nicely spaced values covering [lo, hi] (either order), only those
// inside the limits; at least two when the limits allow it. Empty for non-finite limits.
std::vector<double> linear_ticks(double lo, double hi, int max_bins = 9);

struct LogTicks {
    std::vector<double> major;  // powers of ten inside the limits
    std::vector<double> minor;  // 2..9 times those powers inside the limits
};
// For positive limits; with fewer than two decades inside, the majors are 1..9 times a power of
// ten (or linear ticks) and there are no minors.
LogTicks log_ticks(double lo, double hi);

// m x 10^k for every mantissa m (1..9) of `mantissas` and every power of ten, as far as the product
// lies inside the positive limits [lo, hi] (either order); ascending. Each value is read from its
// decimal text, so that 0.1 and 0.3 are the doubles a reader expects.
std::vector<double> log_multiples(double lo, double hi, const std::vector<int>& mantissas);

// The number of intervals automatic linear ticks may use along an axis `length_pt` long whose
// labels are `label_size_pt` high: one interval per `label_heights` label heights, 1 to 9.
int auto_bins(double length_pt, double label_size_pt, double label_heights);

// The shortest plain decimal that gives the value back: 0.30000000000000004 -> "0.3", 1000 ->
// "1000", -0.0 -> "0".
std::string tick_label(double value);

// The ticks one axis of an axes shows, already limited to the axis range.
struct AxisTicks {
    std::vector<double> major;
    std::vector<std::string> major_labels;  // one per major position; none when the axis
                                            // shows no major labels (major_sides)
    std::vector<double> minor;              // without positions that coincide with a major one
    std::vector<std::string> minor_labels;  // one per minor position when minor labels are shown
};

// Fixed positions and labels of `style` where set, automatic ones otherwise. `max_bins` bounds the
// number of automatic linear intervals (the painter derives it from the axis length and the label
// size). Throws std::invalid_argument when fixed labels do not match fixed positions in number.
AxisTicks resolve_ticks(const AxisStyle& style, AxisScale scale, double lo, double hi,
                        int max_bins = 9);

}  // namespace strata::plot
