#include "app/plot_form.h"

#include <algorithm>

#include "app/form_texts.h"
#include "common/number_format.h"
#include "common/user_error.h"

namespace strata {

PlotForm form_from_request(const LasInspection& well, const PlotRequest& request) {
    PlotForm form;
    form.depth_start = format_depth(request.depth_start);
    form.depth_end = format_depth(request.depth_end);
    form.vertical_scale = request.vertical_scale;
    form.track_count = static_cast<int>(request.tracks.size());
    form.rows.resize(MAX_TRACKS);
    for (std::size_t i = 0; i < form.rows.size(); ++i) {
        if (i < request.tracks.size()) {
            // Values exactly as stored: a curve may differ in letter case from the well's.
            form.rows[i] = request.tracks[i];
        } else if (!well.curves.empty()) {
            form.rows[i].curve = well.curves[i % well.curves.size()];
        }
    }
    return form;
}

TrackRequest track_row(std::size_t number, std::string curve, std::string_view horizontal_scale,
                       std::string_view preset) {
    TrackRequest row;
    row.curve = std::move(curve);
    const auto scale = parse_horizontal_scale(horizontal_scale);
    if (!scale) {
        throw UserError("Track " + std::to_string(number) + ": invalid horizontal scale.");
    }
    row.horizontal_scale = *scale;
    const auto chosen_preset = parse_range_preset(preset);
    if (!chosen_preset) {
        throw UserError("Track " + std::to_string(number) + ": invalid range preset.");
    }
    row.preset = *chosen_preset;
    return row;
}

PlotRequest request_from_form(const std::filesystem::path& las_path, DepthUnit depth_unit,
                              const PlotForm& form) {
    PlotRequest request;
    request.source_las = las_path.filename().string();
    request.depth_start = parse_depth_text("Depth Start", form.depth_start);
    request.depth_end = parse_depth_text("Depth End", form.depth_end);
    request.depth_unit = depth_unit;
    request.vertical_scale = form.vertical_scale;
    const std::size_t count =
        std::min(static_cast<std::size_t>(std::max(form.track_count, 0)), form.rows.size());
    for (std::size_t i = 0; i < count; ++i) {
        request.tracks.push_back(with_forced_horizontal_scale(form.rows[i]));
    }
    return request;
}

}  // namespace strata
