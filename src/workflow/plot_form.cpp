#include "workflow/plot_form.h"

#include <algorithm>
#include <cmath>

#include "common/number_format.h"
#include "common/user_error.h"
#include "csv_import/lithology_csv.h"
#include "workflow/form_texts.h"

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

// A reversed or empty interval is its own fault, not one of the well's range; a depth that is not
// finite is left to the range check.
void check_interval_order(double start, double end) {
    if (std::isfinite(start) && std::isfinite(end) && !(start < end)) {
        throw UserError("Depth Start must be less than Depth End.");
    }
}

}  // namespace

PlotForm form_from_request(const LasInspection& well, const PlotRequest& request) {
    PlotForm form;
    form.depth_start = format_exact_depth(request.depth_start);
    form.depth_end = format_exact_depth(request.depth_end);
    form.vertical_scale = request.vertical_scale;
    form.track_count = static_cast<int>(request.tracks.size());
    form.tops = request.tops;
    form.well_header = request.well_header;
    form.paper = request.paper;
    form.scale_ruler = request.scale_ruler;
    form.survey = request.survey;
    form.depth_labels = request.depth_labels;
    form.page_headers = request.page_headers;
    form.tail = request.tail;
    form.heading = request.heading;
    form.depth_track = request.depth_track;
    form.grid = request.grid;
    form.depth_axis = request.depth_axis;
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

void check_form_texts(const PlotForm& form) {
    const double start = parse_depth_text("Depth Start", form.depth_start);
    const double end = parse_depth_text("Depth End", form.depth_end);
    check_interval_order(start, end);
}

PlotRequest request_from_form(const std::filesystem::path& las_path, const LasInspection& well,
                              const PlotForm& form) {
    PlotRequest request;
    request.source_las = las_path.filename().string();
    request.depth_start = as_well_limit(parse_depth_text("Depth Start", form.depth_start),
                                        well.depth_min, well.depth_max);
    request.depth_end = as_well_limit(parse_depth_text("Depth End", form.depth_end), well.depth_max,
                                      well.depth_min);
    check_interval_order(request.depth_start, request.depth_end);
    request.depth_unit = well.depth_unit;
    request.vertical_scale = form.vertical_scale;
    request.tops = form.tops;
    request.well_header = form.well_header;
    request.paper = form.paper;
    request.scale_ruler = form.scale_ruler;
    request.survey = form.survey;
    request.depth_labels = form.depth_labels;
    request.page_headers = form.page_headers;
    request.tail = form.tail;
    request.heading = form.heading;
    request.depth_track = form.depth_track;
    request.grid = form.grid;
    request.depth_axis = form.depth_axis;
    const std::size_t count =
        std::min(static_cast<std::size_t>(std::max(form.track_count, 0)), form.rows.size());
    for (std::size_t i = 0; i < count; ++i) {
        request.tracks.push_back(with_forced_horizontal_scale(form.rows[i]));
    }
    read_lithology_tables(request, las_path.parent_path());
    return request;
}

}  // namespace strata
