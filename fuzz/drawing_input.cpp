#include "drawing_input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

#include "common/number_format.h"
#include "config/vertical_scales.h"

namespace strata::fuzz {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kSubnormal = std::numeric_limits<double>::denorm_min();

template <typename T, std::size_t N>
const T& choose(ByteReader& bytes, const std::array<T, N>& table) {
    return table[bytes.pick(N)];
}

// Texts without the letter n (see random_well_las), with markup characters and a non-ASCII
// letter.
std::string short_text(ByteReader& bytes) {
    static constexpr std::string_view kLetters = "ABCDEFGHIJKLMOPQRSTUVWXYZ0123456789 -_/&<>'\"#:.";
    const std::size_t length = bytes.pick(24);
    std::string text;
    for (std::size_t i = 0; i < length; ++i) {
        const std::uint8_t b = bytes.byte();
        if (b == 255) {
            text += "\xC3\xA9";  // é
        } else {
            text += kLetters[b % kLetters.size()];
        }
    }
    return text;
}

// A header value: a short text, blank, or one of the spellings of "no value".
std::string well_value(ByteReader& bytes) {
    static constexpr std::array<std::string_view, 5> kPlaceholders{"", "-", "UNKNOWN", "N/A",
                                                                   "-999.25"};
    if (bytes.flag()) {
        return std::string(choose(bytes, kPlaceholders));
    }
    std::string text = short_text(bytes);
    if (bytes.pick(8) == 0) {
        text.append(120, 'W');  // longer than a header column holds
    }
    return text;
}

std::string number_text(double value) {
    return std::isnan(value) ? "NaN" : format_general(value, 17);
}

struct CurveShape {
    double base = 0.0;
    double span = 1.0;
};

// One sample: mostly on the curve's shape, else missing or one of the values real files hold.
double sample(ByteReader& bytes, const CurveShape& shape, double null_value) {
    static constexpr std::array<double, 14> kSpecial{-999.25, -9999.0, 9999.25, -999.0,     0.0,
                                                     -0.0,    kMax,    -kMax,   kSubnormal, 1e-310,
                                                     1e300,   -1e300,  1e-300,  5e15};
    const std::uint8_t b = bytes.byte();
    if (b < 176) {
        return shape.base + shape.span * (b / 175.0);
    }
    if (b < 200) {
        return null_value;
    }
    if (b < 208) {
        return kNaN;
    }
    return kSpecial[(b - 208) % kSpecial.size()];
}

std::vector<double> depths(ByteReader& bytes, std::size_t stations) {
    static constexpr std::array<double, 7> kStart{1000.0, 0.0,        -20.0, 2500.5,
                                                  1e-6,   123456.789, 1e12};
    static constexpr std::array<double, 8> kStep{0.5, 0.1524, 1.0, 0.01, -0.5, -0.1524, 7.5, 1e-7};
    double depth = choose(bytes, kStart);
    const double step = choose(bytes, kStep);
    std::vector<double> index;
    index.reserve(stations);
    for (std::size_t i = 0; i < stations; ++i) {
        const std::uint8_t b = bytes.byte();
        if (i > 0) {
            if (b < 200) {
                depth += step;
            } else if (b < 216) {
                // the same depth again
            } else if (b < 232) {
                depth += 40 * step;  // rows missing: a gap in the depth steps
            } else if (b < 240) {
                depth -= step;  // a step back
            } else if (b < 248) {
                depth += step * 1e-9;
            } else {
                index.push_back(kNaN);  // a row whose depth is missing
                continue;
            }
        }
        index.push_back(depth);
    }
    return index;
}

}  // namespace

std::string random_well_las(ByteReader& bytes) {
    static constexpr std::array<std::string_view, 2> kDepthUnit{"FT", "M"};
    static constexpr std::array<double, 3> kNull{-999.25, -9999.0, 0.0};
    static constexpr std::array<std::string_view, 8> kMnemonic{"GR", "ILD",  "RHOB", "NPHI",
                                                               "DT", "CALI", "SP",   "GR"};
    static constexpr std::array<std::string_view, 9> kUnit{"GAPI", "OHMM", "G/CC",    "V/V", "PU",
                                                           "US/F", "",     "UNKNOWN", "K/M3"};
    static constexpr std::array<CurveShape, 10> kShape{{{0, 150},
                                                        {0.2, 2000},
                                                        {1.95, 1.0},
                                                        {-0.15, 0.6},
                                                        {42.0, 0.0},
                                                        {1e-300, 1e-299},
                                                        {1e300, 1e300},
                                                        {-1e10, 1e-6},
                                                        {2000, 800},
                                                        {-kMax / 2, kMax}}};
    static constexpr std::array<std::string_view, 7> kIdentity{"WELL", "COMP", "FLD", "LOC",
                                                               "UWI",  "SRVC", "DATE"};

    const std::string_view unit = choose(bytes, kDepthUnit);
    const double null_value = choose(bytes, kNull);
    const std::size_t stations = 1 + bytes.pick(48);
    const std::size_t curves = 1 + bytes.pick(5);

    std::string las = "~Version\n VERS. 2.0 :\n WRAP. NO :\n~Well\n";
    las += " NULL. " + number_text(null_value) + " :\n";
    for (const std::string_view item : kIdentity) {
        if (bytes.flag()) {
            las += " " + std::string(item) + ". " + well_value(bytes) + " : " + std::string(item) +
                   "\n";
        }
    }
    if (bytes.flag()) {
        las += " API. " + well_value(bytes) + " : API\n";
    }
    las += "~Curve\n DEPT." + std::string(unit) + " : Depth\n";
    std::vector<CurveShape> shapes;
    for (std::size_t c = 0; c < curves; ++c) {
        las += " " + std::string(choose(bytes, kMnemonic)) + "." +
               std::string(choose(bytes, kUnit)) + " : curve\n";
        shapes.push_back(choose(bytes, kShape));
    }
    las += "~A\n";
    const std::vector<double> index = depths(bytes, stations);
    for (const double depth : index) {
        las += std::isnan(depth) ? number_text(null_value) : number_text(depth);
        for (const CurveShape& shape : shapes) {
            las += " " + number_text(sample(bytes, shape, null_value));
        }
        las += "\n";
    }
    return las;
}

namespace {

CurveLimits limits(ByteReader& bytes) {
    static constexpr std::array<CurveLimits, 18> kLimits{{{0, 150},
                                                          {150, 0},
                                                          {0.2, 2000},
                                                          {2000, 0.2},
                                                          {0.45, -0.15},
                                                          {1.95, 2.95},
                                                          {-kMax, kMax},
                                                          {kMax, -kMax},
                                                          {1e-300, 1e300},
                                                          {1e300, 1e-300},
                                                          {kSubnormal, 2 * kSubnormal},
                                                          {0, 1e-12},
                                                          {1, 1 + 1e-15},
                                                          {1e15, 1e15 + 1},
                                                          {-5, 5},
                                                          {3, 3},
                                                          {-1, 0},
                                                          {0, kNaN}}};
    return choose(bytes, kLimits);
}

RgbColor color(ByteReader& bytes) {
    return {bytes.byte(), bytes.byte(), bytes.byte()};
}

LineDash dash(ByteReader& bytes) {
    static constexpr std::array<LineDash, 3> kDash{LineDash::Solid, LineDash::Dashed,
                                                   LineDash::Dotted};
    return choose(bytes, kDash);
}

HorizontalScale scale(ByteReader& bytes) {
    return bytes.flag() ? HorizontalScale::Log : HorizontalScale::Linear;
}

// A curve of the well, now and then written in another letter case.
std::string curve_of(ByteReader& bytes, const LasInspection& well) {
    std::string name = well.curves[bytes.pick(well.curves.size())];
    if (bytes.pick(4) == 0) {
        std::transform(name.begin(), name.end(), name.begin(),
                       [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; });
    }
    return name;
}

FillSide fill_side(ByteReader& bytes, const TrackRequest& track) {
    static constexpr std::array<double, 8> kValue{0, 75, 0.2, -5, 1e-300, kMax, -kMax, 2.65};
    FillSide side;
    switch (bytes.pick(4)) {
        case 0: {
            side.kind = FillSide::Kind::Curve;
            const std::size_t which = bytes.pick(track.overlays.size() + 1);
            side.curve = which == 0 ? track.curve : track.overlays[which - 1].curve;
            break;
        }
        case 1:
            side.kind = FillSide::Kind::Value;
            side.value = choose(bytes, kValue);
            break;
        case 2:
            side.kind = FillSide::Kind::LeftEdge;
            break;
        default:
            side.kind = FillSide::Kind::RightEdge;
            break;
    }
    return side;
}

TrackRequest track(ByteReader& bytes, const LasInspection& well) {
    static constexpr std::array<RangePreset, 4> kPreset{RangePreset::Auto, RangePreset::Resistivity,
                                                        RangePreset::Gamma, RangePreset::Auto};
    static constexpr std::array<double, 5> kOpacity{0.4, 0.0, 1.0, 0.999, 0.05};
    TrackRequest track;
    track.curve = curve_of(bytes, well);
    track.horizontal_scale = scale(bytes);
    track.preset = choose(bytes, kPreset);
    track = with_forced_horizontal_scale(std::move(track));
    if (track.preset == RangePreset::Auto && bytes.flag()) {
        track.limits = limits(bytes);
    }
    if (bytes.flag()) {
        track.color = color(bytes);
    }
    if (bytes.flag()) {
        track.dash = dash(bytes);
    }
    const std::size_t overlays = bytes.pick(MAX_OVERLAYS + 1);
    for (std::size_t k = 0; k < overlays; ++k) {
        OverlayRequest overlay;
        overlay.curve = curve_of(bytes, well);
        const std::uint8_t options = bytes.byte();
        if ((options & 1U) != 0) {
            overlay.horizontal_scale = scale(bytes);
        }
        if ((options & 2U) != 0) {
            overlay.limits = limits(bytes);
        }
        if ((options & 4U) != 0) {
            overlay.color = color(bytes);
        }
        if ((options & 8U) != 0) {
            overlay.dash = dash(bytes);
        }
        track.overlays.push_back(overlay);
    }
    const std::size_t fills = bytes.pick(4);
    for (std::size_t k = 0; k < fills; ++k) {
        FillRequest fill;
        fill.from = fill_side(bytes, track);
        fill.to = fill_side(bytes, track);
        fill.color = color(bytes);
        fill.opacity = choose(bytes, kOpacity);
        track.fills.push_back(fill);
    }
    return track;
}

}  // namespace

PlotRequest random_request(ByteReader& bytes, const LasInspection& well) {
    PlotRequest request;
    request.source_las = "well.las";
    request.depth_unit = well.depth_unit;
    const auto scales = vertical_scales_of(well.depth_unit);
    const VerticalScale& vertical = scales[bytes.pick(scales.size())];
    request.vertical_scale = vertical.number;

    const double low = well.depth_min;
    const double high = well.depth_max;
    double start = low;
    double end = high;
    if (bytes.flag()) {
        const double a = bytes.fraction();
        const double b = bytes.fraction();
        start = low + std::min(a, b) * (high - low);
        end = low + std::max(a, b) * (high - low);
    }
    // Kept to a few pages; an interval cut so short that it holds no station is refused by the
    // renderers with a sentence.
    end = std::min(end, start + MAX_LOG_INCHES / vertical.inches_per_unit);
    request.depth_start = start;
    request.depth_end = end;

    const std::size_t tracks = 1 + bytes.pick(MAX_TRACKS);
    for (std::size_t t = 0; t < tracks; ++t) {
        request.tracks.push_back(track(bytes, well));
    }
    const std::size_t tops = bytes.pick(5);
    for (std::size_t k = 0; k < tops; ++k) {
        // Inside the interval, on its ends, or beyond them.
        const double where = -0.25 + 1.5 * bytes.fraction();
        request.tops.push_back({"T" + short_text(bytes), start + where * (end - start)});
    }
    request.well_header = bytes.flag();
    return request;
}

namespace {

std::string limits_text(const std::optional<CurveLimits>& limits) {
    return limits ? " limits " + format_general(limits->left, 17) + ".." +
                        format_general(limits->right, 17)
                  : "";
}

std::string side_text(const FillSide& side) {
    switch (side.kind) {
        case FillSide::Kind::Curve:
            return side.curve;
        case FillSide::Kind::Value:
            return format_general(side.value, 17);
        case FillSide::Kind::LeftEdge:
            return "left";
        case FillSide::Kind::RightEdge:
            return "right";
    }
    return "";
}

}  // namespace

std::string request_text(const PlotRequest& request) {
    std::string text = "interval " + format_general(request.depth_start, 17) + ".." +
                       format_general(request.depth_end, 17) + " scale " +
                       std::to_string(request.vertical_scale) +
                       (request.well_header ? " with well header" : "") + "\n";
    for (std::size_t t = 0; t < request.tracks.size(); ++t) {
        const TrackRequest& track = request.tracks[t];
        text += "track " + std::to_string(t + 1) + ": " + track.curve + " " +
                std::string(horizontal_scale_text(track.horizontal_scale)) + " " +
                std::string(range_preset_text(track.preset)) + limits_text(track.limits);
        for (const OverlayRequest& overlay : track.overlays) {
            text += " +" + overlay.curve +
                    (overlay.horizontal_scale
                         ? " " + std::string(horizontal_scale_text(*overlay.horizontal_scale))
                         : "") +
                    limits_text(overlay.limits);
        }
        for (const FillRequest& fill : track.fills) {
            text += " fill " + side_text(fill.from) + ">" + side_text(fill.to) + " opacity " +
                    format_general(fill.opacity, 6);
        }
        text += "\n";
    }
    for (const FormationTop& top : request.tops) {
        text += "top " + top.name + " at " + format_general(top.depth, 17) + "\n";
    }
    return text;
}

}  // namespace strata::fuzz
