// The continuous HTML log: one self-contained page with a header, the track titles, the scale
// strip and the column of depth segments, streamed segment by segment into a temporary file that
// replaces the target only when the page is complete.

#include <filesystem>
#include <string>
#include <vector>

#include "common/atomic_file.h"
#include "common/user_error.h"
#include "las/las_reader.h"
#include "render/data_window.h"
#include "render/html_document.h"
#include "render/html_segments.h"
#include "render/log_plot.h"
#include "render/plot_geometry.h"
#include "render/segment_ranges.h"
#include "render/track_columns.h"
#include "render/track_preparation.h"
#include "render/vertical_scale.h"

namespace strata {

namespace {

constexpr double MIN_SEGMENT_INCHES = 0.5;
constexpr double MAX_SEGMENT_INCHES = 20.0;

std::string track_header_cells(const std::vector<TrackInfo>& tracks) {
    std::string cells;
    for (const TrackInfo& track : tracks) {
        cells += _track_header_cell(track.curve, track.units, track.limits.first,
                                    track.limits.second, track.xscale);
    }
    return cells;
}

}  // namespace

std::filesystem::path plot_continuous_html(
    const std::filesystem::path& las_path, const PlotSettings& settings,
    const std::filesystem::path& out_file, const std::string& app_title,
    const ProgressCallback& progress, double segment_inches,
    const std::optional<std::filesystem::path>& cvn_logo_path) {
    // Checked before anything is read; NaN fails the comparison too.
    if (!(segment_inches >= MIN_SEGMENT_INCHES && segment_inches <= MAX_SEGMENT_INCHES)) {
        throw UserError("segment_inches must be between 0.5 and 20.");
    }

    const LasDataSet well = read_las(las_path);
    const std::vector<double>& depth = well.index();
    const ResolvedScale resolved =
        resolve_vertical_scale(settings, well.curves.front().unit, ScaleMessages::Html);
    const VerticalScale& scale = resolved.scale;
    const DepthInterval requested = requested_interval(settings);
    check_interval(depth, requested);
    const std::vector<TrackCurve> track_curves = look_up_track_curves(well, settings);
    const DepthInterval effective = trim_track_curves(depth, track_curves, requested);
    const std::vector<TrackInfo> tracks = prepare_tracks(depth, track_curves, effective);
    const TrackColumns columns = track_columns(static_cast<int>(tracks.size()));

    const std::vector<SegmentRange> segments =
        _segment_ranges(effective.start, effective.end, scale.inches_per_unit, segment_inches);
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
    header.file_name = las_path.filename().string();
    header.depth_start = effective.start;
    header.depth_end = effective.end;
    header.depth_unit = resolved.unit;
    header.scale_caption = scale.scale_caption;
    header.logo = _header_logo(cvn_logo_path);
    const std::string cells = track_header_cells(tracks);

    // Written as it is drawn: the file buffers a little and passes the rest through, so memory
    // stays flat whatever the number of segments. Any failure removes the temporary file.
    write_atomically(out_file, "the HTML page", [&](AtomicFile& file) {
        file.write(_document_head(header.file_name));
        file.write(_log_column_open(pad_left_px, pad_right_px, gap_px));
        file.write(_header_block(header));
        file.write(_track_row(cells));
        file.write(_scale_strip_svg(tracks, columns));
        file.write("\n");
        const bool depth_ascending = is_ascending_index(depth);
        for (const SegmentRange& segment : segments) {
            file.write(_segment_svg(depth, tracks, segment, scale, columns, depth_ascending));
            file.write("\n");
            if (progress) {
                progress(segment.number + 1, total);
            }
        }
        file.write(_document_tail());
    });
    return out_file;
}

}  // namespace strata
