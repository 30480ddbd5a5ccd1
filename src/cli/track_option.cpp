#include "cli/track_option.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "cli/lithology_option.h"
#include "config/fill_patterns.h"
#include "csv_import/csv_number.h"

namespace strata::cli {

namespace {

std::vector<std::string> split_at(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t begin = 0;
    while (true) {
        const auto at = text.find(separator, begin);
        parts.emplace_back(text.substr(begin, at - begin));
        if (at == std::string_view::npos) {
            return parts;
        }
        begin = at + 1;
    }
}

// A decimal number as the CSV import reads one, finite, not "nan" or "inf".
std::optional<double> decimal_number(std::string_view text) {
    const std::string_view unsigned_text =
        !text.empty() && (text.front() == '+' || text.front() == '-') ? text.substr(1) : text;
    if (unsigned_text.empty() ||
        !(std::isdigit(static_cast<unsigned char>(unsigned_text[0])) != 0 ||
          unsigned_text[0] == '.')) {
        return std::nullopt;
    }
    const auto value = parse_csv_number(text);
    if (!value || !std::isfinite(*value)) {
        return std::nullopt;
    }
    return value;
}

// True when a "+" ending `part` so far would be a number's sign rather than the start of the
// next curve: in a field after the curve name, right after ":" or "..", or after the "e" of an
// exponent ("2e+3").
bool plus_is_a_sign(std::string_view part) {
    const auto colon = part.rfind(':');
    if (colon == std::string_view::npos) {
        return false;
    }
    const std::string_view field = part.substr(colon + 1);
    if (field.empty() || field.ends_with("..")) {
        return true;
    }
    if (field.size() >= 2 && (field.back() == 'e' || field.back() == 'E')) {
        const char before = field[field.size() - 2];
        return std::isdigit(static_cast<unsigned char>(before)) != 0 || before == '.';
    }
    return false;
}

std::vector<std::string> curve_parts(std::string_view text) {
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == '+' && !plus_is_a_sign(parts.back())) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

// "LEFT..RIGHT" as limits. A text such as "1...5" splits two ways and is refused.
std::optional<CurveLimits> limits_text(std::string_view text) {
    std::optional<CurveLimits> found;
    int ways = 0;
    for (auto at = text.find(".."); at != std::string_view::npos; at = text.find("..", at + 1)) {
        const auto left = decimal_number(text.substr(0, at));
        const auto right = decimal_number(text.substr(at + 2));
        if (left && right) {
            found = CurveLimits{*left, *right};
            ++ways;
        }
    }
    return ways == 1 ? found : std::nullopt;
}

// One curve of a --track text with its fields; `main` allows the res and gamma presets.
struct CurvePart {
    std::string curve;
    std::optional<HorizontalScale> horizontal_scale;
    std::optional<RangePreset> preset;
    std::optional<CurveLimits> limits;
};

// True for a field of digits alone: the number the LAS reader gives a repeated mnemonic ("GR:2"
// is the second GR). No scale, preset or limits field is a bare number.
bool is_repeat_number(std::string_view field) {
    return !field.empty() && field.find_first_not_of("0123456789") == std::string_view::npos;
}

CurvePart curve_part(const std::string& part, bool main, const std::string& text) {
    const std::vector<std::string> fields = split_at(part, ':');
    CurvePart result;
    result.curve = fields.front();
    if (result.curve.empty()) {
        throw UsageError("--track needs a curve name: '" + text + "'");
    }
    std::size_t first_field = 1;
    if (fields.size() > 1 && is_repeat_number(fields[1])) {
        result.curve += ":" + fields[1];
        first_field = 2;
    }
    const auto malformed = [&] {
        return UsageError(
            "--track takes CURVE[:linear|log][:auto|res|gamma|LEFT..RIGHT], several joined by +, "
            "not '" +
            text + "'");
    };
    bool have_range = false;  // a preset or limits, the last field
    for (std::size_t i = first_field; i < fields.size(); ++i) {
        const std::string& field = fields[i];
        const auto scale = parse_horizontal_scale(field);
        if (scale && !result.horizontal_scale && !have_range) {
            result.horizontal_scale = *scale;
            continue;
        }
        if (have_range) {
            throw malformed();
        }
        have_range = true;
        if (const auto preset = parse_range_preset(field)) {
            if (!main && *preset != RangePreset::Auto) {
                throw UsageError("--track: an overlay takes limits or auto, not the preset '" +
                                 field + "'");
            }
            result.preset = *preset;
        } else if (field.find("..") != std::string::npos) {
            result.limits = limits_text(field);
            if (!result.limits) {
                throw UsageError("--track limits must be two finite numbers LEFT..RIGHT, not '" +
                                 field + "'");
            }
        } else {
            throw malformed();
        }
    }
    return result;
}

FillSide fill_side_text(const std::string& text, const std::string& option) {
    FillSide side;
    if (text == "left" || text == "right") {
        side.kind = text == "left" ? FillSide::Kind::LeftEdge : FillSide::Kind::RightEdge;
        return side;
    }
    if (const auto value = decimal_number(text)) {
        side.kind = FillSide::Kind::Value;
        side.value = *value;
        return side;
    }
    // A number out of range ("1e999") is no curve name, though "2ND_GR" may be one.
    const bool number_like = text.find_first_not_of("0123456789.eE+-") == std::string::npos;
    if (text.empty() || number_like) {
        throw UsageError("--fill sides are a curve, a finite number, left or right, not '" + text +
                         "' in '" + option + "'");
    }
    side.kind = FillSide::Kind::Curve;
    side.curve = text;
    return side;
}

}  // namespace

TrackRequest parse_track_option(const std::string& text) {
    if (text == LITHOLOGY_TRACK) {
        TrackRequest column;
        column.lithology.emplace();
        return column;
    }
    const std::vector<std::string> parts = curve_parts(text);
    if (parts.size() > 1 + MAX_OVERLAYS) {
        throw UsageError("--track takes a curve and at most three overlays, not '" + text + "'");
    }
    const CurvePart main = curve_part(parts.front(), true, text);
    TrackRequest track;
    track.curve = main.curve;
    track.horizontal_scale = main.horizontal_scale.value_or(HorizontalScale::Linear);
    track.preset = main.preset.value_or(RangePreset::Auto);
    track.limits = main.limits;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const CurvePart part = curve_part(parts[i], false, text);
        OverlayRequest overlay;
        overlay.curve = part.curve;
        overlay.horizontal_scale = part.horizontal_scale;
        overlay.limits = part.limits;
        track.overlays.push_back(std::move(overlay));
    }
    return track;
}

TrackFill parse_fill_option(const std::string& text) {
    const std::vector<std::string> fields = split_at(text, ':');
    if (fields.size() < 3 || fields.size() > 5) {
        throw UsageError("--fill takes N:FROM:TO[:#rrggbb][:PATTERN], not '" + text + "'");
    }
    TrackFill result;
    int number = 0;
    const std::string& number_text = fields[0];
    const auto [end, error] =
        std::from_chars(number_text.data(), number_text.data() + number_text.size(), number);
    if (number_text.empty() || error != std::errc{} ||
        end != number_text.data() + number_text.size() || number < 1 ||
        static_cast<std::size_t>(number) > MAX_TRACKS) {
        throw UsageError("--fill needs a track number from 1 to " + std::to_string(MAX_TRACKS) +
                         ", not '" + number_text + "'");
    }
    result.track = static_cast<std::size_t>(number);
    result.fill.from = fill_side_text(fields[1], text);
    result.fill.to = fill_side_text(fields[2], text);
    // After the sides: a colour, a pattern, or a colour and then a pattern.
    std::size_t next = 3;
    if (fields.size() > next && fields[next].starts_with('#')) {
        const auto color = parse_rgb_color(fields[next]);
        if (!color) {
            throw UsageError("--fill colour must be #rrggbb, not '" + fields[next] + "'");
        }
        result.fill.color = *color;
        ++next;
    }
    if (fields.size() > next + 1) {
        throw UsageError("--fill takes N:FROM:TO[:#rrggbb][:PATTERN], not '" + text + "'");
    }
    if (fields.size() == next + 1) {
        const PatternLibrary patterns = installed_pattern_library();
        const PatternDefinition* pattern = find_pattern(patterns, fields[next]);
        if (pattern == nullptr) {
            throw UsageError("--fill pattern '" + fields[next] + "' is not known; use one of " +
                             pattern_keys_text(patterns));
        }
        result.fill.pattern = pattern->key;
    }
    return result;
}

}  // namespace strata::cli
