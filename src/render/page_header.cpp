#include "render/page_header.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "plot/text_metrics.h"
#include "render/track_header.h"

namespace strata {

namespace {

using plot::POINTS_PER_INCH;
// Line geometry in points above the plot area's top edge: the lowest baseline clears the frame
// by more than a descent, each line above stands a pitch higher, and the highest name's ascent
// keeps a little room below the page's top band.
constexpr double BASE_PT = 3.0;
constexpr double PITCH_PT = 9.0;
constexpr double TOP_ROOM_PT = 1.5;
constexpr double VALUE_INSET_PT = 1.0;
constexpr double VALUE_ROOM = 0.3;  // the share of the column each edge value may take
// A name keeps this clear of the edge values on its line, so that they never read as one word.
constexpr double NAME_CLEARANCE_PT = 4.0;
constexpr double STEP_IN = 0.05;
const plot::Font NAME_FONT{7.5, true};
// A name too wide for its room is drawn smaller, down to this, before it is cut with "…".
constexpr double LEAST_NAME_SIZE_PT = 6.0;
constexpr double NAME_SIZE_STEP_PT = 0.5;

std::size_t most_lines(std::span<const PreparedTrack> tracks) {
    std::size_t most = 0;
    for (const PreparedTrack& track : tracks) {
        most = std::max(most, 1 + track.overlays.size());
    }
    return most;
}

// The name in `room_pt`: whole in the header's type, else smaller, else cut at the least size.
FittedText fitted_name(const std::string& name, double room_pt) {
    plot::Font font = NAME_FONT;
    while (plot::liberation_sans_width_pt(name, font) > room_pt &&
           font.size_pt - NAME_SIZE_STEP_PT >= LEAST_NAME_SIZE_PT - 1e-9) {
        font.size_pt -= NAME_SIZE_STEP_PT;
    }
    return {plot::ellipsised(name, font, std::max(room_pt, 0.0)), font};
}

plot::FigureText line_text(const plot::Figure& figure, double x_in, double y_in,
                           const FittedText& fitted, plot::HAlign halign,
                           const plot::Color& color) {
    plot::FigureText item;
    item.x = x_in / figure.width_in;
    item.y = y_in / figure.height_in;
    item.text = fitted.text;
    item.font = fitted.font;
    item.halign = halign;
    item.valign = plot::VAlign::Baseline;
    item.color = color;
    return item;
}

void add_track_lines(plot::Figure& figure, const std::vector<CurveHeaderRow>& rows, double left,
                     double width, double plot_top_in) {
    const double width_pt = width * POINTS_PER_INCH;
    const double inset = VALUE_INSET_PT / POINTS_PER_INCH;
    const double value_room_pt = VALUE_ROOM * width_pt - VALUE_INSET_PT;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const CurveHeaderRow& row = rows[k];
        const double base =
            plot_top_in + (BASE_PT + static_cast<double>(k) * PITCH_PT) / POINTS_PER_INCH;
        if (!row.scaled) {
            const double room_pt = width_pt - 2.0 * NAME_CLEARANCE_PT;
            const FittedText name{plot::ellipsised(row.title, NAME_FONT, std::max(room_pt, 0.0)),
                                  NAME_FONT};
            figure.texts.push_back(
                line_text(figure, left + width / 2, base, name, plot::HAlign::Center, row.color));
            continue;
        }
        const FittedText lower = fitted_edge_value(row.limits.left, value_room_pt);
        const FittedText upper = fitted_edge_value(row.limits.right, value_room_pt);
        // The name takes what the two values leave, alike on both sides so that it stays centred.
        const double values_pt = std::max(plot::liberation_sans_width_pt(lower.text, lower.font),
                                          plot::liberation_sans_width_pt(upper.text, upper.font));
        const double name_room_pt =
            width_pt - 2.0 * (VALUE_INSET_PT + values_pt + NAME_CLEARANCE_PT);
        const FittedText name = fitted_name(row.title, name_room_pt);
        figure.texts.push_back(
            line_text(figure, left + inset, base, lower, plot::HAlign::Left, row.color));
        figure.texts.push_back(
            line_text(figure, left + width / 2, base, name, plot::HAlign::Center, row.color));
        figure.texts.push_back(
            line_text(figure, left + width - inset, base, upper, plot::HAlign::Right, row.color));
    }
}

}  // namespace

double page_header_height_in(std::span<const PreparedTrack> tracks) {
    const std::size_t lines = most_lines(tracks);
    if (lines == 0) {
        return 0.0;
    }
    const double height_pt = BASE_PT + static_cast<double>(lines - 1) * PITCH_PT +
                             plot::liberation_sans_metrics(NAME_FONT).ascent_pt + TOP_ROOM_PT;
    return std::ceil(height_pt / POINTS_PER_INCH / STEP_IN - 1e-9) * STEP_IN;
}

double later_plot_top(const Sheet& sheet, std::span<const PreparedTrack> tracks) {
    return sheet.later_top_in + page_header_height_in(tracks);
}

void add_page_header(plot::Figure& figure, std::span<const PreparedTrack> tracks,
                     const TrackColumns& columns, double plot_top_in) {
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        add_track_lines(figure, track_curve_rows(tracks[i], static_cast<int>(i)),
                        columns.lefts.at(i), columns.widths.at(i), plot_top_in);
    }
}

}  // namespace strata
