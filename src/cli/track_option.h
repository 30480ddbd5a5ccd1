#pragma once
// The grammar of the --track and --fill options of stratareel-cli: a track with its overlays and
// limits, a shading between two sides of a numbered track. Malformed text throws UsageError.

#include <cstddef>
#include <string>

#include "cli/usage_error.h"
#include "config/plot_request.h"

namespace strata::cli {

// A --fill option: a shading for the track numbered `track` (from 1).
struct TrackFill {
    std::size_t track = 1;
    FillRequest fill;

    bool operator==(const TrackFill&) const = default;
};

// "CURVE[:linear|log][:auto|res|gamma|LEFT..RIGHT]" as a track; several curves joined by "+"
// are the main curve and its overlays ("NPHI:linear:0.45..-0.15+RHOB:1.95..2.95"), each with its
// own scale and limits (an overlay takes no res or gamma preset). Limits are decimal numbers,
// signs and exponents included ("2e-1..2e+3"); a "+" inside a number is its sign. Throws
// UsageError. "lithology" places a lithology column, its intervals given by --lithology.
TrackRequest parse_track_option(const std::string& text);

// "N:FROM:TO[:#rrggbb]": a fill of track N (1 to MAX_TRACKS) between two sides, each a curve
// name, a decimal number, "left" or "right"; black when no colour is given, opacity 0.4.
// Throws UsageError.
TrackFill parse_fill_option(const std::string& text);

}  // namespace strata::cli
