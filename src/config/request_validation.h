#pragma once
// The rules a plot request must meet for the open well, each with its one sentence. The Plot
// command checks the request it built from the form with validate_request; the companion file
// code checks a file's members by the same rules in the file's own order.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/las_inspection.h"
#include "config/plot_request.h"

namespace strata {

// "Depth interval must be within {min}–{max}." unless both are finite and
// depth_min <= start < end <= depth_max (depths as %.12g).
void check_depth_interval(double start, double end, const LasInspection& well);

// "Saved depth units differ from the selected LAS file." when the units differ.
void check_depth_unit(DepthUnit requested, DepthUnit well_unit);

// "Invalid geological vertical scale for depth units {unit}" unless `number` is a scale of the
// unit's family; nothing (a value that is no whole number) fails too.
void check_vertical_scale(DepthUnit unit, std::optional<std::int64_t> number);

// "Select between one and six tracks." unless 1 <= count <= MAX_TRACKS; nothing (no list) fails.
void check_track_count(std::optional<std::size_t> count);

// "Track {n} curve not found in LAS: {curve}" unless a plottable curve has that name, ASCII
// letter case aside. `number` counts from 1.
void check_track_curve(std::size_t number, const std::string& curve,
                       const std::vector<std::string>& curves);

// "Track {n}: resistivity requires a logarithmic scale." and
// "Track {n}: gamma requires a linear scale." when the preset's scale is not the track's.
void check_track_preset(std::size_t number, const TrackRequest& track);

// Every rule above in that order, for a request built by the Plot command; throws UserError with
// the first failure's sentence.
void validate_request(const PlotRequest& request, const LasInspection& well);

}  // namespace strata
