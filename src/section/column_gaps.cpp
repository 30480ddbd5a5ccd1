#include "section/column_gaps.h"

#include <algorithm>
#include <numeric>

#include "common/user_error.h"

namespace strata {

namespace {

// The gaps for `distances` adding up to `total`, none below `least`: the gaps that would fall
// below it are fixed at it, and the rest share what remains, until no further gap falls below.
std::vector<double> proportional_gaps(const std::vector<double>& distances, double total,
                                      double least) {
    std::vector<bool> at_least(distances.size(), false);
    std::vector<double> gaps(distances.size(), least);
    for (bool changed = true; changed;) {
        changed = false;
        double free_total = total;
        double free_distance = 0.0;
        for (std::size_t i = 0; i < distances.size(); ++i) {
            if (at_least[i]) {
                free_total -= least;
            } else {
                free_distance += distances[i];
            }
        }
        if (free_distance <= 0.0 || free_total <= 0.0) {
            // Nothing left to share (or the wells stand at one place): the rest take the least.
            for (std::size_t i = 0; i < gaps.size(); ++i) {
                gaps[i] = at_least[i] ? gaps[i] : least;
            }
            break;
        }
        for (std::size_t i = 0; i < distances.size(); ++i) {
            if (at_least[i]) {
                continue;
            }
            gaps[i] = distances[i] * free_total / free_distance;
            if (gaps[i] < least) {
                at_least[i] = true;
                gaps[i] = least;
                changed = true;
            }
        }
    }
    return gaps;
}

}  // namespace

std::vector<double> neighbour_distances(const std::vector<SectionWell>& wells) {
    const auto all = [&](auto has) { return std::all_of(wells.begin(), wells.end(), has); };
    const bool map = all([](const SectionWell& w) { return w.coordinates.map.has_value(); });
    const bool geographic =
        all([](const SectionWell& w) { return w.coordinates.geographic.has_value(); });
    if (!map && !geographic) {
        for (const SectionWell& well : wells) {
            if (!well.coordinates.map && !well.coordinates.geographic) {
                throw UserError(well.file_name +
                                " states no coordinates (X and Y, or LATI and LONG) for "
                                "proportional spacing.");
            }
        }
        const auto only = [&](bool want_map) {
            return std::find_if(wells.begin(), wells.end(),
                                [&](const SectionWell& w) {
                                    return w.coordinates.map.has_value() == want_map &&
                                           w.coordinates.geographic.has_value() != want_map;
                                })
                ->file_name;
        };
        throw UserError("The wells do not all state one kind of coordinates: " + only(true) +
                        " states X and Y alone, " + only(false) + " LATI and LONG alone.");
    }
    std::vector<double> distances;
    for (std::size_t i = 1; i < wells.size(); ++i) {
        const WellCoordinates& a = wells[i - 1].coordinates;
        const WellCoordinates& b = wells[i].coordinates;
        distances.push_back(map ? map_distance(*a.map, *b.map)
                                : great_circle_distance(*a.geographic, *b.geographic));
    }
    return distances;
}

std::vector<double> column_gaps(const ColumnSpacing& spacing, const std::vector<SectionWell>& wells,
                                std::optional<double> total_inches) {
    const std::size_t count = wells.empty() ? 0 : wells.size() - 1;
    if (spacing.kind == SpacingKind::Fixed || count == 0) {
        std::vector<double> gaps(count, spacing.gap_inches);
        return gaps;
    }
    const double total = total_inches.value_or(spacing.gap_inches * static_cast<double>(count));
    return proportional_gaps(neighbour_distances(wells), total, spacing.least_gap_inches);
}

}  // namespace strata
