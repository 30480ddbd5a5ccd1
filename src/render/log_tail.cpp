#include "render/log_tail.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

#include "common/markup_escape.h"
#include "common/number_format.h"
#include "common/user_error.h"
#include "config/depth_units.h"
#include "las/las_header_value.h"
#include "plot/text_metrics.h"
#include "render/html_document.h"
#include "render/html_segments.h"
#include "render/scale_strip.h"
#include "render/track_header.h"

namespace strata {

namespace {

using plot::POINTS_PER_INCH;
// The block from its top down, in points: a gap below the log's frame, the end line, the room
// the titles or curve rows need above the strip, the strip's axes (its labels stand inside it)
// and a gap below.
constexpr double END_GAP_PT = 4.0;
const plot::Font END_FONT{8.0, true};
constexpr double END_LINE_PT = 12.0;
constexpr double TITLE_RAISE_PT = 29.0;  // as the first page's titles stand above their track
const plot::Font TITLE_FONT{9.0, true};
constexpr double HEADER_CLEARANCE_PT = 3.0;
constexpr double STRIP_PT = 12.0;
constexpr double BOTTOM_GAP_PT = 4.0;
constexpr double STEP_IN = 0.05;
// A depth closer than this to the well's deepest station is taken as that station.
constexpr double STATION_TOLERANCE = 1e-9;

struct StatedDepth {
    double depth = 0.0;
    std::string unit;
    std::string mnemonic;
};

// The first stated total depth that is a number, with the ones before it that are not.
struct TotalDepthReading {
    std::optional<StatedDepth> depth;
    std::vector<StatedTotalDepth> unreadable;
};

TotalDepthReading read_total_depth(const LasDataSet& well, const HeadingFields& fields) {
    TotalDepthReading reading;
    for (StatedTotalDepth& stated : stated_total_depths(well, fields)) {
        if (const std::optional<double> depth = header_number(stated.value)) {
            reading.depth = StatedDepth{*depth, stated.unit, stated.mnemonic};
            return reading;
        }
        reading.unreadable.push_back(std::move(stated));
    }
    return reading;
}

bool reaches_last_station(const LasDataSet& well, const PreparedLog& log) {
    // Trimmed to where the tracks' data end, or drawn down to the well's deepest station.
    if (log.effective.end < log.requested.end) {
        return true;
    }
    double deepest = -std::numeric_limits<double>::infinity();
    for (const double depth : well.index()) {
        if (std::isfinite(depth)) {
            deepest = std::max(deepest, depth);
        }
    }
    return log.effective.end >= deepest - STATION_TOLERANCE * std::max(1.0, std::abs(deepest));
}

// The unit of a stated depth as labels write it ("ft", "m"), the log's when blank, else as the
// file writes it.
std::string unit_text(const std::string& stated, DepthUnit log_unit) {
    if (stated.empty()) {
        return std::string(depth_unit_text(log_unit));
    }
    try {
        return std::string(depth_unit_text(normalize_depth_unit(stated)));
    } catch (const UserError&) {
        return stated;
    }
}

std::string end_line(const LasDataSet& well, const PreparedLog& log, const HeadingFields& fields) {
    const DepthUnit unit = log.vertical_scale.unit;
    // Under a TVD axis the depths named here, measured along the hole, say so.
    const std::string md =
        log.survey && log.survey->axis == DepthAxis::Tvd ? std::string(" MD") : std::string();
    const std::string end = format_depth(log.effective.end) + " " + unit_text({}, unit) + md;
    if (!reaches_last_station(well, log)) {
        return "End of log " + end;
    }
    const std::optional<StatedDepth> total = read_total_depth(well, fields).depth;
    if (!total) {
        return "Last station " + end;
    }
    const std::string stated = format_depth(total->depth) + " " + unit_text(total->unit, unit) + md;
    // The file's total depth may lie below the deepest station logged: both are told.
    return stated == end ? "TD " + stated : "TD " + stated + " \u00b7 last station " + end;
}

double header_room_pt(std::span<const PreparedTrack> tracks) {
    double room = curve_header_reach_pt(tracks);
    if (std::any_of(tracks.begin(), tracks.end(),
                    [](const PreparedTrack& track) { return !shows_curve_rows(track); })) {
        room = std::max(room, TITLE_RAISE_PT + plot::liberation_sans_metrics(TITLE_FONT).ascent_pt);
    }
    return room + HEADER_CLEARANCE_PT;
}

double strip_top_below_pt(std::span<const PreparedTrack> tracks) {
    return END_GAP_PT + END_LINE_PT + header_room_pt(tracks);
}

}  // namespace

double log_tail_height_in(std::span<const PreparedTrack> tracks) {
    const double height_pt = strip_top_below_pt(tracks) + STRIP_PT + BOTTOM_GAP_PT;
    return std::ceil(height_pt / POINTS_PER_INCH / STEP_IN - 1e-9) * STEP_IN;
}

LogTail log_tail(const LasDataSet& well, const PreparedLog& log, const HeadingFields& fields) {
    return LogTail{end_line(well, log, fields), log_tail_height_in(log.tracks)};
}

Notes log_tail_notes(const LasDataSet& well, const HeadingFields& fields) {
    const TotalDepthReading reading = read_total_depth(well, fields);
    if (reading.unreadable.empty()) {
        return {};
    }
    std::string named;
    for (std::size_t i = 0; i < reading.unreadable.size(); ++i) {
        const StatedTotalDepth& stated = reading.unreadable[i];
        named += (i == 0                               ? ""
                  : i + 1 == reading.unreadable.size() ? " and "
                                                       : ", ") +
                 stated.mnemonic + " " + stated.value;
    }
    const bool one = reading.unreadable.size() == 1;
    const std::string instead = reading.depth
                                    ? "the end line takes " + reading.depth->mnemonic + " instead."
                                    : "the end line gives the last station instead.";
    return {
        {"total depth", named + (one ? " is not a number" : " are not numbers") + "; " + instead}};
}

void add_log_tail(plot::Figure& figure, const LogTail& tail, std::span<const PreparedTrack> tracks,
                  const TrackColumns& columns, const Sheet& sheet, double top_in) {
    plot::FigureText line;
    line.x = sheet.column_left_in / figure.width_in;
    line.y = (top_in - END_GAP_PT / POINTS_PER_INCH) / figure.height_in;
    line.text = tail.end_line;
    line.font = END_FONT;
    line.halign = plot::HAlign::Left;
    line.valign = plot::VAlign::Top;
    figure.texts.push_back(std::move(line));

    const double strip_top_in = top_in - strip_top_below_pt(tracks) / POINTS_PER_INCH;
    const double strip_in = STRIP_PT / POINTS_PER_INCH;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const PanelPlace place{static_cast<int>(i), (strip_top_in - strip_in) / figure.height_in,
                               strip_in / figure.height_in, 0.0, 1.0};
        figure.axes.push_back(scale_strip_panel(tracks[i], columns, place));
    }
    add_curve_headers(figure, tracks, columns, strip_top_in);
}

std::string log_tail_html(const LogTail& tail, std::string_view cells,
                          const std::vector<PreparedTrack>& tracks, const TrackColumns& columns) {
    return R"(<div class="log-end" style="font-weight:bold;margin-top:6px">)" +
           html_escape(tail.end_line) + "</div>\n" + track_header_row(cells) +
           horizontal_scale_strip_svg(tracks, columns, "t-") + "\n";
}

}  // namespace strata
