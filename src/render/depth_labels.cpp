#include "render/depth_labels.h"

#include <algorithm>

#include "common/number_format.h"
#include "render/depth_ticks.h"

namespace strata {

namespace {

using plot::POINTS_PER_INCH;
// The grid labels of track_panel: 8 pt, right-aligned a 3 pt mark and a 3.5 pt pad left of the
// track, centred on their depth. The lines hang below them, smaller and grey.
constexpr double LABEL_HALF_HEIGHT_PT = 4.5;
constexpr double LABEL_RIGHT_PT = 3.0 + 3.5;
constexpr double LINE_SIZE_PT = 6.0;
constexpr double LINE_STEP_PT = 6.5;
constexpr double LINE_GREY = 0.3;

std::string_view line_word(DepthLabel label) {
    switch (label) {
        case DepthLabel::Md:
            return "MD";
        case DepthLabel::Tvd:
            return "TVD";
        case DepthLabel::Tvdss:
            return "TVDSS";
    }
    return "MD";
}

bool asks(const LogSurvey& survey, DepthLabel label) {
    return std::find(survey.labels.begin(), survey.labels.end(), label) != survey.labels.end();
}

}  // namespace

std::vector<DepthLabel> label_lines(const LogSurvey& survey) {
    std::vector<DepthLabel> lines;
    if (survey.axis == DepthAxis::Tvd) {
        lines.push_back(DepthLabel::Md);
    } else if (asks(survey, DepthLabel::Tvd)) {
        lines.push_back(DepthLabel::Tvd);
    }
    if (asks(survey, DepthLabel::Tvdss) && survey.reference_elevation) {
        lines.push_back(DepthLabel::Tvdss);
    }
    return lines;
}

std::optional<double> line_depth(const LogSurvey& survey, DepthLabel line, double axis_depth) {
    std::optional<double> tvd;
    if (survey.axis == DepthAxis::Tvd) {
        if (line == DepthLabel::Md) {
            return md_at_tvd(survey.survey, axis_depth);
        }
        tvd = axis_depth;
    } else {
        if (line == DepthLabel::Md) {
            return axis_depth;
        }
        if (axis_depth <= deepest_known_md(survey.survey)) {
            tvd = tvd_at(survey.survey, axis_depth);
        }
    }
    if (!tvd || line == DepthLabel::Tvd) {
        return tvd;
    }
    if (!survey.reference_elevation) {
        return std::nullopt;
    }
    return *tvd - *survey.reference_elevation;
}

std::string depth_axis_title(const LogSurvey& survey, DepthUnit unit) {
    std::string title = "Depth (" + std::string(depth_unit_text(unit)) + "): ";
    title += survey.axis == DepthAxis::Tvd ? "TVD" : "MD";
    for (const DepthLabel line : label_lines(survey)) {
        title.append(", ").append(line_word(line));
    }
    return title;
}

std::string depth_title(const LogSurvey* survey, DepthUnit unit) {
    if (survey == nullptr || (label_lines(*survey).empty() && survey->axis == DepthAxis::Md)) {
        return "Depth (" + std::string(depth_unit_text(unit)) + ")";
    }
    return depth_axis_title(*survey, unit);
}

void add_depth_label_lines(plot::Figure& figure, const LogSurvey* survey, double major,
                           const PanelPlace& place, const TrackColumns& columns, bool from_above) {
    if (survey == nullptr) {
        return;
    }
    const std::vector<DepthLabel> lines = label_lines(*survey);
    if (lines.empty() && survey->axis == DepthAxis::Md) {
        return;
    }
    if (!figure.axes.empty() && !figure.axes.front().ylabel.empty()) {
        figure.axes.front().ylabel = depth_title(survey, survey->survey.unit);
    }
    const double span = place.bottom_depth - place.top_depth;
    const double height_in = place.height_fraction * figure.height_in;
    const double drop_in =
        (LABEL_HALF_HEIGHT_PT + LINE_STEP_PT * static_cast<double>(lines.size())) / POINTS_PER_INCH;
    const double above = from_above ? drop_in * span / height_in : 0.0;
    // Under the labels: right-aligned left of the first track, or centred in the depth column.
    const std::optional<DepthColumn>& column = columns.depth_column;
    const double x = (column ? column->left + column->width / 2.0
                             : columns.lefts.at(0) - LABEL_RIGHT_PT / POINTS_PER_INCH) /
                     figure.width_in;
    for (const double depth : depth_ticks(place.top_depth - above, place.bottom_depth, major)) {
        const double tick_y =
            place.bottom_fraction + place.height_fraction * (place.bottom_depth - depth) / span;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const std::optional<double> value = line_depth(*survey, lines[k], depth);
            if (!value) {
                continue;
            }
            plot::FigureText text;
            text.x = x;
            text.y = tick_y - (LABEL_HALF_HEIGHT_PT + LINE_STEP_PT * static_cast<double>(k)) /
                                  POINTS_PER_INCH / figure.height_in;
            text.text = format_fixed(*value, 1);
            text.font = plot::Font{LINE_SIZE_PT, false};
            text.halign = column ? plot::HAlign::Center : plot::HAlign::Right;
            text.valign = plot::VAlign::Top;
            text.color = plot::Color::grey(LINE_GREY);
            figure.texts.push_back(std::move(text));
        }
    }
}

}  // namespace strata
