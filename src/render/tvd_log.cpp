#include "render/tvd_log.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/number_format.h"
#include "common/user_error.h"
#include "render/data_window.h"
#include "section/reference_elevation.h"

namespace strata {

namespace {

// A rise smaller than this (in depth units) is rounding along a horizontal stretch, not a fold.
constexpr double FOLD_TOLERANCE = 1e-6;
// How far past the drawn interval a station outside the effective interval is put at least: just
// outside every page's data window, which takes its ends inclusive.
constexpr double OFF_THE_LOG = 1e-6;

bool inside(double md, const DepthInterval& interval) {
    return md >= std::min(interval.start, interval.end) &&
           md <= std::max(interval.start, interval.end);
}

std::string md_text(double md) {
    return format_general(md, 8);
}

// The drawn interval: the TVD of the effective interval's ends, widened to any station between
// that lies above or below them (a hole that rises or dips past its ends stays on the page).
DepthInterval tvd_interval(const LogSurvey& survey, std::span<const double> depth,
                           const DepthInterval& effective) {
    double top = tvd_at(survey.survey, effective.start);
    double bottom = tvd_at(survey.survey, effective.end);
    for (std::size_t i = 0; i < depth.size(); ++i) {
        if (inside(depth[i], effective) && std::isfinite(survey.station_tvd[i])) {
            top = std::min(top, survey.station_tvd[i]);
            bottom = std::max(bottom, survey.station_tvd[i]);
        }
    }
    return {top, bottom};
}

// The first stretch of the effective interval where TVD rises from one station to the next, as
// the MD of its ends; nothing where it never does.
std::optional<DepthInterval> first_rise(const LogSurvey& survey, std::span<const double> depth,
                                        const DepthInterval& effective) {
    std::optional<std::size_t> previous;
    std::optional<DepthInterval> rise;
    for (std::size_t i = 0; i < depth.size(); ++i) {
        if (!inside(depth[i], effective) || !std::isfinite(survey.station_tvd[i])) {
            continue;
        }
        if (previous) {
            const double step = survey.station_tvd[i] - survey.station_tvd[*previous];
            const double md_step = depth[i] - depth[*previous];
            // Along the index: TVD falls against MD where the hole goes back up.
            if (step * md_step < 0.0 && std::abs(step) > FOLD_TOLERANCE) {
                if (!rise) {
                    rise = DepthInterval{depth[*previous], depth[i]};
                } else {
                    rise->end = depth[i];
                }
            } else if (rise) {
                return rise;
            }
        }
        previous = i;
    }
    return rise;
}

// Stations outside the effective interval are not drawn: each is put at least OFF_THE_LOG past
// the drawn interval's nearer end (those already past it keep their TVD), keeping the order of TVD
// (so a hole carried on horizontally below the interval is not piled along its bottom edge, and a
// window still finds its neighbours).
void keep_off_the_log(std::vector<double>& station_tvd, std::span<const double> depth,
                      const DepthInterval& effective, const DepthInterval& drawn) {
    for (std::size_t i = 0; i < depth.size(); ++i) {
        if (!std::isfinite(depth[i]) || inside(depth[i], effective)) {
            continue;
        }
        const bool above = depth[i] < effective.start;
        const double edge = above ? drawn.start - OFF_THE_LOG : drawn.end + OFF_THE_LOG;
        // A station whose TVD was not worked out (stations_tvd) lies at the edge.
        station_tvd[i] = !std::isfinite(station_tvd[i]) ? edge
                         : above                        ? std::min(station_tvd[i], edge)
                                                        : std::max(station_tvd[i], edge);
    }
}

// TVD at the stations a log drawn in TVD may show: on an ascending index only those of the
// effective interval and one neighbour each way (the rest are put off the log after), so that
// the work follows the interval drawn rather than the length of the well.
std::vector<double> stations_tvd(const DeviationSurvey& survey, std::span<const double> depth,
                                 const DepthInterval& effective, bool ascending) {
    if (!ascending || depth.empty()) {
        return tvd_at_depths(survey, depth);
    }
    const auto lower = std::lower_bound(depth.begin(), depth.end(), effective.start);
    const auto upper = std::upper_bound(depth.begin(), depth.end(), effective.end);
    const std::size_t first = static_cast<std::size_t>(
        std::max<std::ptrdiff_t>(0, std::distance(depth.begin(), lower) - 1));
    const std::size_t last = std::min<std::size_t>(
        depth.size(), static_cast<std::size_t>(std::distance(depth.begin(), upper)) + 1);
    std::vector<double> tvd(depth.size());
    const std::vector<double> slice = tvd_at_depths(survey, depth.subspan(first, last - first));
    std::fill(tvd.begin(), tvd.begin() + static_cast<std::ptrdiff_t>(first), -HUGE_VAL);
    std::copy(slice.begin(), slice.end(), tvd.begin() + static_cast<std::ptrdiff_t>(first));
    std::fill(tvd.begin() + static_cast<std::ptrdiff_t>(last), tvd.end(), HUGE_VAL);
    return tvd;
}

}  // namespace

void attach_survey(PreparedLog& log, const LasDataSet& well, const PlotRequest& request,
                   DeviationSurvey survey) {
    const std::span<const double> depth = well.index();
    LogSurvey attached;
    attached.notes = survey.notes;
    const Notes reach =
        check_survey_reaches(survey, std::max(log.effective.start, log.effective.end));
    attached.notes.insert(attached.notes.end(), reach.begin(), reach.end());
    if (request.depth_axis == DepthAxis::Tvd) {
        attached.station_tvd = stations_tvd(survey, depth, log.effective, log.depth_ascending);
    }
    attached.survey = std::move(survey);
    attached.labels = request.depth_labels;
    attached.axis = request.depth_axis;
    if (const std::optional<ReferenceElevation> elevation =
            reference_elevation(well, attached.survey.unit)) {
        attached.reference_elevation = elevation->value;
    } else if (std::find(attached.labels.begin(), attached.labels.end(), DepthLabel::Tvdss) !=
               attached.labels.end()) {
        attached.notes.push_back(
            {"TVDSS", "The ~Well section states no reference elevation; TVDSS is not labelled."});
    }
    if (attached.axis == DepthAxis::Tvd) {
        attached.drawn = tvd_interval(attached, depth, log.effective);
        if (!(attached.drawn.end - attached.drawn.start > FOLD_TOLERANCE)) {
            throw UserError("The plotted interval spans no TVD: the hole is horizontal from MD " +
                            md_text(log.effective.start) + " to " + md_text(log.effective.end) +
                            " " + std::string(depth_unit_text(attached.survey.unit)) + ".");
        }
        for (const FormationTop& top : request.tops) {
            if (inside(top.depth, log.effective)) {
                attached.tops.push_back({top.name, tvd_at(attached.survey, top.depth)});
            }
        }
        keep_off_the_log(attached.station_tvd, depth, log.effective, attached.drawn);
        attached.tvd_ascending = log.depth_ascending && is_ascending_index(attached.station_tvd);
        if (const std::optional<DepthInterval> rise = first_rise(attached, depth, log.effective)) {
            attached.notes.push_back({"TVD", "The hole rises from MD " + md_text(rise->start) +
                                                 " to " + md_text(rise->end) +
                                                 "; the log folds back there, its stations drawn "
                                                 "in order."});
        }
    }
    log.survey = std::move(attached);
}

std::span<const double> drawn_depths(const LasDataSet& well, const PreparedLog& log) {
    if (log.survey && log.survey->axis == DepthAxis::Tvd) {
        return log.survey->station_tvd;
    }
    return well.index();
}

DepthInterval drawn_interval(const PreparedLog& log) {
    if (log.survey && log.survey->axis == DepthAxis::Tvd) {
        return log.survey->drawn;
    }
    return log.effective;
}

bool drawn_ascending(const PreparedLog& log) {
    if (log.survey && log.survey->axis == DepthAxis::Tvd) {
        return log.survey->tvd_ascending;
    }
    return log.depth_ascending;
}

std::span<const FormationTop> drawn_tops(const PlotRequest& request, const PreparedLog& log) {
    if (log.survey && log.survey->axis == DepthAxis::Tvd) {
        return log.survey->tops;
    }
    return request.tops;
}

}  // namespace strata
