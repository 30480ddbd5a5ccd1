#pragma once
// Where a curve leaves its track. Its line stays clipped at the track's edge; over every stretch
// where its values lie beyond an edge (reversed scales included; on a log scale a value <= 0 lies
// beyond the edge of the small values) a bar in the curve's colour runs down the inside of that
// edge, and a single station with no neighbour to reach it from has a short tick there instead.

#include <cstddef>
#include <span>

#include "plot/figure.h"

namespace strata {

enum class TrackEdge { None, Left, Right };

// The edge `value` lies beyond on `map`; None inside, on an edge, or for a missing value.
TrackEdge edge_passed(const plot::HorizontalMap& map, double value);

struct StationsOffTrack {
    std::size_t left = 0;
    std::size_t right = 0;
};
StationsOffTrack stations_off_track(std::span<const double> values, const plot::HorizontalMap& map);

// Adds to `axes` (a track `track_width_in` wide) the markers of one curve drawn as `values` over
// `depths` (as the line is drawn: NaN where it is broken). The marker of a stretch runs from where
// the curve's straight line crosses the edge to where it comes back.
void add_edge_markers(plot::Axes& axes, std::span<const double> values,
                      std::span<const double> depths, const plot::HorizontalMap& map,
                      const plot::Color& color, double track_width_in);

}  // namespace strata
