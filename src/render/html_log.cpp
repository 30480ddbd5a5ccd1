// The continuous HTML log: one self-contained page with a header, the track titles, the scale
// strip and the column of depth segments, streamed segment by segment into a temporary file that
// replaces the target only when the page is complete.

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/atomic_file.h"
#include "common/user_error.h"
#include "config/template_files.h"
#include "config/track_layout.h"
#include "render/full_heading.h"
#include "render/html_document.h"
#include "render/html_segments.h"
#include "render/lithology_column.h"
#include "render/log_plot.h"
#include "render/log_tail.h"
#include "render/pattern_legend.h"
#include "render/segment_ranges.h"
#include "render/track_cell.h"
#include "render/track_columns.h"
#include "render/tvd_log.h"
#include "render/well_header.h"

namespace strata {

namespace {

// Checked before anything is read or written; NaN fails too.
void check_segment_height(double segment_inches) {
    if (!is_segment_height(segment_inches)) {
        throw UserError("segment_inches must be between 0.5 and 20.");
    }
}

// The pattern legend's block under the header, or nothing for a log without patterns.
std::string legend_svg(const std::vector<PreparedTrack>& tracks, const TrackColumns& columns,
                       const Sheet& sheet) {
    const std::vector<LegendEntry> entries = fill_legend_entries(tracks);
    if (entries.empty()) {
        return {};
    }
    const plot::Figure figure = pattern_legend_figure(
        entries, columns.page_width, sheet.column_left_in, sheet.column_width_in, HTML_FIGURE_DPI);
    return svg_element_text(figure, "legend", figure.height_in, "legend-") + "\n";
}

std::string header_cell_of(const PreparedTrack& track, int position) {
    if (is_lithology_track(track)) {
        return lithology_header_cell(track);
    }
    if (shows_curve_rows(track)) {
        return curve_rows_cell(track, position);
    }
    return track_header_cell(track.request.curve, track.units, track.limits.left,
                             track.limits.right, horizontal_scale_text(track.horizontal_scale));
}

// Tracks that share the column share the row of cells alike; tracks of given widths have their
// cells as wide as their columns.
std::string track_header_cells(const std::vector<PreparedTrack>& tracks,
                               const std::vector<std::optional<double>>& widths,
                               const TrackColumns& columns) {
    const bool sized = columns.depth_column ||
                       std::any_of(widths.begin(), widths.end(),
                                   [](const std::optional<double>& width) { return width; });
    std::string cells;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const std::string cell = header_cell_of(tracks[i], static_cast<int>(i));
        cells += sized ? fixed_width_cell(cell, columns.widths.at(i) * CSS_PIXELS_PER_INCH) : cell;
        if (i == 0 && columns.depth_column) {
            cells += depth_column_cell((columns.depth_column->width - 2.0 * columns.gap) *
                                       CSS_PIXELS_PER_INCH);
        }
    }
    return cells;
}

}  // namespace

std::filesystem::path write_html_log(const LasDataSet& well, const PlotRequest& request,
                                     const std::filesystem::path& out_file,
                                     const std::string& app_title, const ProgressCallback& progress,
                                     double segment_inches,
                                     const std::optional<std::filesystem::path>& header_logo_path) {
    check_segment_height(segment_inches);
    return write_html_log(well, prepare_log(well, request, VerticalScaleWording::Html), request,
                          out_file, app_title, progress, segment_inches, header_logo_path);
}

std::filesystem::path write_html_log(const LasDataSet& well, const PreparedLog& log,
                                     const PlotRequest& request,
                                     const std::filesystem::path& out_file,
                                     const std::string& app_title, const ProgressCallback& progress,
                                     double segment_inches,
                                     const std::optional<std::filesystem::path>& header_logo_path) {
    check_segment_height(segment_inches);
    const std::span<const double> depth = drawn_depths(well, log);
    const VerticalScale& vertical_scale = log.vertical_scale;
    const DepthInterval& effective = log.effective;
    const DepthInterval drawn = drawn_interval(log);
    const std::vector<PreparedTrack>& tracks = log.tracks;
    const TrackColumns& columns = log.columns;
    const Sheet& sheet = log.sheet;

    const std::vector<SegmentRange> segments =
        segment_ranges(drawn.start, drawn.end, vertical_scale.inches_per_unit, segment_inches);
    const int total = static_cast<int>(segments.size());
    if (progress) {
        progress(0, total);
    }

    create_parent_folder(out_file);
    const double pad_left_px = sheet.column_left_in * CSS_PIXELS_PER_INCH;
    const double pad_right_px = (sheet.width_in - column_right_in(sheet)) * CSS_PIXELS_PER_INCH;
    const double gap_px = columns.gap * CSS_PIXELS_PER_INCH;

    HtmlHeader header;
    header.app_title = app_title;
    header.file_name = request.source_las;
    header.depth_start = effective.start;
    header.depth_end = effective.end;
    header.depth_unit = depth_unit_text(vertical_scale.unit);
    header.vertical_scale_caption = vertical_scale.caption;
    header.logo = header_logo_html(header_logo_path);
    const std::vector<HeadingBlock> heading =
        request.heading == HeadingStyle::Full
            ? stated_heading(well, load_template_heading_fields(template_folders()))
            : std::vector<HeadingBlock>{};
    // The heading's table holds the identity already: the short line would repeat it.
    if (request.well_header && heading.empty()) {
        header.well_identity = well_identity_html(well_identity(well));
    }
    header.well_identity += full_heading_html(heading);
    const std::string cells = track_header_cells(tracks, requested_widths(request.tracks), columns);
    const std::optional<LogTail> tail =
        request.tail ? std::optional<LogTail>(
                           log_tail(well, log, load_template_heading_fields(template_folders())))
                     : std::nullopt;

    // Written as it is drawn: the file buffers a little and passes the rest through, so memory
    // stays flat whatever the number of segments. Any failure removes the temporary file.
    write_atomically(out_file, "the HTML page", [&](AtomicFile& file) {
        file.write(document_head(header.file_name));
        file.write(log_column_open(pad_left_px, pad_right_px, gap_px,
                                   sheet.width_in * CSS_PIXELS_PER_INCH));
        file.write(header_block(header));
        file.write(legend_svg(tracks, columns, sheet));
        file.write(track_header_row(cells));
        file.write(horizontal_scale_strip_svg(tracks, columns));
        file.write("\n");
        for (const SegmentRange& segment : segments) {
            file.write(segment_svg(depth, tracks, segment, vertical_scale, columns,
                                   drawn_ascending(log), drawn_tops(request, log), log.gap_step,
                                   log.survey ? &*log.survey : nullptr, well.index()));
            file.write("\n");
            if (progress) {
                progress(segment.number + 1, total);
            }
        }
        if (request.tail) {
            file.write(log_tail_html(*tail, cells, tracks, columns));
        }
        file.write(document_tail());
    });
    return out_file;
}

}  // namespace strata
