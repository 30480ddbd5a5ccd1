#include "render/decimal_grid.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "common/number_format.h"
#include "plot/text_metrics.h"

namespace strata {

namespace {

constexpr int DIVISIONS = 10;
std::vector<int> other_mantissas() {
    return {2, 3, 4, 5, 6, 7, 8, 9};
}

// A tenth of the span as a reader writes it: the noise of the arithmetic rounded away at the
// twelfth significant digit, and a value within a billionth of the span of zero read as zero.
std::string division_label(double value, double span) {
    return format_general(std::abs(value) < span * 1e-9 ? 0.0 : value, 12);
}

// Where along the axis a value stands, in points from the low end.
double along(plot::AxisScale scale, double lo, double hi, double value, double length_pt) {
    if (scale == plot::AxisScale::Log) {
        return (std::log10(value) - std::log10(lo)) / (std::log10(hi) - std::log10(lo)) *
               length_pt;
    }
    return (value - lo) / (hi - lo) * length_pt;
}

struct Extent {
    double from = 0.0;
    double to = 0.0;
};

// Keeps the labels of the edges and, left to right, each other label that keeps half a label size
// clear of those kept; the others are emptied. The edges' labels end at the axis' ends, as the
// painter keeps them inside.
void keep_legible(plot::AxisTicks& ticks, plot::AxisScale scale, double lo, double hi,
                  const plot::LabelRoom& room) {
    const double turn = room.rotation_deg * std::numbers::pi / 180.0;
    const double clearance = room.font.size_pt / 2.0;
    const std::size_t last = ticks.major.size() - 1;
    auto extent_of = [&](std::size_t i) {
        const double across = plot::liberation_sans_width_pt(ticks.major_labels[i], room.font) *
                                  std::cos(turn) +
                              room.font.size_pt * std::sin(turn);
        const double at = along(scale, lo, hi, ticks.major[i], room.length_pt);
        if (i == 0) {
            return Extent{0.0, across};
        }
        if (i == last) {
            return Extent{room.length_pt - across, room.length_pt};
        }
        return Extent{at - across / 2.0, at + across / 2.0};
    };
    std::vector<Extent> kept{extent_of(0), extent_of(last)};
    for (std::size_t i = 1; i < last; ++i) {
        const Extent here = extent_of(i);
        bool clear = true;
        for (const Extent& other : kept) {
            clear = clear &&
                    (here.to + clearance <= other.from || other.to + clearance <= here.from);
        }
        if (clear) {
            kept.push_back(here);
        } else {
            ticks.major_labels[i].clear();
        }
    }
}

plot::AxisTicks linear_divisions(double lo, double hi) {
    plot::AxisTicks ticks;
    const double span = hi - lo;
    for (int k = 0; k <= DIVISIONS; ++k) {
        // From both ends, so that the edges are the limits exactly.
        const double value = (lo * (DIVISIONS - k) + hi * k) / DIVISIONS;
        if (k == 0 || k == DIVISIONS / 2 || k == DIVISIONS) {
            ticks.major.push_back(value);
            ticks.major_labels.push_back(division_label(value, span));
        } else {
            ticks.minor.push_back(value);
        }
    }
    return ticks;
}

bool same_value(double a, double b) {
    return std::abs(a - b) <= 1e-12 * std::max(std::abs(a), std::abs(b));
}

plot::AxisTicks decade_divisions(double lo, double hi) {
    plot::AxisTicks ticks;
    std::vector<double> majors{lo};
    for (const double decade : plot::log_multiples(lo, hi, {1})) {
        if (!same_value(decade, lo) && !same_value(decade, hi)) {
            majors.push_back(decade);
        }
    }
    majors.push_back(hi);
    for (const double major : majors) {
        ticks.major.push_back(major);
        ticks.major_labels.push_back(plot::tick_label(major));
    }
    for (const double minor : plot::log_multiples(lo, hi, other_mantissas())) {
        if (!same_value(minor, lo) && !same_value(minor, hi)) {
            ticks.minor.push_back(minor);
        }
    }
    return ticks;
}

}  // namespace

bool has_decimal_grid(const PreparedTrack& track) {
    if (track.grid != TrackGrid::Decimal) {
        return false;
    }
    return track.horizontal_scale == HorizontalScale::Log || has_own_limits(track.request) ||
           track.request.preset != RangePreset::Auto;
}

plot::AxisTicks decimal_ticks(plot::AxisScale scale, double lo, double hi,
                              const plot::LabelRoom& room) {
    plot::AxisTicks ticks =
        scale == plot::AxisScale::Log ? decade_divisions(lo, hi) : linear_divisions(lo, hi);
    keep_legible(ticks, scale, lo, hi, room);
    return ticks;
}

}  // namespace strata
