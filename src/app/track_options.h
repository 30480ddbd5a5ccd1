#pragma once
// A track row's options: the members of a track beyond its curve, horizontal scale and range
// preset (own limits, colour, dash, overlays, fills, width), kept with the curve they were made
// for, and the texts the track dialog shows for them. Plain C++; failures are UserError sentences
// that name the track and the part of it ("Track 2 overlay 1: ...").

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/plot_request.h"

namespace strata {

// True when `track` carries any member beyond curve, horizontal scale and range preset.
bool has_track_options(const TrackRequest& track);

// `row` with the option members of `options` (limits, colour, dash, overlays, fills, width); the
// row's curve, horizontal scale and preset stay.
TrackRequest with_track_options(TrackRequest row, const TrackRequest& options);

// True when options made for the curve `made_for` still belong to a row that shows `curve`: the
// same mnemonic, ASCII letter case aside (the well's curves are matched that way).
bool options_fit_curve(std::string_view made_for, std::string_view curve);

// The options kept among `kept` for `curve` (options_fit_curve), or null.
const TrackRequest* options_for_curve(const std::vector<TrackRequest>& kept,
                                      std::string_view curve);

// Keeps `options` in `kept` for its curve, in place of those kept for the same curve; options
// that set nothing remove them instead.
void keep_options(std::vector<TrackRequest>& kept, TrackRequest options);

// What the dialog calls each part in its sentences: "Track 2 main curve", "Track 2 overlay 1",
// "Track 2 fill 3" (numbers from 1).
std::string main_curve_subject(std::size_t track_number);
std::string overlay_subject(std::size_t track_number, std::size_t overlay_number);
std::string fill_subject(std::size_t track_number, std::size_t fill_number);

// Limits from the two entry texts: both blank means none. Throws UserError
// "{subject}: give both limits or leave both empty.", "{subject} left limit 'x' is not a number."
// (the depth entries' grammar), "{subject}: the limits must be finite numbers.",
// "{subject}: the left and right limits must differ." or, on a log scale,
// "{subject}: limits on a log scale must be above zero."
std::optional<CurveLimits> limits_from_texts(const std::string& subject, std::string_view left,
                                             std::string_view right, HorizontalScale scale);

// A colour from "#rrggbb" (either letter case, blanks around it ignored); blank means none.
// Throws UserError "{subject}: the colour 'x' is not written as #rrggbb (for example #1f77b4)."
std::optional<RgbColor> color_from_text(const std::string& subject, std::string_view text);

// A fill's opacity from its entry. Throws UserError
// "{subject}: the opacity must be a number from 0 to 1."
double opacity_from_text(const std::string& subject, std::string_view text);

// A fill side's number. Throws UserError "{subject} value 'x' is not a number." or
// "{subject}: the value must be a finite number."
double fill_value_from_text(const std::string& subject, std::string_view text);

// What a row's options say, a line for each part set: "Main curve: limits 150 to 0, #00a000",
// "Overlays: CALI (dashed, 6 to 16, #ff0000)", "Fills: GR to 75 #ffd700". Empty for none.
std::string track_options_summary(const TrackRequest& options);

// The colour the main curve of track `track_number` (from 1) is drawn in: its own, or the
// palette's for the track.
RgbColor main_curve_rgb(const TrackRequest& track, std::size_t track_number);

// The colour a new fill of the track starts with: that of the curve it starts from (the main
// curve's when it starts from a number or an edge), as the plot draws that curve.
RgbColor new_fill_rgb(const TrackRequest& track, std::size_t track_number, const FillSide& from);

// A number as an entry shows it, reading back as the same double ("0.45", "-0.15", "2000").
std::string number_text(double value);

}  // namespace strata
