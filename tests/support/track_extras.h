/*
 * Builders that start from a default request struct and assign members by name, so members a test
 * doesn't mention keep the struct's own defaults. A side made by one of the three side builders is
 * passed to the fill builder, and overlays and fills are then pushed into a track row.
 */
#pragma once
// The optional members of a track request for tests, spelt out without aggregate braces:
// overlay("RHOB", HorizontalScale::Linear, CurveLimits{1.95, 2.95}), curve_side("GR"),
// value_side(75.0), edge_side(FillSide::Kind::LeftEdge), fill(curve_side("GR"), value_side(75)).

#include <optional>
#include <string>
#include <utility>

#include "config/plot_request.h"

namespace strata::test_support {

// Leaving out scale or limits stores an empty optional, not a substitute value.
inline OverlayRequest overlay(std::string curve, std::optional<HorizontalScale> scale = {},
                              std::optional<CurveLimits> limits = {}) {
    OverlayRequest result;
    result.curve = std::move(curve);
    result.horizontal_scale = scale;
    result.limits = limits;
    return result;
}

inline FillSide curve_side(std::string curve) {
    FillSide side;
    side.kind = FillSide::Kind::Curve;
    side.curve = std::move(curve);
    return side;
}

inline FillSide value_side(double value) {
    FillSide side;
    side.kind = FillSide::Kind::Value;
    side.value = value;
    return side;
}

// Sets the kind alone, so it suits kinds that need neither a curve nor a value.
inline FillSide edge_side(FillSide::Kind edge) {
    FillSide side;
    side.kind = edge;
    return side;
}

inline FillRequest fill(FillSide from, FillSide to, RgbColor color = {}, double opacity = 0.4) {
    FillRequest result;
    result.from = std::move(from);
    result.to = std::move(to);
    result.color = color;
    result.opacity = opacity;
    return result;
}

}  // namespace strata::test_support
