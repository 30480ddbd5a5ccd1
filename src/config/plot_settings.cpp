/*
 * Builds the plot record as ordered JSON from the form's values. Members keep the order in which
 * they are first assigned, so the sequence of statements is the sequence in the record. Each
 * track's scale passes through the preset rule on its way in, so a row cannot pair "res" or
 * "gamma" with the wrong scale.
 */
#include "config/plot_settings.h"

namespace strata {

namespace {

// A preset fixes the horizontal scale it needs; "auto" keeps the user's choice.
std::string scale_for_preset(const TrackSetting& track) {
    if (track.type == "res") {
        return "log";
    }
    if (track.type == "gamma") {
        return "linear";
    }
    return track.scale;
}

}  // namespace

PlotSettings make_plot_settings(const std::filesystem::path& las_path, double depth_start,
                                double depth_end, std::string_view depth_unit, int scale,
                                const std::vector<TrackSetting>& tracks) {
    const DepthUnit unit = normalize_depth_unit(depth_unit);
    PlotSettings record = PlotSettings::object();
    record["schema_version"] = SCHEMA_VERSION;
    // Only the file name is stored, so the record does not depend on the folder.
    record["source_las"] = las_path.filename().string();
    record["depth_start"] = depth_start;
    record["depth_end"] = depth_end;
    record["depth_units"] = unit;
    record[unit == "m" ? "metric_scale" : "vertical_scale"] = scale;
    PlotSettings rows = PlotSettings::array();
    for (const TrackSetting& track : tracks) {
        PlotSettings row = PlotSettings::object();
        row["curve"] = track.curve;
        row["scale"] = scale_for_preset(track);
        row["type"] = track.type;
        rows.push_back(std::move(row));
    }
    // Assigned last to keep tracks at the end; moving hands over the finished array without
    // copying every row.
    record["tracks"] = std::move(rows);
    return record;
}

}  // namespace strata
