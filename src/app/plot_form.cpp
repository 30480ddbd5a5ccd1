#include "app/plot_form.h"

#include <algorithm>
#include <cmath>

#include "app/form_texts.h"
#include "common/number_format.h"
#include "common/user_error.h"
#include "config/depth_units.h"

namespace strata {

namespace {

// The well's limits are shown as %.12g; a depth typed as one of those texts means the limit
// itself, which may need more digits than twelve (1.5239999999996 shows as 1.524).
double as_well_limit(double typed, double preferred_limit, double other_limit) {
    if (!std::isfinite(typed)) {
        return typed;
    }
    const std::string shown = format_depth(typed);
    if (shown == format_depth(preferred_limit)) {
        return preferred_limit;
    }
    if (shown == format_depth(other_limit)) {
        return other_limit;
    }
    return typed;
}

}  // namespace

PlotForm form_from_config(const LasInspection& well, const PlotSettings& settings) {
    PlotForm form;
    form.depth_start = format_exact_depth(settings.at("depth_start").get<double>());
    form.depth_end = format_exact_depth(settings.at("depth_end").get<double>());
    const bool metric = normalize_depth_unit(well.depth_unit) == "m";
    form.vertical_scale = settings.at(metric ? "metric_scale" : "vertical_scale").get<int>();

    const auto& tracks = settings.at("tracks");
    form.track_count = static_cast<int>(tracks.size());
    form.rows.resize(TRACK_ROWS);
    for (std::size_t i = 0; i < form.rows.size(); ++i) {
        TrackSetting& row = form.rows[i];
        if (i < tracks.size()) {
            // Values exactly as stored: a curve may differ in letter case from the well's.
            row.curve = tracks[i].at("curve").get<std::string>();
            row.scale = tracks[i].at("scale").get<std::string>();
            row.type = tracks[i].at("type").get<std::string>();
        } else if (!well.curves.empty()) {
            row.curve = well.curves[i % well.curves.size()];
        }
    }
    return form;
}

PlotSettings settings_from_form(const std::filesystem::path& las_path, const LasInspection& well,
                                const PlotForm& form) {
    const double start = as_well_limit(parse_depth_text("Depth Start", form.depth_start),
                                       well.depth_min, well.depth_max);
    const double end = as_well_limit(parse_depth_text("Depth End", form.depth_end), well.depth_max,
                                     well.depth_min);
    // A reversed or empty interval is its own fault, not one of the well's range; a depth that
    // is not finite is left to the range check.
    if (std::isfinite(start) && std::isfinite(end) && !(start < end)) {
        throw UserError("Depth Start must be less than Depth End.");
    }
    const std::size_t count =
        std::min(static_cast<std::size_t>(std::max(form.track_count, 0)), form.rows.size());
    const std::vector<TrackSetting> tracks(form.rows.begin(),
                                           form.rows.begin() + static_cast<std::ptrdiff_t>(count));
    return make_plot_settings(las_path, start, end, well.depth_unit, form.vertical_scale, tracks);
}

}  // namespace strata
