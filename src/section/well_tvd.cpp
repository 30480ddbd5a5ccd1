#include "section/well_tvd.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "section/well_hanging.h"

namespace strata {

Notes add_well_tvd(SectionWell& well, DeviationSurvey survey) {
    Notes notes;
    for (const Note& note : survey.notes) {
        notes.push_back({well.file_name, note.sentence});
    }
    for (const Note& note : check_survey_reaches(survey, well.inspection.depth_max)) {
        notes.push_back({well.file_name, note.sentence});
    }
    WellTvd tvd;
    tvd.station_tvd = tvd_at_depths(survey, well.data.index());
    tvd.survey = std::move(survey);
    tvd.shallowest = std::numeric_limits<double>::infinity();
    tvd.deepest = -std::numeric_limits<double>::infinity();
    for (const double depth : tvd.station_tvd) {
        if (std::isfinite(depth)) {
            tvd.shallowest = std::min(tvd.shallowest, depth);
            tvd.deepest = std::max(tvd.deepest, depth);
        }
    }
    well.tvd = std::move(tvd);
    return notes;
}

double hung_depth(const SectionWell& well, double md) {
    return well.tvd ? tvd_at(well.tvd->survey, md) : md;
}

std::span<const double> hung_stations(const SectionWell& well) {
    return well.tvd ? std::span<const double>(well.tvd->station_tvd) : well.data.index();
}

std::pair<double, double> hung_range(const SectionWell& well) {
    if (well.tvd) {
        return {well.tvd->shallowest, well.tvd->deepest};
    }
    return {well.inspection.depth_min, well.inspection.depth_max};
}

std::vector<FormationTop> hung_tops(const SectionWell& well) {
    std::vector<FormationTop> tops = well.tops;
    for (FormationTop& top : tops) {
        top.depth = hung_depth(well, top.depth);
    }
    return tops;
}

std::optional<double> hung_top_depth(const SectionWell& well, std::string_view top) {
    const std::optional<double> md = top_depth(well, top);
    return md ? std::optional(hung_depth(well, *md)) : std::nullopt;
}

std::optional<std::pair<double, double>> measured_span(const SectionWell& well, double top,
                                                       double base) {
    if (!well.tvd) {
        return std::pair{top, base};
    }
    const std::vector<double>& md = well.data.index();
    const std::vector<double>& tvd = well.tvd->station_tvd;
    std::optional<std::pair<double, double>> span;
    for (std::size_t i = 0; i < md.size(); ++i) {
        if (!(tvd[i] >= top && tvd[i] <= base)) {
            continue;
        }
        span = span ? std::pair{std::min(span->first, md[i]), std::max(span->second, md[i])}
                    : std::pair{md[i], md[i]};
    }
    return span;
}

}  // namespace strata
