#include "render/track_header.h"

#include <algorithm>
#include <cmath>

#include "common/number_format.h"
#include "plot/text_metrics.h"
#include "render/lithology_column.h"
#include "render/off_scale_lines.h"
#include "render/track_curves.h"
#include "render/track_panel.h"

namespace strata {

namespace {

using plot::POINTS_PER_INCH;
// Row geometry in points above the tracks' top edge: the baseline of the lowest row's values
// clears the top scale's labels (rotated ones included), each row above stands a pitch higher.
constexpr double ROW_BASE_PT = 21.0;
constexpr double ROW_PITCH_PT = 19.0;
constexpr double NAME_RAISE_PT = 8.5;    // name baseline above the values' baseline
constexpr double STROKE_RAISE_PT = 2.2;  // the dash sample above the values' baseline
constexpr double STROKE_FROM = 0.3;      // the sample spans this middle part of the column
constexpr double STROKE_TO = 0.7;
constexpr double VALUE_INSET_PT = 1.0;
constexpr double CURVE_WIDTH_PT = 0.8;
const plot::Font NAME_FONT{7.5, true};
const plot::Font VALUE_FONT{6.5, false};
constexpr int LEAST_VALUE_DIGITS = 3;
constexpr double LEAST_VALUE_SIZE_PT = 5.0;
constexpr double VALUE_SIZE_STEP_PT = 0.5;
constexpr double SAMPLE_CLEARANCE_PT = 1.5;  // between an edge value and the dash sample
constexpr double TITLE_CLEARANCE_PT = 2.0;   // between a title and its column's edges
constexpr double CLEARANCE_PT = 2.0;
// Where the strip's axes stands, as in its unstretched height.
constexpr double STRIP_HEIGHT_IN = 0.78;
// The tracks' top edge stands 0.2496 in above the strip's bottom, which leaves 0.5304 in, about 38
// points, for rows before the strip has to grow.
constexpr double STRIP_AXES_TOP_IN = 0.32 * STRIP_HEIGHT_IN;
constexpr double STEP_IN = 0.05;

std::string edge_value(double value) {
    return format_general(value, 6);
}

// Builds for an overlay the text track_title builds for the main curve, down to the two spaces
// before the bracket, so the two formats must change together.
std::string curve_title(const std::string& curve, const std::string& units) {
    return units.empty() ? curve : curve + "  (" + units + ")";
}

// Top of the highest title for this many rows: three rows give 21 + 2 x 19 + 8.5 = 67.5 points
// plus the ascent of the name font. Zero returns early because rows - 1 would wrap around in
// size_t.
double reach_of(std::size_t rows) {
    if (rows == 0) {
        return 0.0;
    }
    return ROW_BASE_PT + static_cast<double>(rows - 1) * ROW_PITCH_PT + NAME_RAISE_PT +
           plot::liberation_sans_metrics(NAME_FONT).ascent_pt;
}

// `inches` rounded up to the next whole step.
double in_steps(double inches) {
    // The 1e-9 keeps a length that is a whole number of steps, but lands a hair above it in
    // floating point, from gaining another step. 1.23 in is 24.6 steps, so 25 steps or 1.25 in.
    return std::ceil(inches / STEP_IN - 1e-9) * STEP_IN;
}

plot::FigureText row_text(double x_in, double y_in, const plot::Figure& figure, std::string text,
                          const plot::Font& font, plot::HAlign halign, const plot::Color& color) {
    // Figure texts are placed by fractions of the figure, hence the divisions. The row raises are
    // distances between baselines, so the vertical alignment has to stay Baseline.
    plot::FigureText item;
    item.x = x_in / figure.width_in;
    item.y = y_in / figure.height_in;
    item.text = std::move(text);
    item.font = font;
    item.halign = halign;
    item.valign = plot::VAlign::Baseline;
    item.color = color;
    return item;
}

// An axes without ticks or frame over the rows of one track, carrying the dash samples; its y
// runs in points above the tracks' top edge.
plot::Axes stroke_axes(const plot::Figure& figure, double left_in, double width_in, double top_in,
                       const std::vector<CurveHeaderRow>& rows) {
    plot::Axes axes;
    const double low_pt = ROW_BASE_PT;
    const double high_pt = ROW_BASE_PT + static_cast<double>(rows.size()) * ROW_PITCH_PT;
    axes.left = left_in / figure.width_in;
    axes.width = width_in / figure.width_in;
    axes.bottom = (top_in + low_pt / POINTS_PER_INCH) / figure.height_in;
    axes.height = (high_pt - low_pt) / POINTS_PER_INCH / figure.height_in;
    axes.y_top = high_pt;
    axes.y_bottom = low_pt;
    plot::clear_frame_and_ticks(axes);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        if (!rows[k].scaled) {
            continue;
        }
        const double y = ROW_BASE_PT + static_cast<double>(k) * ROW_PITCH_PT + STROKE_RAISE_PT;
        plot::LineSeries line;
        line.x = {STROKE_FROM, STROKE_TO};
        line.y = {y, y};
        line.color = rows[k].color;
        line.width_pt = CURVE_WIDTH_PT;
        line.dash = rows[k].dash;
        line.clip = false;
        axes.lines.push_back(std::move(line));
    }
    return axes;
}

// The row of a curve's backup, above the curve's own row (the last of `rows`): the backup's
// range in the lighter tone, when the curve has a backup.
void add_backup_row(std::vector<CurveHeaderRow>& rows, const std::string& curve,
                    const std::string& units, const OffScaleDrawing& drawing) {
    if (!drawing.backup) {
        return;
    }
    const CurveHeaderRow& own = rows.back();
    const CurveLimits limits = *drawing.backup;
    rows.push_back({curve_title(curve + " backup", units), edge_value(limits.left),
                    edge_value(limits.right), backup_color(own.color), own.dash, limits});
}

}  // namespace

FittedText fitted_edge_value(double value, double room_pt) {
    for (int digits = 6; digits >= LEAST_VALUE_DIGITS; --digits) {
        std::string text = format_general(value, digits);
        if (plot::liberation_sans_width_pt(text, VALUE_FONT) <= room_pt) {
            return {std::move(text), VALUE_FONT};
        }
    }
    std::string text = format_general(value, LEAST_VALUE_DIGITS);
    plot::Font font = VALUE_FONT;
    while (font.size_pt - VALUE_SIZE_STEP_PT >= LEAST_VALUE_SIZE_PT &&
           plot::liberation_sans_width_pt(text, font) > room_pt) {
        font.size_pt -= VALUE_SIZE_STEP_PT;
    }
    return {std::move(text), font};
}

FittedText fitted_title(const std::string& title, double room_pt) {
    return {plot::ellipsised(title, NAME_FONT, room_pt), NAME_FONT};
}

std::vector<CurveHeaderRow> curve_header_rows(const PreparedTrack& track, int position) {
    if (!shows_curve_rows(track)) {
        return {};
    }
    return track_curve_rows(track, position);
}

std::vector<CurveHeaderRow> track_curve_rows(const PreparedTrack& track, int position) {
    std::vector<CurveHeaderRow> rows;
    if (is_lithology_track(track)) {
        // Its limits 0 to 1 place the rectangles, they are no scale a reader reads.
        rows.push_back({lithology_title(track),
                        {},
                        {},
                        plot::Color::grey(0.0),
                        plot::Dash::Solid,
                        track.limits,
                        false});
        return rows;
    }
    rows.push_back({track_title(track), edge_value(track.limits.left),
                    edge_value(track.limits.right), main_curve_color(track, position),
                    dash_of(main_curve_dash(track)), track.limits});
    add_backup_row(rows, track.request.curve, track.units, main_curve_off_scale(track));
    for (std::size_t k = 0; k < track.overlays.size(); ++k) {
        const PreparedOverlay& overlay = track.overlays[k];
        rows.push_back({curve_title(overlay.request.curve, overlay.units),
                        edge_value(overlay.limits.left), edge_value(overlay.limits.right),
                        overlay_color(track, position, k), dash_of(overlay_dash(overlay)),
                        overlay.limits});
        add_backup_row(rows, overlay.request.curve, overlay.units, overlay_off_scale(overlay));
    }
    return rows;
}

double curve_header_reach_pt(std::span<const PreparedTrack> tracks) {
    std::size_t most = 0;
    for (const PreparedTrack& track : tracks) {
        most = std::max(most, curve_header_rows(track, 0).size());
    }
    return reach_of(most);
}

void add_curve_headers(plot::Figure& figure, std::span<const PreparedTrack> tracks,
                       const TrackColumns& columns, double top_in) {
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const std::vector<CurveHeaderRow> rows = curve_header_rows(tracks[i], static_cast<int>(i));
        if (rows.empty()) {
            continue;
        }
        const double left = columns.lefts.at(i);
        const double width = columns.widths.at(i);
        const double right = left + width;
        const double inset = VALUE_INSET_PT / POINTS_PER_INCH;
        const double width_pt = width * POINTS_PER_INCH;
        const double value_room_pt = STROKE_FROM * width_pt - VALUE_INSET_PT - SAMPLE_CLEARANCE_PT;
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const CurveHeaderRow& row = rows[k];
            const double base =
                top_in + (ROW_BASE_PT + static_cast<double>(k) * ROW_PITCH_PT) / POINTS_PER_INCH;
            const FittedText title = fitted_title(row.title, width_pt - 2 * TITLE_CLEARANCE_PT);
            const FittedText lower = fitted_edge_value(row.limits.left, value_room_pt);
            const FittedText upper = fitted_edge_value(row.limits.right, value_room_pt);
            figure.texts.push_back(
                row_text((left + right) / 2, base + NAME_RAISE_PT / POINTS_PER_INCH, figure,
                         title.text, title.font, plot::HAlign::Center, row.color));
            if (!row.scaled) {
                continue;
            }
            figure.texts.push_back(row_text(left + inset, base, figure, lower.text, lower.font,
                                            plot::HAlign::Left, row.color));
            figure.texts.push_back(row_text(right - inset, base, figure, upper.text, upper.font,
                                            plot::HAlign::Right, row.color));
        }
        if (std::any_of(rows.begin(), rows.end(),
                        [](const CurveHeaderRow& row) { return row.scaled; })) {
            figure.axes.push_back(stroke_axes(figure, left, width, top_in, rows));
        }
    }
}

double first_plot_top(const Sheet& sheet, std::span<const PreparedTrack> tracks) {
    const double reach = curve_header_reach_pt(tracks);
    // The first page's own header (application title, file name, scale caption) ends above
    // header_bottom_in.
    const double needed = sheet.header_bottom_in + (reach + CLEARANCE_PT) / POINTS_PER_INCH;
    return reach > 0.0 && needed > sheet.first_top_in ? in_steps(needed) : sheet.first_top_in;
}

double scale_strip_height_in(std::span<const PreparedTrack> tracks) {
    const double room_in = STRIP_HEIGHT_IN - STRIP_AXES_TOP_IN;
    const double needed_in = (curve_header_reach_pt(tracks) + CLEARANCE_PT) / POINTS_PER_INCH;
    return needed_in > room_in ? STRIP_HEIGHT_IN + in_steps(needed_in - room_in) : STRIP_HEIGHT_IN;
}

}  // namespace strata
