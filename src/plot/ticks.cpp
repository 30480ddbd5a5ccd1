#include "plot/ticks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "common/number_format.h"

namespace strata::plot {

namespace {

constexpr int kMinTicks = 2;
constexpr int kMaxBins = 9;

// Floor division and remainder of two doubles with the sign rules of floored division.
struct FloorDiv {
    double quotient;
    double remainder;
};
FloorDiv floor_divmod(double x, double step) {
    double mod = std::fmod(x, step);
    double div = (x - mod) / step;
    if (mod != 0.0) {
        if ((step < 0) != (mod < 0)) {
            mod += step;
            div -= 1.0;
        }
    } else {
        mod = std::copysign(0.0, step);
    }
    double floordiv = 0.0;
    if (div != 0.0) {
        floordiv = std::floor(div);
        if (div - floordiv > 0.5) {
            floordiv += 1.0;
        }
    }
    return {floordiv, mod};
}

// Rounds tick multiples toward the nearest whole step when the remainder is within the
// precision lost to a large offset, so that 0.30000000000000004 counts as 3 steps of 0.1.
struct StepEdge {
    double step;
    double offset;
    bool close_to(double ms, double edge) const {
        double tol = 1e-10;
        if (offset > 0) {
            const double digits = std::log10(offset / step);
            tol = std::min(0.4999, std::max(1e-10, std::pow(10.0, digits - 12)));
        }
        return std::abs(ms - edge) < tol;
    }
    double le(double x) const {
        const FloorDiv d = floor_divmod(x, step);
        return close_to(d.remainder / step, 1) ? d.quotient + 1 : d.quotient;
    }
    double ge(double x) const {
        const FloorDiv d = floor_divmod(x, step);
        return close_to(d.remainder / step, 0) ? d.quotient : d.quotient + 1;
    }
};

bool inside(double t, double lo_t, double hi_t, double tol) {
    return std::isfinite(t) && t >= lo_t - tol && t <= hi_t + tol;
}

// Tolerance for "inside the axis": a millionth of the axis span, far below what paper shows.
constexpr double kInsideTolerance = 1e-6;
// Minor ticks within this fraction of the span from a major one are dropped (the major wins).
constexpr double kOverlapTolerance = 1e-5;

double scientific(int mantissa, int exponent) {
    char text[32];
    std::snprintf(text, sizeof text, "%de%d", mantissa, exponent);
    return std::strtod(text, nullptr);
}

}  // namespace

std::vector<double> linear_ticks(double lo, double hi, int max_bins) {
    if (!std::isfinite(lo) || !std::isfinite(hi)) {
        return {};
    }
    double vmin = std::min(lo, hi);
    double vmax = std::max(lo, hi);
    if (vmin == vmax) {
        return {vmin};
    }
    const int nbins = std::max(1, max_bins);

    const double dv = vmax - vmin;
    const double meanv = (vmax + vmin) / 2;
    // A large common offset (an axis from 10000 to 10001) keeps its ticks computed near zero.
    const double offset =
        std::abs(meanv) / dv < 100
            ? 0.0
            : std::copysign(std::pow(10.0, std::floor(std::log10(std::abs(meanv)))), meanv);
    const double scale = std::pow(10.0, std::floor(std::log10(dv / nbins)));
    const double low_v = vmin - offset;
    const double high_v = vmax - offset;
    static constexpr std::array<double, 10> kSteps = {0.1, 0.2, 0.25, 0.5,  1.0,
                                                      2.0, 2.5, 5.0,  10.0, 20.0};
    const double raw_step = (high_v - low_v) / nbins;
    std::size_t istep = 0;
    while (istep + 1 < kSteps.size() && kSteps[istep] * scale < raw_step) {
        ++istep;
    }

    std::vector<double> ticks;
    // Start at the smallest nice step not below the raw step; take a smaller one when too few
    // ticks would fall inside the limits.
    for (std::size_t i = istep + 1; i-- > 0;) {
        const double step = kSteps[i] * scale;
        const double best_vmin = std::floor(low_v / step) * step;
        const StepEdge edge{step, std::abs(offset)};
        const double low = edge.le(low_v - best_vmin);
        const double high = edge.ge(high_v - best_vmin);
        ticks.clear();
        int count = 0;
        for (double k = low; k <= high; k += 1.0) {
            double t = k * step + best_vmin;
            if (std::abs(t) < step * 1e-10) {
                t = 0.0;
            }
            ticks.push_back(t + offset);
            if (t <= high_v && t >= low_v) {
                ++count;
            }
        }
        if (count >= kMinTicks) {
            break;
        }
    }
    const double tol = kInsideTolerance * dv;
    std::erase_if(ticks, [&](double t) { return !inside(t, vmin, vmax, tol); });
    return ticks;
}

std::vector<double> log_multiples(double lo, double hi, const std::vector<int>& mantissas) {
    std::vector<double> values;
    if (!(lo > 0) || !(hi > 0) || !std::isfinite(lo) || !std::isfinite(hi)) {
        return values;
    }
    const double lo_t = std::log10(std::min(lo, hi));
    const double hi_t = std::log10(std::max(lo, hi));
    const double tol = kInsideTolerance * std::max(hi_t - lo_t, 1e-12);
    const int first = static_cast<int>(std::floor(lo_t - tol));
    const int last = static_cast<int>(std::ceil(hi_t + tol));
    for (int k = first; k <= last; ++k) {
        for (const int m : mantissas) {
            const double v = scientific(m, k);
            if (inside(std::log10(v), lo_t, hi_t, tol)) {
                values.push_back(v);
            }
        }
    }
    std::sort(values.begin(), values.end());
    return values;
}

int auto_bins(double length_pt, double label_size_pt, double label_heights) {
    if (!(label_size_pt > 0) || !(label_heights > 0)) {
        return kMaxBins;
    }
    const double bins = std::floor(length_pt / (label_size_pt * label_heights));
    if (!(bins >= 1)) {
        return 1;
    }
    return static_cast<int>(std::min(bins, static_cast<double>(kMaxBins)));
}

LogTicks log_ticks(double lo, double hi) {
    LogTicks result;
    if (!(lo > 0) || !(hi > 0) || !std::isfinite(lo) || !std::isfinite(hi)) {
        return result;
    }
    const double lo_t = std::log10(std::min(lo, hi));
    const double hi_t = std::log10(std::max(lo, hi));
    const double tol = kInsideTolerance * std::max(hi_t - lo_t, 1e-12);
    const int first = static_cast<int>(std::floor(lo_t - tol));
    const int last = static_cast<int>(std::ceil(hi_t + tol));
    auto in = [&](double v) { return inside(std::log10(v), lo_t, hi_t, tol); };

    std::vector<double> decades;
    std::vector<double> between;
    for (int k = first; k <= last; ++k) {
        // m x 10^k from its decimal text, so that 0.1 and 0.3 are the doubles a reader expects.
        for (int m = 1; m <= 9; ++m) {
            const double v = scientific(m, k);
            if (in(v)) {
                (m == 1 ? decades : between).push_back(v);
            }
        }
    }
    if (decades.size() >= 2) {
        // Very wide ranges keep about ten labelled decades; the skipped ones become minors.
        const std::size_t stride = (decades.size() + 9) / 10;
        if (stride > 1) {
            for (std::size_t i = 0; i < decades.size(); ++i) {
                (i % stride == 0 ? result.major : result.minor).push_back(decades[i]);
            }
            return result;
        }
        result.major = std::move(decades);
        result.minor = std::move(between);
        return result;
    }
    // Less than two decades inside: label the 1..9 multiples, or fall back to linear steps.
    std::vector<double> all = decades;
    all.insert(all.end(), between.begin(), between.end());
    std::sort(all.begin(), all.end());
    if (all.size() >= 2) {
        result.major = std::move(all);
    } else {
        result.major = linear_ticks(lo, hi);
        std::erase_if(result.major, [](double v) { return !(v > 0); });
    }
    return result;
}

std::string tick_label(double value) {
    if (!std::isfinite(value)) {
        return format_general(value, 12);
    }
    std::string text;
    for (int decimals = 0; decimals <= 12; ++decimals) {
        std::string candidate = format_fixed(value, decimals);
        const double back = std::strtod(candidate.c_str(), nullptr);
        if (std::abs(back - value) <= 1e-9 * std::abs(value)) {
            text = std::move(candidate);
            break;
        }
    }
    if (text.empty()) {
        text = format_general(value, 12);
    }
    if (text.find('.') != std::string::npos && text.find('e') == std::string::npos) {
        while (text.back() == '0') {
            text.pop_back();
        }
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    if (text == "-0") {
        text = "0";
    }
    return text;
}

AxisTicks resolve_ticks(const AxisStyle& style, AxisScale scale, double lo, double hi,
                        int max_bins) {
    const bool log = scale == AxisScale::Log;
    auto to_t = [log](double v) { return log ? (v > 0 ? std::log10(v) : NAN) : v; };
    const double lo_t = std::min(to_t(lo), to_t(hi));
    const double hi_t = std::max(to_t(lo), to_t(hi));
    AxisTicks result;
    if (!std::isfinite(lo_t) || !std::isfinite(hi_t)) {
        return result;
    }
    const double span = hi_t - lo_t;
    const double tol = kInsideTolerance * span;

    const LogTicks auto_log =
        log && (!style.major.positions || !style.minor.positions) ? log_ticks(lo, hi) : LogTicks{};

    auto take = [&](const TickSet& set, const std::vector<double>& automatic,
                    std::vector<double>& positions, std::vector<std::string>* labels) {
        const std::vector<double>& source = set.positions ? *set.positions : automatic;
        if (set.labels && (!set.positions || set.labels->size() != set.positions->size())) {
            throw std::invalid_argument("Tick labels need fixed tick positions of the same count.");
        }
        for (std::size_t i = 0; i < source.size(); ++i) {
            if (!inside(to_t(source[i]), lo_t, hi_t, tol)) {
                continue;
            }
            positions.push_back(source[i]);
            if (labels) {
                labels->push_back(set.labels ? (*set.labels)[i] : tick_label(source[i]));
            }
        }
    };

    std::vector<double> auto_major;
    if (!style.major.positions) {
        auto_major = log ? auto_log.major : linear_ticks(lo, hi, max_bins);
    }
    // Label texts only for an axis that shows them: the tracks beside the depth track share its
    // depth ticks without labels, and formatting every depth of a long log adds up.
    const bool major_labels_shown = style.major_sides.labels_a || style.major_sides.labels_b;
    take(style.major, auto_major, result.major,
         major_labels_shown ? &result.major_labels : nullptr);

    // Automatic log minors: every 1..9 multiple of a power of ten that is no major, so that a
    // decade keeps a mark when fixed majors (0.2, 2, 20, ...) sit elsewhere.
    std::vector<double> auto_minor;
    if (!style.minor.positions && log) {
        auto_minor = auto_log.minor;
        auto_minor.insert(auto_minor.end(), auto_log.major.begin(), auto_log.major.end());
        std::sort(auto_minor.begin(), auto_minor.end());
    }
    std::vector<double> minor;
    std::vector<std::string> minor_labels;
    take(style.minor, auto_minor, minor, style.minor_labels ? &minor_labels : nullptr);
    const double overlap = kOverlapTolerance * span;
    for (std::size_t i = 0; i < minor.size(); ++i) {
        const double t = to_t(minor[i]);
        const bool on_major = std::any_of(result.major.begin(), result.major.end(), [&](double m) {
            return std::abs(to_t(m) - t) <= overlap;
        });
        if (on_major) {
            continue;
        }
        result.minor.push_back(minor[i]);
        if (style.minor_labels) {
            result.minor_labels.push_back(minor_labels[i]);
        }
    }
    return result;
}

}  // namespace strata::plot
