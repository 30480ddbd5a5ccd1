#include "config/survey_request.h"

#include <array>
#include <utility>

namespace strata {

namespace {

constexpr std::array<std::pair<DepthLabel, std::string_view>, 3> LABEL_WORDS{{
    {DepthLabel::Md, "md"},
    {DepthLabel::Tvd, "tvd"},
    {DepthLabel::Tvdss, "tvdss"},
}};

}  // namespace

std::string_view depth_axis_text(DepthAxis axis) {
    return axis == DepthAxis::Tvd ? "tvd" : "md";
}

std::optional<DepthAxis> parse_depth_axis(std::string_view text) {
    if (text == "md") {
        return DepthAxis::Md;
    }
    if (text == "tvd") {
        return DepthAxis::Tvd;
    }
    return std::nullopt;
}

std::string_view depth_label_text(DepthLabel label) {
    for (const auto& [value, word] : LABEL_WORDS) {
        if (value == label) {
            return word;
        }
    }
    return "md";
}

std::optional<DepthLabel> parse_depth_label(std::string_view text) {
    for (const auto& [value, word] : LABEL_WORDS) {
        if (word == text) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace strata
