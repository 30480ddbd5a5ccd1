#include "app/plot_form.h"

#include <algorithm>

#include "app/form_texts.h"
#include "common/number_format.h"
#include "config/depth_units.h"

namespace strata {

PlotForm form_from_config(const LasInspection& well, const PlotSettings& settings) {
    PlotForm form;
    form.depth_start = format_depth(settings.at("depth_start").get<double>());
    form.depth_end = format_depth(settings.at("depth_end").get<double>());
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

PlotSettings settings_from_form(const std::filesystem::path& las_path, std::string_view depth_unit,
                                const PlotForm& form) {
    const double start = parse_depth_text("Depth Start", form.depth_start);
    const double end = parse_depth_text("Depth End", form.depth_end);
    const std::size_t count =
        std::min(static_cast<std::size_t>(std::max(form.track_count, 0)), form.rows.size());
    const std::vector<TrackSetting> tracks(form.rows.begin(),
                                           form.rows.begin() + static_cast<std::ptrdiff_t>(count));
    return make_plot_settings(las_path, start, end, depth_unit, form.vertical_scale, tracks);
}

}  // namespace strata
