// The continuous HTML log: one self-contained page with a header, the track titles, the scale
// strip and the column of depth segments, streamed segment by segment into a temporary file that
// replaces the target only when the page is complete.

#include <filesystem>
#include <string>
#include <vector>

#include "common/atomic_file.h"
#include "common/user_error.h"
#include "render/data_window.h"
#include "render/depth_gaps.h"
#include "render/html_document.h"
#include "render/html_segments.h"
#include "render/log_plot.h"
#include "render/plot_geometry.h"
#include "render/segment_ranges.h"
#include "render/track_cell.h"
#include "render/track_columns.h"
#include "render/track_preparation.h"
#include "render/vertical_scale.h"
#include "render/well_header.h"

namespace strata {

namespace {

constexpr double MIN_SEGMENT_INCHES = 0.5;
constexpr double MAX_SEGMENT_INCHES = 20.0;

std::string track_header_cells(const std::vector<TrackInfo>& tracks) {
    std::string cells;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const TrackInfo& track = tracks[i];
        if (shows_curve_rows(track)) {
            cells += curve_rows_cell(track, static_cast<int>(i));
            continue;
        }
        cells +=
            track_header_cell(track.curve, track.units, track.limits.first, track.limits.second,
                              horizontal_scale_text(track.horizontal_scale));
    }
    return cells;
}

}  // namespace

std::filesystem::path plot_continuous_html(
    const LasDataSet& well, const PlotRequest& request, const std::filesystem::path& out_file,
    const std::string& app_title, const ProgressCallback& progress, double segment_inches,
    const std::optional<std::filesystem::path>& header_logo_path) {
    // Checked before anything is read; NaN fails the comparison too.
    if (!(segment_inches >= MIN_SEGMENT_INCHES && segment_inches <= MAX_SEGMENT_INCHES)) {
        throw UserError("segment_inches must be between 0.5 and 20.");
    }

    const std::vector<double>& depth = well.index();
    const VerticalScale vertical_scale = resolve_vertical_scale(
        request, well.curves.empty() ? std::string_view{} : well.curves.front().unit,
        VerticalScaleWording::Html);
    const DepthInterval requested = requested_interval(request);
    check_interval(depth, requested);
    const std::vector<TrackCurve> track_curves = look_up_track_curves(well, request);
    const DepthInterval effective = trim_track_curves(depth, track_curves, requested);
    const std::vector<TrackInfo> tracks = prepare_tracks(depth, track_curves, effective);
    const TrackColumns columns = track_columns(static_cast<int>(tracks.size()));

    const std::vector<SegmentRange> segments = segment_ranges(
        effective.start, effective.end, vertical_scale.inches_per_unit, segment_inches);
    const int total = static_cast<int>(segments.size());
    if (progress) {
        progress(0, total);
    }

    create_parent_folder(out_file);
    const double pad_left_px = PLOT_LEFT * CSS_PIXELS_PER_INCH;
    const double pad_right_px = PLOT_RIGHT * CSS_PIXELS_PER_INCH;
    const double gap_px = columns.gap * CSS_PIXELS_PER_INCH;

    HtmlHeader header;
    header.app_title = app_title;
    header.file_name = request.source_las;
    header.depth_start = effective.start;
    header.depth_end = effective.end;
    header.depth_unit = depth_unit_text(vertical_scale.unit);
    header.vertical_scale_caption = vertical_scale.caption;
    header.logo = header_logo_html(header_logo_path);
    if (request.well_header) {
        header.well_identity = well_identity_html(well_identity(well));
    }
    const std::string cells = track_header_cells(tracks);

    // Written as it is drawn: the file buffers a little and passes the rest through, so memory
    // stays flat whatever the number of segments. Any failure removes the temporary file.
    write_atomically(out_file, "the HTML page", [&](AtomicFile& file) {
        file.write(document_head(header.file_name));
        file.write(log_column_open(pad_left_px, pad_right_px, gap_px));
        file.write(header_block(header));
        file.write(track_header_row(cells));
        file.write(horizontal_scale_strip_svg(tracks, columns));
        file.write("\n");
        const bool depth_ascending = is_ascending_index(depth);
        const double gaps = gap_step(depth);
        for (const SegmentRange& segment : segments) {
            file.write(segment_svg(depth, tracks, segment, vertical_scale, columns, depth_ascending,
                                   request.tops, gaps));
            file.write("\n");
            if (progress) {
                progress(segment.number + 1, total);
            }
        }
        file.write(document_tail());
    });
    return out_file;
}

}  // namespace strata
