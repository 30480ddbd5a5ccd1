#include "section/correlation_lines.h"

#include <algorithm>
#include <optional>
#include <set>

#include "section/top_aliases.h"
#include "section/top_colors.h"
#include "section/well_tvd.h"

namespace strata {

namespace {

// The next column after `from` whose well holds `top`.
std::optional<std::size_t> next_holding(const std::vector<SectionWell>& wells, std::size_t from,
                                        std::string_view top) {
    for (std::size_t j = from + 1; j < wells.size(); ++j) {
        if (top_depth(wells[j], top)) {
            return j;
        }
    }
    return std::nullopt;
}

RgbColor color_of(const std::map<std::string, RgbColor>& colors, std::string_view name) {
    const auto found = colors.find(name_key(name));
    return found != colors.end() ? found->second : top_color(name);
}

}  // namespace

std::vector<CorrelationLine> correlation_lines(const std::vector<SectionWell>& wells,
                                               const std::vector<WellHanging>& hangings,
                                               const std::map<std::string, RgbColor>& colors) {
    std::vector<CorrelationLine> lines;
    for (std::size_t i = 0; i < wells.size(); ++i) {
        std::set<std::string> seen;  // a top the well writes twice links once, at its first
        for (const FormationTop& top : wells[i].tops) {
            if (!seen.insert(name_key(top.name)).second) {
                continue;
            }
            const std::optional<std::size_t> j = next_holding(wells, i, top.name);
            if (!j) {
                continue;
            }
            lines.push_back({top.name, i, *j,
                             section_depth(hangings[i], hung_depth(wells[i], top.depth)),
                             section_depth(hangings[*j], *hung_top_depth(wells[*j], top.name)),
                             *j > i + 1, color_of(colors, top.name)});
        }
    }
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) {
        return a.left != b.left ? a.left < b.left : a.left_depth < b.left_depth;
    });
    return lines;
}

std::vector<ZonePolygon> zone_polygons(const std::vector<SectionWell>& wells,
                                       const std::vector<WellHanging>& hangings,
                                       const ZoneShading& zone) {
    std::vector<ZonePolygon> polygons;
    std::optional<std::size_t> left;
    for (std::size_t i = 0; i < wells.size(); ++i) {
        if (!top_depth(wells[i], zone.top) || !top_depth(wells[i], zone.base)) {
            continue;
        }
        if (left) {
            const auto depth = [&](std::size_t column, const std::string& top) {
                return section_depth(hangings[column], *hung_top_depth(wells[column], top));
            };
            polygons.push_back({*left, i, depth(*left, zone.top), depth(*left, zone.base),
                                depth(i, zone.top), depth(i, zone.base), i > *left + 1,
                                zone.color});
            polygons.back().pattern = zone.pattern;
        }
        left = i;
    }
    return polygons;
}

}  // namespace strata
