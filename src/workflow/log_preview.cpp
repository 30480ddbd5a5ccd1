#include "workflow/log_preview.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "config/request_validation.h"
#include "render/track_curves.h"
#include "render/track_header.h"

namespace strata {

namespace {

// The stations i, i + 1 whose depths hold `depth` between them (either way round), or none.
std::optional<std::size_t> bracketing_station(std::span<const double> index, bool ascending,
                                              double depth) {
    if (index.size() < 2) {
        return std::nullopt;
    }
    if (ascending) {
        const auto upper = std::lower_bound(index.begin(), index.end(), depth);
        if (upper == index.end()) {
            return std::nullopt;
        }
        const auto after = static_cast<std::size_t>(upper - index.begin());
        return after == 0 ? (depth == index[0] ? std::optional<std::size_t>(0) : std::nullopt)
                          : std::optional<std::size_t>(after - 1);
    }
    for (std::size_t i = 0; i + 1 < index.size(); ++i) {
        const double low = std::min(index[i], index[i + 1]);
        const double high = std::max(index[i], index[i + 1]);
        if (depth >= low && depth <= high) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<double> value_at(std::span<const double> index, std::span<const double> samples,
                               std::optional<std::size_t> station, double gap, double depth) {
    if (!station || *station + 1 >= samples.size()) {
        return std::nullopt;
    }
    const std::size_t i = *station;
    const double d0 = index[i];
    const double d1 = index[i + 1];
    const double v0 = samples[i];
    const double v1 = samples[i + 1];
    if (depth == d0 && std::isfinite(v0)) {
        return v0;
    }
    if (depth == d1 && std::isfinite(v1)) {
        return v1;
    }
    if (!std::isfinite(v0) || !std::isfinite(v1) || std::abs(d1 - d0) > gap || d1 == d0) {
        return std::nullopt;
    }
    return v0 + (v1 - v0) * (depth - d0) / (d1 - d0);
}

bool same_rows(const PlotForm& a, const PlotForm& b) {
    const auto shown = [](const PlotForm& form) {
        const auto count =
            std::min<std::size_t>(static_cast<std::size_t>(form.track_count), form.rows.size());
        return std::span<const TrackRequest>(form.rows.data(), count);
    };
    const auto rows_a = shown(a);
    const auto rows_b = shown(b);
    return std::equal(rows_a.begin(), rows_a.end(), rows_b.begin(), rows_b.end());
}

}  // namespace

LogPreview preview_log(const LasDataSet& well, const LasInspection& inspection,
                       const std::filesystem::path& las_path, const PlotForm& form) {
    check_form_texts(form);
    LogPreview preview;
    preview.request = request_from_form(las_path, inspection, form);
    validate_request(preview.request, inspection);
    preview.log = prepare_log(well, preview.request, VerticalScaleWording::Pdf);
    const PreparedLog& log = preview.log;
    preview.pages =
        all_page_ranges(log.sheet, log.effective.start, log.effective.end,
                        log.vertical_scale.inches_per_unit, first_plot_top(log.sheet, log.tracks));
    return preview;
}

bool same_log_form(const PlotForm& a, const PlotForm& b) {
    return a.depth_start == b.depth_start && a.depth_end == b.depth_end &&
           a.vertical_scale == b.vertical_scale && a.track_count == b.track_count &&
           same_rows(a, b) && a.tops == b.tops && a.well_header == b.well_header &&
           a.paper == b.paper && a.scale_ruler == b.scale_ruler && a.survey == b.survey &&
           a.depth_labels == b.depth_labels;
}

std::vector<CurveReading> curve_readings(const LasDataSet& well, const PreparedLog& log,
                                         double depth) {
    const std::span<const double> index = well.index();
    const std::optional<std::size_t> station =
        depth >= log.effective.start && depth <= log.effective.end
            ? bracketing_station(index, log.depth_ascending, depth)
            : std::nullopt;
    std::vector<CurveReading> readings;
    for (std::size_t t = 0; t < log.tracks.size(); ++t) {
        const PreparedTrack& track = log.tracks[t];
        const int position = static_cast<int>(t);
        readings.push_back({track.request.curve, track.units,
                            value_at(index, track.samples, station, log.gap_step, depth),
                            main_curve_color(track, position)});
        for (std::size_t k = 0; k < track.overlays.size(); ++k) {
            const PreparedOverlay& overlay = track.overlays[k];
            readings.push_back({overlay.request.curve, overlay.units,
                                value_at(index, overlay.samples, station, log.gap_step, depth),
                                overlay_color(track, position, k)});
        }
    }
    return readings;
}

}  // namespace strata
