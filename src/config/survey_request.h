#pragma once
// What a plot asks of a deviation survey: where the survey comes from (a CSV file beside the LAS
// file, or two curves of the well) and which depths label the depth grid beside MD.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace strata {

// A CSV file named relative to the LAS file, or the well's inclination and azimuth curves.
struct SurveySource {
    std::string file;  // empty with curves
    std::string inclination_curve;
    std::string azimuth_curve;
    std::string section{};  // or a LAS 3.0 survey data set of the file, by name ("Inclinometry")

    bool operator==(const SurveySource&) const = default;
};

// The depths written at each major grid depth: MD always; TVD and TVDSS from the survey.
enum class DepthLabel { Md, Tvd, Tvdss };

// "md" | "tvd" | "tvdss"; parsing is exact (letter case counts).
std::string_view depth_label_text(DepthLabel label);
std::optional<DepthLabel> parse_depth_label(std::string_view text);

// The depth the log is drawn in: measured depth, or true vertical depth from the survey.
enum class DepthAxis { Md, Tvd };

// "md" | "tvd"; parsing is exact (letter case counts).
std::string_view depth_axis_text(DepthAxis axis);
std::optional<DepthAxis> parse_depth_axis(std::string_view text);

}  // namespace strata
