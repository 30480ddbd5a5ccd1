#include "config/lithology_intervals.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace strata {

namespace {

// A stretch of one class between two depths in station order (`from` may lie below `to`); class
// -1 is no lithology.
struct Piece {
    double from = 0.0;
    double to = 0.0;
    int rock = -1;
};

bool finite_station(std::span<const double> depth, std::span<const double> samples, std::size_t i) {
    return i < depth.size() && i < samples.size() && std::isfinite(depth[i]) &&
           std::isfinite(samples[i]);
}

// Joins touching pieces of one class into intervals, top above base, sorted by top.
template <typename Name>
std::vector<LithologyInterval> joined(const std::vector<Piece>& pieces, const Name& name) {
    std::vector<LithologyInterval> intervals;
    std::size_t i = 0;
    while (i < pieces.size()) {
        std::size_t j = i;
        while (j + 1 < pieces.size() && pieces[j + 1].rock == pieces[i].rock &&
               pieces[j + 1].from == pieces[j].to) {
            ++j;
        }
        const auto [top, base] = std::minmax(pieces[i].from, pieces[j].to);
        if (pieces[i].rock >= 0 && top < base) {
            intervals.push_back({top, base, name(pieces[i].rock), {}});
        }
        i = j + 1;
    }
    std::sort(intervals.begin(), intervals.end(),
              [](const LithologyInterval& a, const LithologyInterval& b) { return a.top < b.top; });
    return intervals;
}

// The class of a value under the cutoffs: the first whose `below` exceeds it, or the last one
// when it has no `below`; -1 when none takes it.
int cutoff_class(double value, std::span<const LithologyCutoff> cutoffs) {
    for (std::size_t k = 0; k < cutoffs.size(); ++k) {
        if (!cutoffs[k].below || value < *cutoffs[k].below) {
            return static_cast<int>(k);
        }
    }
    return -1;
}

}  // namespace

std::vector<LithologyInterval> intervals_from_codes(std::span<const double> depth,
                                                    std::span<const double> samples,
                                                    std::span<const LithologyCode> codes) {
    const auto code_class = [&](double value) {
        for (std::size_t k = 0; k < codes.size(); ++k) {
            if (codes[k].code == value) {
                return static_cast<int>(k);
            }
        }
        return -1;
    };
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i + 1 < depth.size(); ++i) {
        if (!finite_station(depth, samples, i) || !finite_station(depth, samples, i + 1)) {
            continue;
        }
        const int upper = code_class(samples[i]);
        const int lower = code_class(samples[i + 1]);
        if (upper == lower) {
            pieces.push_back({depth[i], depth[i + 1], upper});
        } else {
            const double half_way = (depth[i] + depth[i + 1]) / 2.0;
            pieces.push_back({depth[i], half_way, upper});
            pieces.push_back({half_way, depth[i + 1], lower});
        }
    }
    return joined(pieces,
                  [&](int rock) { return codes[static_cast<std::size_t>(rock)].lithology; });
}

std::vector<LithologyInterval> intervals_from_cutoffs(std::span<const double> depth,
                                                      std::span<const double> samples,
                                                      std::span<const LithologyCutoff> cutoffs) {
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i + 1 < depth.size(); ++i) {
        if (!finite_station(depth, samples, i) || !finite_station(depth, samples, i + 1)) {
            continue;
        }
        const double d0 = depth[i];
        const double d1 = depth[i + 1];
        const double v0 = samples[i];
        const double v1 = samples[i + 1];
        // The cutoffs the line from v0 to v1 crosses, in the order it meets them.
        std::vector<double> crossings;
        for (const LithologyCutoff& cutoff : cutoffs) {
            if (cutoff.below && std::min(v0, v1) < *cutoff.below &&
                *cutoff.below <= std::max(v0, v1)) {
                crossings.push_back(*cutoff.below);
            }
        }
        if (v1 < v0) {
            std::reverse(crossings.begin(), crossings.end());
        }
        double from = d0;
        double value = v0;
        for (const double crossing : crossings) {
            const double at = d0 + (crossing - v0) / (v1 - v0) * (d1 - d0);
            // Between two crossings the line holds values strictly between them: the class of
            // the middle of the stretch is the class of all of it.
            pieces.push_back({from, at, cutoff_class((value + crossing) / 2.0, cutoffs)});
            from = at;
            value = crossing;
        }
        pieces.push_back({from, d1, cutoff_class((value + v1) / 2.0, cutoffs)});
    }
    return joined(pieces,
                  [&](int rock) { return cutoffs[static_cast<std::size_t>(rock)].lithology; });
}

std::vector<LithologyInterval> intervals_within(std::span<const LithologyInterval> intervals,
                                                double top, double base) {
    std::vector<LithologyInterval> within;
    for (const LithologyInterval& interval : intervals) {
        if (interval.base > top && interval.top < base) {
            LithologyInterval cut = interval;
            cut.top = std::max(cut.top, top);
            cut.base = std::min(cut.base, base);
            within.push_back(std::move(cut));
        }
    }
    return within;
}

}  // namespace strata
