/*
 * Chooses major ticks whose labels do not crowd each other along an axis. Candidate lists are
 * gathered first, broadly from dense to sparse, then each is laid out as labels and measured until
 * one fits. The winner goes to resolve_ticks as explicit positions. When none fits, the last
 * candidate is used all the same.
 */
#include "plot/tick_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "plot/painter.h"
#include "plot/text_metrics.h"

namespace strata::plot {

namespace {

// As the painter counts automatic intervals along an x axis.
constexpr double kLabelHeights = 3.0;
// Least distance between two labels, in label sizes: about two spaces.
constexpr double kGapPerLabelSize = 0.5;

const std::vector<int> kAllMantissas = {1, 2, 3, 4, 5, 6, 7, 8, 9};

// Where `value` lies along the axis, in points from its lower limit.
double along_axis(AxisScale scale, double lo, double hi, double value, double length_pt) {
    // Needs positive limits and value, and lo different from hi. On 1 to 100 over 200 pt, the
    // value 10 lies at (1 - 0) / (2 - 0) * 200 = 100 pt.
    if (scale == AxisScale::Log) {
        return (std::log10(value) - std::log10(lo)) / (std::log10(hi) - std::log10(lo)) * length_pt;
    }
    return (value - lo) / (hi - lo) * length_pt;
}

// A label's outline as projections on its baseline's direction and on the direction up from it.
struct Outline {
    double along_lo, along_hi;
    double up_lo, up_hi;
};

// Projecting on the text's own directions turns a rotated label into a plain box, so overlap needs
// only interval tests. Two outlines are comparable only when their labels share one rotation, as
// they do in labels_fit.
Outline outline_of(const PlacedText& placed, double width_pt, const FontMetrics& metrics) {
    const double theta = placed.run.rotation_deg * std::numbers::pi / 180.0;
    // Canvas directions (y downward) of the baseline and of "up" from it.
    const double dx = std::cos(theta);
    // The sine is negated because y grows downward: at 90 degrees the baseline runs up the page
    // (0, -1) and "up" from it points left (-1, 0).
    const double dy = -std::sin(theta);
    const double ux = -std::sin(theta);
    const double uy = -std::cos(theta);
    const double along = placed.run.anchor.x * dx + placed.run.anchor.y * dy;
    const double up = placed.run.anchor.x * ux + placed.run.anchor.y * uy;
    // The anchor is the left end, middle or right end of the baseline; a centred label 20 pt wide
    // spans -10 to 10 around it.
    const double start = placed.run.halign == HAlign::Left     ? 0.0
                         : placed.run.halign == HAlign::Center ? -width_pt / 2
                                                               : -width_pt;
    return {along + start, along + start + width_pt, up - metrics.descent_pt,
            up + metrics.ascent_pt};
}

// The larger of the gaps in the two directions, negative only when the boxes overlap in both.
// Boxes 3 pt apart along and 4 pt apart up give 4, not the diagonal 5.
double separation(const Outline& a, const Outline& b) {
    const double apart_along = std::max(b.along_lo - a.along_hi, a.along_lo - b.along_hi);
    const double apart_up = std::max(b.up_lo - a.up_hi, a.up_lo - b.up_hi);
    return std::max(apart_along, apart_up);
}

// Whether the labels of `positions` keep clear of each other along the axis.
bool labels_fit(const std::vector<double>& positions, AxisScale scale, double lo, double hi,
                const LabelRoom& room) {
    const FontMetrics metrics = liberation_sans_metrics(room.font);
    std::vector<Outline> outlines;
    for (const double value : positions) {
        const std::string label = tick_label(value);
        const double width = liberation_sans_width_pt(label, room.font);
        const Point anchor{along_axis(scale, lo, hi, value, room.length_pt), 0.0};
        PlacedText placed = place_text(width, metrics, anchor, label, room.font, Color{},
                                       HAlign::Center, VAlign::Bottom, room.rotation_deg);
        // Has to precede outline_of, so that the gaps are measured where the labels end up and not
        // at their ticks.
        keep_inside(placed, 0.0, room.length_pt, true);
        outlines.push_back(outline_of(placed, width, metrics));
    }
    const double least = kGapPerLabelSize * room.font.size_pt;
    // Every pair is compared, so the positions need no order. A list of fewer than two labels
    // fits, and so does a gap of exactly the least distance.
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        for (std::size_t j = i + 1; j < outlines.size(); ++j) {
            if (separation(outlines[i], outlines[j]) < least) {
                return false;
            }
        }
    }
    return true;
}

// Neighbouring bin counts or strides can yield the same ticks; dropping a repeat of the last list
// avoids measuring it twice.
void add_choice(std::vector<std::vector<double>>& choices, std::vector<double> majors) {
    if (majors.empty() || (!choices.empty() && choices.back() == majors)) {
        return;
    }
    choices.push_back(std::move(majors));
}

void add_linear_choices(std::vector<std::vector<double>>& choices, double lo, double hi,
                        const LabelRoom& room, bool positive_only) {
    for (int bins = auto_bins(room.length_pt, room.font.size_pt, kLabelHeights); bins >= 1;
         --bins) {
        std::vector<double> ticks = linear_ticks(lo, hi, bins);
        // A log axis has no place for zero or negative values, whose logarithm is not finite.
        if (positive_only) {
            std::erase_if(ticks, [](double v) { return !(v > 0); });
        }
        add_choice(choices, std::move(ticks));
    }
}

void add_log_choices(std::vector<std::vector<double>>& choices, double lo, double hi,
                     const LabelRoom& room) {
    const std::vector<double> decades = log_multiples(lo, hi, {1});
    if (decades.size() >= 2) {
        // From the stride log_ticks labels with, every n-th decade while two remain.
        for (std::size_t stride = (decades.size() + 9) / 10;; ++stride) {
            std::vector<double> majors;
            // With 25 decades the first stride is (25 + 9) / 10 = 3, which keeps indices 0, 3, ...
            // 24, nine labels. The stride then grows to 24, leaving the first and last decade.
            for (std::size_t i = 0; i < decades.size(); i += stride) {
                majors.push_back(decades[i]);
            }
            if (majors.size() < 2) {
                break;
            }
            add_choice(choices, std::move(majors));
        }
        return;
    }
    // With fewer than two decades on the axis, multiples within a decade are tried, thinning from
    // all nine to 1 and 5. Sets giving a single tick are passed over, as one label does not show
    // the scale.
    for (const std::vector<int>& mantissas :
         {kAllMantissas, std::vector<int>{1, 2, 5}, std::vector<int>{1, 5}}) {
        std::vector<double> majors = log_multiples(lo, hi, mantissas);
        if (majors.size() >= 2) {
            add_choice(choices, std::move(majors));
        }
    }
    // Linear ticks come last, for ranges too narrow to hold two such multiples or whose labels
    // still collide.
    add_linear_choices(choices, lo, hi, room, true);
}

}  // namespace

AxisTicks legible_ticks(const AxisStyle& style, AxisScale scale, double lo, double hi,
                        const LabelRoom& room) {
    // Positions set explicitly are kept as they are, even if their labels overlap.
    if (style.major.positions) {
        return resolve_ticks(style, scale, lo, hi);
    }

    std::vector<std::vector<double>> choices;
    if (scale == AxisScale::Log) {
        add_log_choices(choices, lo, hi, room);
    } else {
        add_linear_choices(choices, lo, hi, room, false);
    }
    AxisStyle chosen;
    // The list must exist before the loop assigns through it; with no candidates it stays empty,
    // which differs from leaving the positions unset.
    chosen.major.positions = std::vector<double>{};
    for (const std::vector<double>& majors : choices) {
        *chosen.major.positions = majors;
        // Stopping here keeps the list just assigned.
        if (labels_fit(majors, scale, lo, hi, room)) {
            break;
        }
    }
    chosen.minor.positions =
        scale == AxisScale::Log ? log_multiples(lo, hi, kAllMantissas) : std::vector<double>{};
    return resolve_ticks(chosen, scale, lo, hi);
}

}  // namespace strata::plot
