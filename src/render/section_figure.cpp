#include "render/section_figure.h"

#include <algorithm>
#include <span>
#include <string>
#include <utility>

#include "common/number_format.h"
#include "common/user_error.h"
#include "plot/text_metrics.h"
#include "plot/ticks.h"
#include "render/data_window.h"
#include "render/depth_gaps.h"
#include "render/depth_labels.h"
#include "render/formation_tops.h"
#include "render/lithology_column.h"
#include "render/pattern_fill.h"
#include "render/pdf_page.h"
#include "render/plot_color.h"
#include "render/track_header.h"
#include "render/track_panel.h"
#include "section/header_values.h"
#include "section/well_tvd.h"

namespace strata {

namespace {

using plot::POINTS_PER_INCH;
constexpr double TITLE_SIZE_PT = 11.0;
constexpr double TITLE_LINE_SIZE_PT = 8.0;
constexpr double HEADING_SIZE_PT = 8.0;
constexpr double LEAST_HEADING_SIZE_PT = 6.5;  // still legible on a printed section
constexpr double HEADING_SIZE_STEP_PT = 0.5;
constexpr double HEADING_CLEARANCE_PT = 3.0;  // each side, within the column
// The face the PDF draws with sets bold capitals a few per cent wider than the measure counts.
constexpr double HEADING_MEASURE_SLACK = 0.94;
constexpr double LINE_PITCH_IN = 0.16;
constexpr double CORRELATION_WIDTH_PT = 1.2;
constexpr int CORRELATION_ZORDER = 4;
constexpr double ZONE_OPACITY = 0.35;
constexpr double TILE_LABEL_SIZE_PT = 14.0;
constexpr double TILE_CAPTION_SIZE_PT = 7.0;
constexpr double TILE_LABEL_TOP_IN = 0.12;
constexpr double TILE_CAPTION_LEFT_IN = 0.5;  // from the label's left edge
constexpr double CROSS_ARM_IN = 0.15;
constexpr double CROSS_WIDTH_PT = 0.5;
constexpr int TILE_OVERLAY_ZORDER = 100;  // above every axes of the section

// Axes whose rectangle lies this far beside a tile still draw into it: the depth labels and
// curve headers reach outside their tracks.
constexpr double TILE_AXES_REACH_IN = 1.0;

std::string with_unit(double depth, DepthUnit unit) {
    return format_depth(depth) + " " + std::string(depth_unit_text(unit));
}

// A text whose top edge lies `top_in` below the figure's top edge, `x_in` from its left.
plot::FigureText text_at(const plot::Figure& figure, double x_in, double top_in, std::string text,
                         plot::Font font, plot::HAlign halign) {
    plot::FigureText item;
    item.x = x_in / figure.width_in;
    item.y = (figure.height_in - top_in) / figure.height_in;
    item.text = std::move(text);
    item.font = font;
    item.halign = halign;
    item.valign = plot::VAlign::Top;
    return item;
}

// An axes over the plot area from `left_in` to `right_in`, its depth axis on the section's,
// drawing nothing of its own.
plot::Axes gap_axes(const plot::Figure& figure, const SectionPage& page, double left_in,
                    double right_in) {
    plot::Axes axes;
    axes.left = left_in / figure.width_in;
    axes.width = (right_in - left_in) / figure.width_in;
    axes.height = page.plot_height_in / figure.height_in;
    axes.bottom = (figure.height_in - page.plot_top_in - page.plot_height_in) / figure.height_in;
    axes.zorder = CORRELATION_ZORDER;
    axes.y_top = page.top_depth;
    axes.y_bottom = page.bottom_depth;
    plot::clear_frame_and_ticks(axes);
    return axes;
}

PanelPlace column_place_on(const plot::Figure& figure, const SectionPage& page,
                           const WellHanging& hanging) {
    PanelPlace place;
    place.height_fraction = page.plot_height_in / figure.height_in;
    place.bottom_fraction =
        (figure.height_in - page.plot_top_in - page.plot_height_in) / figure.height_in;
    place.top_depth = well_depth(hanging, page.top_depth);
    place.bottom_depth = well_depth(hanging, page.bottom_depth);
    return place;
}

// The track columns of one well's column, on a page `page_width_in` wide.
TrackColumns columns_for(const SectionColumnPlace& place, double page_width_in) {
    TrackColumns columns;
    columns.page_width = page_width_in;
    columns.gap = place.track_gap_in;
    for (const SectionTrackPlace& track : place.tracks) {
        columns.lefts.push_back(track.left_in);
        columns.widths.push_back(track.width_in);
    }
    columns.label_rotation_deg = place.tracks.size() >= 5 ? 45.0 : 0.0;
    return columns;
}

// The frame of a segment's tracks: on their left and right, and across them only at the column's
// ends, so that the segments read as one column.
void frame_segment(plot::Axes& axes, const SectionPage& page, const DepthSpan& section_window) {
    axes.spines.top = page.page == 0;
    axes.spines.bottom = page.bottom_depth >= section_window.base;
}

// Labels the depth track only from the surface (or a first station above it) down to the well's
// last station: a window hung on another well's datum reaches above this well's surface and
// below its data, where a depth such as -20 m or one past its total depth would name nothing of
// it. The ruling stays, so the scale still reads across the column.
void label_well_depths(plot::Axes& first_track, const SectionWell& well) {
    const auto [shallowest_data, deepest] = hung_range(well);
    const double shallowest = std::min(0.0, shallowest_data);
    plot::TickSet& major = first_track.yaxis.major;
    if (!major.positions) {
        return;
    }
    std::vector<std::string> labels;
    for (const double depth : *major.positions) {
        labels.push_back(depth >= shallowest && depth <= deepest ? plot::tick_label(depth)
                                                                 : std::string{});
    }
    major.labels = std::move(labels);
}

// Under the TVD labels of a column hung by its survey, the MD and TVDSS of each (depth label
// lines), over the part of the page that holds the well, as on a log drawn in TVD.
void add_tvd_label_lines(plot::Figure& figure, const LogSurvey& survey, const SectionWell& well,
                         const VerticalScale& grid, const PanelPlace& at,
                         const TrackColumns& columns, bool from_above) {
    const auto [shallowest_data, deepest] = hung_range(well);
    const double top = std::max(at.top_depth, std::min(0.0, shallowest_data));
    const double bottom = std::min(at.bottom_depth, deepest);
    if (!(top < bottom)) {
        return;
    }
    const double per_depth = at.height_fraction / (at.bottom_depth - at.top_depth);
    PanelPlace held = at;
    held.top_depth = top;
    held.bottom_depth = bottom;
    held.bottom_fraction = at.bottom_fraction + per_depth * (at.bottom_depth - bottom);
    held.height_fraction = per_depth * (bottom - top);
    plot::Figure lines;  // without axes, so that no track is retitled
    lines.width_in = figure.width_in;
    lines.height_in = figure.height_in;
    add_depth_label_lines(lines, &survey, grid.major, held, columns, from_above);
    figure.texts.insert(figure.texts.end(), lines.texts.begin(), lines.texts.end());
}

void add_column(plot::Figure& figure, const SectionLog& log, const SectionColumn& column,
                const SectionColumnPlace& place, const SectionPage& page,
                const DepthSpan& section_window, SectionOutput output) {
    const std::span<const double> depth = hung_stations(column.well);
    const PanelPlace at = column_place_on(figure, page, column.hanging);
    const bool ascending = is_ascending_index(depth);
    // Gaps are those of the measured depths, as on a log drawn in TVD.
    const double step = gap_step(column.well.data.index());
    std::optional<DataWindow> window;
    if (column.shown) {
        window = data_window(depth, std::max(at.top_depth, column.shown->top),
                             std::min(at.bottom_depth, column.shown->base), ascending, step);
    }
    const PanelVariant variant = page.page == 0 ? PanelVariant::PdfFirstPage
                                 : output == SectionOutput::HtmlSegment
                                     ? PanelVariant::HtmlSegment
                                     : PanelVariant::PdfLaterPage;
    const TrackColumns columns = columns_for(place, figure.width_in);
    for (std::size_t i = 0; i < log.tracks.size(); ++i) {
        PanelPlace track_at = at;
        track_at.position = static_cast<int>(i);
        plot::Axes panel = track_panel(log.tracks[i], track_at, columns, depth, window,
                                       log.depth_grid, column.well.unit(), variant);
        if (i == 0) {
            label_well_depths(panel, column.well);
            if (log.survey && !panel.ylabel.empty()) {
                panel.ylabel = depth_axis_title(*log.survey, column.well.unit());
            }
        }
        if (output == SectionOutput::HtmlSegment) {
            frame_segment(panel, page, section_window);
        }
        figure.axes.push_back(std::move(panel));
    }
    add_lithology_names(figure, log.tracks, at, columns);
    if (page.page == 0) {
        add_curve_headers(figure, log.tracks, columns, figure.height_in - page.plot_top_in);
    }
    TrackColumns band;
    band.page_width = figure.width_in;
    band.lefts = {place.band_left_in};
    band.widths = {place.band_right_in - place.band_left_in};
    const bool named_below =
        output == SectionOutput::HtmlSegment && page.bottom_depth < section_window.base;
    if (log.survey) {
        add_tvd_label_lines(figure, *log.survey, column.well, log.depth_grid, at, columns,
                            output == SectionOutput::HtmlSegment);
    }
    add_formation_tops(figure, hung_tops(column.well), at, band,
                       named_below ? TopNames::NotOnTheBottomEdge : TopNames::EveryTop);
}

// The zone shaded in each gap it crosses, its edges straight from the left well to the right one;
// a well between them lacks one of its tops, so its curves are left clear.
void add_zone(plot::Figure& figure, const ZonePolygon& zone, const SectionLayout& layout,
              const SectionPage& page) {
    const double from_in = layout.columns[zone.left].band_right_in;
    const double to_in = layout.columns[zone.right].band_left_in;
    const auto depth_at = [&](double x_in, double left_depth, double right_depth) {
        const double t = (x_in - from_in) / (to_in - from_in);
        return left_depth + t * (right_depth - left_depth);
    };
    // A zone with a pattern draws its line work over its colour, the tiles anchored at the
    // section's depth 0 as a log's are.
    std::shared_ptr<const plot::FillPattern> pattern;
    if (zone.pattern) {
        const PatternLibrary library = installed_pattern_library();
        const PatternDefinition* found = find_pattern(library, *zone.pattern);
        if (found == nullptr) {
            throw UserError("The zone asks for the pattern " + *zone.pattern +
                            ", which no pattern file defines.");
        }
        auto tile = plot_pattern(*found, zone.color);
        tile->background->alpha = ZONE_OPACITY;
        pattern = std::move(tile);
    }
    for (std::size_t gap = zone.left; gap < zone.right; ++gap) {
        const double left_in = layout.columns[gap].band_right_in;
        const double right_in = layout.columns[gap + 1].band_left_in;
        plot::Axes axes = gap_axes(figure, page, left_in, right_in);
        axes.areas.push_back({{{{0.0, depth_at(left_in, zone.left_top, zone.right_top)},
                                {1.0, depth_at(right_in, zone.left_top, zone.right_top)},
                                {1.0, depth_at(right_in, zone.left_base, zone.right_base)},
                                {0.0, depth_at(left_in, zone.left_base, zone.right_base)}}},
                              color_of(zone.color, ZONE_OPACITY)});
        axes.areas.back().pattern = pattern;
        figure.axes.push_back(std::move(axes));
    }
}

void add_correlations(plot::Figure& figure, const SectionModel& model, const SectionLayout& layout,
                      const SectionPage& page) {
    for (const ZonePolygon& zone : model.zone) {
        add_zone(figure, zone, layout, page);
    }
    for (const CorrelationLine& line : model.lines) {
        plot::Axes axes = gap_axes(figure, page, layout.columns[line.left].band_right_in,
                                   layout.columns[line.right].band_left_in);
        plot::LineSeries series;
        series.x = {0.0, 1.0};
        series.y = {line.left_depth, line.right_depth};
        series.color = color_of(line.color);
        series.width_pt = CORRELATION_WIDTH_PT;
        series.dash = line.dashed ? plot::Dash::Dashed : plot::Dash::Solid;
        axes.lines.push_back(std::move(series));
        figure.axes.push_back(std::move(axes));
    }
}

// A heading line in `room_pt`, the width of its column: in a smaller type down to the least, then
// its end replaced by an ellipsis, so that it never runs into the neighbouring column's heading.
FittedText fitted_heading_line(const std::string& line, plot::Font font, double room_pt) {
    while (plot::liberation_sans_width_pt(line, font) > room_pt &&
           font.size_pt - HEADING_SIZE_STEP_PT >= LEAST_HEADING_SIZE_PT - 1e-9) {
        font.size_pt -= HEADING_SIZE_STEP_PT;
    }
    return {plot::ellipsised(line, font, room_pt), font};
}

void add_first_page_texts(plot::Figure& figure, const SectionModel& model,
                          const SectionLayout& layout, const SectionTitle& title) {
    const std::vector<std::string> lines = title_block_lines(model, title);
    double top = SECTION_MARGIN_IN;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const plot::Font font =
            i == 0 ? plot::Font{TITLE_SIZE_PT, true} : plot::Font{TITLE_LINE_SIZE_PT, false};
        figure.texts.push_back(
            text_at(figure, SECTION_MARGIN_IN, top, lines[i], font, plot::HAlign::Left));
        top += i == 0 ? LINE_PITCH_IN * 1.3 : LINE_PITCH_IN;
    }
    const double heading_top = SECTION_MARGIN_IN + SECTION_TITLE_BLOCK_IN;
    for (std::size_t c = 0; c < model.columns.size(); ++c) {
        const SectionColumnPlace& place = layout.columns[c];
        const double centre = (place.left_in + place.band_right_in) / 2;
        const std::vector<std::string> heading = well_heading_lines(model, model.columns[c]);
        const double room_pt =
            ((place.band_right_in - place.left_in) * POINTS_PER_INCH - 2 * HEADING_CLEARANCE_PT) *
            HEADING_MEASURE_SLACK;
        for (std::size_t i = 0; i < heading.size(); ++i) {
            const FittedText line =
                fitted_heading_line(heading[i], plot::Font{HEADING_SIZE_PT, i == 0}, room_pt);
            figure.texts.push_back(text_at(figure, centre,
                                           heading_top + static_cast<double>(i) * LINE_PITCH_IN,
                                           line.text, line.font, plot::HAlign::Center));
        }
    }
}

std::string datum_text(const SectionDatum& datum) {
    switch (datum.kind) {
        case DatumKind::Top:
            return "Datum: top " + datum.top + " (flattened)";
        case DatumKind::Elevation:
            return "Datum: sea level (structural, depths below sea level)";
        case DatumKind::Depth:
            break;
    }
    return "Datum: depth (each well on its own depths)";
}

std::string stated(const LasDataSet& data, std::string_view mnemonic) {
    const LasHeaderItem* item = stated_header_item(data, mnemonic);
    return item == nullptr ? std::string{} : item->value;
}

// An axes over the whole of a `width_in` by `height_in` page, in inches from its top-left corner,
// drawing nothing of its own.
plot::Axes page_overlay(double width_in, double height_in) {
    plot::Axes axes;
    axes.zorder = TILE_OVERLAY_ZORDER;
    axes.xmin = 0.0;
    axes.xmax = width_in;
    axes.y_top = 0.0;
    axes.y_bottom = height_in;
    plot::clear_frame_and_ticks(axes);
    return axes;
}

// Moves the figures' contents by the offset from the band's sheet to the tile's page.
struct TileShift {
    double band_width_in;
    double band_height_in;
    double page_width_in;
    double page_height_in;
    double left_in;  // the sheet's x at the page's left edge
    double top_in;   // the sheet's y at the page's top edge
};

void add_tile_marks(plot::Figure& figure, const SectionTile& tile, const TileShift& shift,
                    const std::string& caption) {
    plot::Axes overlay = page_overlay(shift.page_width_in, shift.page_height_in);
    const double w = shift.page_width_in;
    const double h = shift.page_height_in;
    const double margin_x = TILE_MARGIN_IN / w;
    overlay.areas.push_back(
        {{{{0.0, 0.0}, {1.0, 0.0}, {1.0, TILE_MARGIN_IN}, {0.0, TILE_MARGIN_IN}},
          {{0.0, h - TILE_MARGIN_IN}, {1.0, h - TILE_MARGIN_IN}, {1.0, h}, {0.0, h}},
          {{0.0, 0.0}, {margin_x, 0.0}, {margin_x, h}, {0.0, h}},
          {{1.0 - margin_x, 0.0}, {1.0, 0.0}, {1.0, h}, {1.0 - margin_x, h}}},
         plot::Color::grey(1.0)});
    for (const SheetPoint& mark : tile.marks) {
        const double x = mark.x_in - shift.left_in;
        const double y = mark.y_in - shift.top_in;
        for (const auto& [xs, ys] :
             {std::pair{std::vector<double>{x - CROSS_ARM_IN, x + CROSS_ARM_IN},
                        std::vector<double>{y, y}},
              std::pair{std::vector<double>{x, x},
                        std::vector<double>{y - CROSS_ARM_IN, y + CROSS_ARM_IN}}}) {
            plot::LineSeries arm;
            arm.x = xs;
            arm.y = ys;
            arm.width_pt = CROSS_WIDTH_PT;
            arm.clip = false;
            overlay.lines.push_back(std::move(arm));
        }
    }
    figure.axes.push_back(std::move(overlay));
    figure.texts.push_back(text_at(figure, TILE_MARGIN_IN, TILE_LABEL_TOP_IN, tile.label,
                                   plot::Font{TILE_LABEL_SIZE_PT, true}, plot::HAlign::Left));
    figure.texts.push_back(text_at(figure, TILE_MARGIN_IN + TILE_CAPTION_LEFT_IN, TILE_LABEL_TOP_IN,
                                   caption, plot::Font{TILE_CAPTION_SIZE_PT, false},
                                   plot::HAlign::Left));
}

}  // namespace

std::vector<std::string> title_block_lines(const SectionModel& model, const SectionTitle& title) {
    std::string wells = "Wells:";
    for (std::size_t i = 0; i < model.columns.size(); ++i) {
        wells += (i == 0 ? " " : ", ") + model.columns[i].well.file_name;
    }
    return {model.name, datum_text(model.datum),
            "Vertical scale: " + std::string(model.scale.caption), "Date: " + title.date, wells};
}

std::vector<std::string> well_heading_lines(const SectionModel& model,
                                            const SectionColumn& column) {
    const SectionWell& well = column.well;
    const DepthUnit unit = well.unit();
    std::vector<std::string> lines;
    const std::string name = stated(well.data, "WELL");
    lines.push_back(name.empty() ? well.file_name : name);
    if (const std::string uwi = stated(well.data, "UWI"); !uwi.empty()) {
        lines.push_back("UWI " + uwi);
    } else if (const std::string api = stated(well.data, "API"); !api.empty()) {
        lines.push_back("API " + api);
    }
    // A well hung by its survey says that the depth it hangs at is its TVD.
    const std::string tvd = well.tvd ? " TVD" : "";
    switch (model.datum.kind) {
        case DatumKind::Top:
            if (const auto depth = hung_top_depth(well, model.datum.top)) {
                lines.push_back("Hung on " + model.datum.top + " at " + with_unit(*depth, unit) +
                                tvd);
            }
            break;
        case DatumKind::Elevation:
            lines.push_back("Hung on sea level at " +
                            with_unit(well_depth(column.hanging, 0.0), unit) + tvd);
            break;
        case DatumKind::Depth:
            lines.emplace_back(well.tvd ? "Hung on its TVD" : "Hung on its depths");
            break;
    }
    if (well.elevation) {
        lines.push_back(well.elevation->mnemonic + " " + with_unit(well.elevation->value, unit));
    }
    const LasHeaderItem* td = stated_header_item(well.data, "TD");
    const std::optional<double> td_value = td ? header_number(td->value) : std::nullopt;
    const std::optional<DepthUnit> td_unit = td ? length_unit(*td, unit) : std::nullopt;
    if (td_value && td_unit == unit) {
        lines.push_back("TD " + with_unit(*td_value, unit));
    } else {
        lines.push_back("Logged to " + with_unit(well.inspection.depth_max, unit));
    }
    return lines;
}

plot::Figure section_page_figure(const PreparedSection& section, const SectionLayout& layout,
                                 const SectionPage& page, const SectionTitle& title,
                                 SectionOutput output) {
    plot::Figure figure;
    figure.width_in = layout.width_in;
    figure.height_in = page.height_in;
    figure.dpi = PAGE_DPI;
    const SectionModel& model = section.model;
    for (std::size_t c = 0; c < model.columns.size(); ++c) {
        add_column(figure, section.logs[c], model.columns[c], layout.columns[c], page, model.window,
                   output);
    }
    add_correlations(figure, model, layout, page);
    if (page.page == 0) {
        add_first_page_texts(figure, model, layout, title);
    }
    return figure;
}

plot::Figure tile_figure(const plot::Figure& band, const SectionPrint& print,
                         const SectionSheetPage& page, const std::string& name) {
    const SectionTile& tile = *page.tile;
    const TileShift shift{band.width_in,
                          band.height_in,
                          page.paper_width_in,
                          page.paper_height_in,
                          tile.sheet_left_in - TILE_MARGIN_IN,
                          tile.sheet_top_in - TILE_MARGIN_IN};
    plot::Figure figure;
    figure.width_in = shift.page_width_in;
    figure.height_in = shift.page_height_in;
    figure.dpi = band.dpi;
    const double drawn_left = tile.sheet_left_in - TILE_AXES_REACH_IN;
    const double drawn_right = tile.sheet_left_in + tile.width_in + TILE_AXES_REACH_IN;
    for (const plot::Axes& axes : band.axes) {
        const double left_in = axes.left * shift.band_width_in;
        const double width_in = axes.width * shift.band_width_in;
        if (left_in > drawn_right || left_in + width_in < drawn_left) {
            continue;
        }
        const double height_in = axes.height * shift.band_height_in;
        const double top_in =
            shift.band_height_in - (axes.bottom + axes.height) * shift.band_height_in;
        plot::Axes moved = axes;
        moved.left = (left_in - shift.left_in) / figure.width_in;
        moved.width = width_in / figure.width_in;
        moved.height = height_in / figure.height_in;
        moved.bottom = (figure.height_in - (top_in - shift.top_in) - height_in) / figure.height_in;
        figure.axes.push_back(std::move(moved));
    }
    for (const plot::FigureText& text : band.texts) {
        const double x_in = text.x * shift.band_width_in;
        const double top_in = (1.0 - text.y) * shift.band_height_in;
        if (x_in < tile.sheet_left_in || x_in > tile.sheet_left_in + tile.width_in ||
            top_in < tile.sheet_top_in || top_in > tile.sheet_top_in + tile.height_in) {
            continue;  // its neighbour shows it
        }
        plot::FigureText moved = text;
        moved.x = (x_in - shift.left_in) / figure.width_in;
        moved.y = 1.0 - (top_in - shift.top_in) / figure.height_in;
        figure.texts.push_back(std::move(moved));
    }
    const std::string caption =
        name + ": tile " + tile.label + ", row " + std::to_string(tile.row + 1) + " of " +
        std::to_string(print.tile_rows) + ", column " + std::to_string(tile.column + 1) + " of " +
        std::to_string(print.tile_columns) +
        "; lay each cross on its twin of the neighbouring tile";
    add_tile_marks(figure, tile, shift, caption);
    return figure;
}

}  // namespace strata
