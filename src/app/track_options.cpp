#include "app/track_options.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/ascii_case.h"
#include "common/blank_text.h"
#include "common/number_format.h"
#include "common/user_error.h"
#include "plot/figure.h"
#include "render/plot_geometry.h"
#include "workflow/form_texts.h"

namespace strata {

bool has_track_options(const TrackRequest& track) {
    return track.limits || track.color || track.dash || !track.overlays.empty() ||
           !track.fills.empty() || track.width_in || track.backup || track.wrap;
}

TrackRequest with_track_options(TrackRequest row, const TrackRequest& options) {
    row.limits = options.limits;
    row.color = options.color;
    row.dash = options.dash;
    row.overlays = options.overlays;
    row.fills = options.fills;
    row.width_in = options.width_in;
    row.backup = options.backup;
    row.wrap = options.wrap;
    return row;
}

bool options_fit_curve(std::string_view made_for, std::string_view curve) {
    return ascii_equal_ignoring_case(made_for, curve);
}

const TrackRequest* options_for_curve(const std::vector<TrackRequest>& kept,
                                      std::string_view curve) {
    for (const TrackRequest& options : kept) {
        if (options_fit_curve(options.curve, curve)) {
            return &options;
        }
    }
    return nullptr;
}

void keep_options(std::vector<TrackRequest>& kept, TrackRequest options) {
    std::erase_if(kept, [&](const TrackRequest& earlier) {
        return options_fit_curve(earlier.curve, options.curve);
    });
    if (has_track_options(options)) {
        kept.push_back(std::move(options));
    }
}

std::string main_curve_subject(std::size_t track_number) {
    return "Track " + std::to_string(track_number) + " main curve";
}

std::string overlay_subject(std::size_t track_number, std::size_t overlay_number) {
    return "Track " + std::to_string(track_number) + " overlay " + std::to_string(overlay_number);
}

std::string fill_subject(std::size_t track_number, std::size_t fill_number) {
    return "Track " + std::to_string(track_number) + " fill " + std::to_string(fill_number);
}

std::optional<CurveLimits> limits_from_texts(const std::string& subject, std::string_view left,
                                             std::string_view right, HorizontalScale scale) {
    const bool left_blank = trim_blanks(left).empty();
    const bool right_blank = trim_blanks(right).empty();
    if (left_blank && right_blank) {
        return std::nullopt;
    }
    if (left_blank || right_blank) {
        throw UserError(subject + ": give both limits or leave both empty.");
    }
    // Braced initialisers run from left to right, so when both texts are bad the left one is
    // reported.
    const CurveLimits limits{parse_depth_text(subject + " left limit", left),
                             parse_depth_text(subject + " right limit", right)};
    if (!std::isfinite(limits.left) || !std::isfinite(limits.right)) {
        throw UserError(subject + ": the limits must be finite numbers.");
    }
    // Only equality is refused. Left may exceed right, as in 0.45 to -0.15, which gives a reversed
    // axis.
    if (limits.left == limits.right) {
        throw UserError(subject + ": the left and right limits must differ.");
    }
    if (scale == HorizontalScale::Log && (limits.left <= 0.0 || limits.right <= 0.0)) {
        throw UserError(subject + ": limits on a log scale must be above zero.");
    }
    return limits;
}

std::optional<RgbColor> color_from_text(const std::string& subject, std::string_view text) {
    const std::string_view colour = trim_blanks(text);
    if (colour.empty()) {
        return std::nullopt;
    }
    const std::optional<RgbColor> color = parse_rgb_color(colour);
    if (!color) {
        throw UserError(subject + ": the colour " + quoted(colour) +
                        " is not written as #rrggbb (for example #1f77b4).");
    }
    return color;
}

double opacity_from_text(const std::string& subject, std::string_view text) {
    const std::string sentence = subject + ": the opacity must be a number from 0 to 1.";
    double opacity = 0.0;
    try {
        opacity = parse_depth_text(subject + " opacity", text);
    } catch (const UserError&) {
        // Swaps the parser's message for the same sentence that an out-of-range number gets.
        throw UserError(sentence);
    }
    // Written as a negation so that NaN is refused too, since every comparison with NaN is false.
    if (!(opacity >= 0.0 && opacity <= 1.0)) {
        throw UserError(sentence);
    }
    return opacity;
}

double fill_value_from_text(const std::string& subject, std::string_view text) {
    const double value = parse_depth_text(subject + " value", text);
    if (!std::isfinite(value)) {
        throw UserError(subject + ": the value must be a finite number.");
    }
    return value;
}

namespace {

std::string limits_text(const CurveLimits& limits) {
    return number_text(limits.left) + " to " + number_text(limits.right);
}

std::string side_summary(const FillSide& side) {
    switch (side.kind) {
        case FillSide::Kind::Curve:
            return side.curve;
        case FillSide::Kind::Value:
            return number_text(side.value);
        case FillSide::Kind::LeftEdge:
            return "left edge";
        case FillSide::Kind::RightEdge:
            break;
    }
    return "right edge";
}

std::string joined(const std::vector<std::string>& parts, const std::string& between) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        text += (i == 0 ? "" : between) + parts[i];
    }
    return text;
}

RgbColor rgb_of_palette(std::size_t index) {
    const plot::Color color = plot::Color::parse(std::string(PALETTE.at(index % PALETTE.size())));
    const auto byte = [](double level) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(level, 0.0, 1.0) * 255.0));
    };
    return RgbColor{byte(color.r), byte(color.g), byte(color.b)};
}

}  // namespace

std::string track_options_summary(const TrackRequest& options) {
    std::vector<std::string> lines;
    std::vector<std::string> main;
    if (options.limits) {
        main.push_back("limits " + limits_text(*options.limits));
    }
    if (options.color) {
        main.push_back(rgb_color_text(*options.color));
    }
    if (options.dash) {
        main.emplace_back(line_dash_text(*options.dash));
    }
    if (options.width_in) {
        main.push_back("width " + number_text(*options.width_in) + " in");
    }
    if (!main.empty()) {
        lines.push_back("Main curve: " + joined(main, ", "));
    }
    std::vector<std::string> overlays;
    for (const OverlayRequest& overlay : options.overlays) {
        std::vector<std::string> parts;
        if (overlay.horizontal_scale) {
            parts.emplace_back(horizontal_scale_text(*overlay.horizontal_scale));
        }
        if (overlay.dash) {
            parts.emplace_back(line_dash_text(*overlay.dash));
        }
        if (overlay.limits) {
            parts.push_back(limits_text(*overlay.limits));
        }
        if (overlay.color) {
            parts.push_back(rgb_color_text(*overlay.color));
        }
        overlays.push_back(overlay.curve + (parts.empty() ? "" : " (" + joined(parts, ", ") + ")"));
    }
    if (!overlays.empty()) {
        lines.push_back("Overlays: " + joined(overlays, "; "));
    }
    std::vector<std::string> fills;
    for (const FillRequest& fill : options.fills) {
        fills.push_back(side_summary(fill.from) + " to " + side_summary(fill.to) + " " +
                        rgb_color_text(fill.color) +
                        (fill.opacity == FillRequest{}.opacity
                             ? ""
                             : " at opacity " + number_text(fill.opacity)));
    }
    if (!fills.empty()) {
        lines.push_back("Fills: " + joined(fills, "; "));
    }
    return joined(lines, "\n");
}

RgbColor main_curve_rgb(const TrackRequest& track, std::size_t track_number) {
    return track.color ? *track.color : rgb_of_palette(track_number - 1);
}

RgbColor new_fill_rgb(const TrackRequest& track, std::size_t track_number, const FillSide& from) {
    if (from.kind == FillSide::Kind::Curve) {
        for (std::size_t i = 0; i < track.overlays.size(); ++i) {
            const OverlayRequest& overlay = track.overlays[i];
            if (!options_fit_curve(overlay.curve, from.curve) ||
                options_fit_curve(track.curve, from.curve)) {
                continue;
            }
            // Overlays without a colour take the palette's next colours after the track's.
            return overlay.color ? *overlay.color : rgb_of_palette(track_number + i);
        }
    }
    return main_curve_rgb(track, track_number);
}

std::string number_text(double value) {
    return format_exact_depth(value);
}

}  // namespace strata
