#include "config/plot_request.h"

#include <array>

namespace strata {

HorizontalScale forced_horizontal_scale(RangePreset preset, HorizontalScale chosen) {
    switch (preset) {
        case RangePreset::Resistivity:
            return HorizontalScale::Log;
        case RangePreset::Gamma:
            return HorizontalScale::Linear;
        case RangePreset::Auto:
            // Auto leaves the switch, so the caller's scale comes back untouched;
            // check_track_preset relies on this to let every Auto track pass.
            break;
    }
    return chosen;
}

TrackRequest with_forced_horizontal_scale(TrackRequest track) {
    track.horizontal_scale = forced_horizontal_scale(track.preset, track.horizontal_scale);
    return track;
}

std::string_view horizontal_scale_text(HorizontalScale scale) {
    return scale == HorizontalScale::Log ? "log" : "linear";
}

std::string_view range_preset_text(RangePreset preset) {
    switch (preset) {
        case RangePreset::Resistivity:
            return "res";
        case RangePreset::Gamma:
            return "gamma";
        case RangePreset::Auto:
            break;
    }
    return "auto";
}

std::optional<HorizontalScale> parse_horizontal_scale(std::string_view text) {
    if (text == "linear") {
        return HorizontalScale::Linear;
    }
    if (text == "log") {
        return HorizontalScale::Log;
    }
    return std::nullopt;
}

std::optional<RangePreset> parse_range_preset(std::string_view text) {
    if (text == "auto") {
        return RangePreset::Auto;
    }
    if (text == "res") {
        return RangePreset::Resistivity;
    }
    if (text == "gamma") {
        return RangePreset::Gamma;
    }
    return std::nullopt;
}

namespace {

// The result is optional because 0 is itself a valid digit and could not also signal a bad
// character.
std::optional<std::uint8_t> hex_digit(char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<std::uint8_t>(c - '0');
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<std::uint8_t>(c - 'a' + 10);
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<std::uint8_t>(c - 'A' + 10);
    }
    return std::nullopt;
}

}  // namespace

std::string rgb_color_text(RgbColor color) {
    static constexpr std::array<char, 16> kHex{'0', '1', '2', '3', '4', '5', '6', '7',
                                               '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    std::string text = "#";
    for (const std::uint8_t channel : {color.red, color.green, color.blue}) {
        // High four bits first, then the low four: 26 gives 26 >> 4 = 1 and 26 & 0xF = 10, written
        // "1a". Small values keep their leading zero, so the text is always seven characters long.
        text += kHex[channel >> 4];
        text += kHex[channel & 0xF];
    }
    return text;
}

std::optional<RgbColor> parse_rgb_color(std::string_view text) {
    // The length test comes first: it keeps front() off an empty view and keeps the indices below,
    // which reach 2 + 2 * 2 = 6, inside the text.
    if (text.size() != 7 || text.front() != '#') {
        return std::nullopt;
    }
    std::array<std::uint8_t, 3> channels{};
    for (std::size_t i = 0; i < channels.size(); ++i) {
        const auto high = hex_digit(text[1 + 2 * i]);
        const auto low = hex_digit(text[2 + 2 * i]);
        if (!high || !low) {
            return std::nullopt;
        }
        // "1a" gives 1 * 16 + 10 = 26; the largest pair, "ff", gives 255, so the cast loses
        // nothing.
        channels[i] = static_cast<std::uint8_t>(*high * 16 + *low);
    }
    return RgbColor{channels[0], channels[1], channels[2]};
}

std::string_view line_dash_text(LineDash dash) {
    switch (dash) {
        case LineDash::Dashed:
            return "dashed";
        case LineDash::Dotted:
            return "dotted";
        case LineDash::Solid:
            break;
    }
    return "solid";
}

std::optional<LineDash> parse_line_dash(std::string_view text) {
    if (text == "solid") {
        return LineDash::Solid;
    }
    if (text == "dashed") {
        return LineDash::Dashed;
    }
    if (text == "dotted") {
        return LineDash::Dotted;
    }
    return std::nullopt;
}

namespace {

struct PaperWord {
    PaperSize size;
    std::string_view text;
};

constexpr std::array<PaperWord, 5> PAPER_WORDS{{{PaperSize::Letter, "letter"},
                                                {PaperSize::A4, "a4"},
                                                {PaperSize::Legal, "legal"},
                                                {PaperSize::Tabloid, "tabloid"},
                                                {PaperSize::A3, "a3"}}};

}  // namespace

std::string_view paper_size_text(PaperSize size) {
    for (const PaperWord& word : PAPER_WORDS) {
        if (word.size == size) {
            return word.text;
        }
    }
    return "roll";
}

std::optional<PaperSize> parse_paper_size(std::string_view text) {
    for (const PaperWord& word : PAPER_WORDS) {
        if (word.text == text) {
            return word.size;
        }
    }
    return std::nullopt;
}

}  // namespace strata
