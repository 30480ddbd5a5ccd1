#pragma once
// One page of the PDF log as a figure description: the plot area hanging from the page's top
// margin at the exact vertical scale, one panel per track, the first page's header, titles (or
// a row per curve, track_header.h) and horizontal scale labels, and the watermark centred on the
// plot area.

#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "config/depth_units.h"
#include "config/plot_request.h"
#include "config/sheet.h"
#include "plot/figure.h"
#include "plot/ticks.h"
#include "render/full_heading.h"
#include "render/log_survey.h"
#include "render/log_tail.h"
#include "render/page_ranges.h"
#include "render/track_columns.h"
#include "render/track_preparation.h"
#include "render/vertical_scale.h"
#include "render/well_header.h"

namespace strata {

// What every page of one log shares. `depth` and `tracks` must outlive the pages drawn from it.
struct PdfLogContent {
    std::span<const double> depth;  // where each station is drawn: its MD, or its TVD
    bool depth_ascending = false;   // is_ascending_index(depth), examined once per log
    std::span<const PreparedTrack> tracks;
    VerticalScale vertical_scale;  // of the well's depth unit
    std::string app_title;
    std::string las_name;  // the LAS file's name with its extension
    // The watermark prepared once for the whole log (watermark_pixels), or nothing.
    std::shared_ptr<const plot::RgbaImage> watermark;
    // Formation tops, drawn on every page whose interval holds them; must outlive the pages.
    std::span<const FormationTop> tops{};
    // The first page's well header (the well's identity), or nothing when empty.
    std::vector<WellIdentityItem> well_identity{};
    // With the well header: the name on every later page's footer (page_footer.h) and the
    // number of pages it counts; an empty name draws no footer.
    std::string footer_name{};
    int page_count = 0;
    // The least step between stations at which curves are broken (gap_step of depth_gaps.h),
    // worked out once per log.
    double gap_step = std::numeric_limits<double>::infinity();
    // The sheet every page is drawn on, and the tracks' columns on it (the tracks sharing the
    // sheet's column alike when absent).
    Sheet sheet = paper_sheet(Paper{});
    std::optional<TrackColumns> columns{};
    // A ruler in the first page's bottom margin to check a print's size (scale_ruler.h).
    bool scale_ruler = false;
    // The compact header atop every later page (page_header.h); the pages' ranges leave it room.
    bool page_headers = false;
    // The log's tail (log_tail.h), drawn on the page whose range says it has room for it.
    std::optional<LogTail> tail{};
    // The full heading: on the first log page below its header, or on pages of its own before
    // it (own_pages), which the later pages' footers count.
    FullHeading full_heading{};
    // The log's survey: the lines under the depth labels (depth_labels.h); must outlive the pages.
    const LogSurvey* survey = nullptr;
    // The well's measured depths, on which a curve's gaps are judged (empty: `depth`).
    std::span<const double> measured_depth{};
};

// The plot area of a page `page_height_in` high, in inches above the page's bottom edge. The
// height is exact at the scale; a short page keeps its area hanging from the top margin.
struct PlotArea {
    double top = 0.0;
    double bottom = 0.0;
    double height = 0.0;
};
PlotArea plot_area(const PageRange& page, double inches_per_unit, double page_height_in);

// The height of `page` on `sheet`: the sheet's, or on a sheet cut to the log (a roll) what the
// page's bands and plot area need, in whole points so that the reader's page is the figure.
double page_height_in(const Sheet& sheet, const PageRange& page, double inches_per_unit);

inline constexpr double PAGE_DPI = 100.0;

// What every page of one log lays out alike, worked out once: the track columns and the
// horizontal ticks of every track.
struct PdfLogLayout {
    TrackColumns columns;
    std::vector<plot::AxisTicks> horizontal;  // one per track
};
PdfLogLayout pdf_log_layout(const PdfLogContent& content);

// Whether the pages are drawn in TVD (their page ranges are then TVD spans).
bool drawn_in_tvd(const PdfLogContent& content);

// The figure of `page`: the content's sheet at 100 dpi. `layout` is pdf_log_layout(content).
plot::Figure pdf_page_figure(const PdfLogContent& content, const PdfLogLayout& layout,
                             const PageRange& page);
// Page `page` (0-based) of the content's full heading when it stands on pages of its own: the
// header (title, file name, scale caption), then the heading's rows of that page.
plot::Figure heading_page_figure(const PdfLogContent& content, int page);
// The same, working the layout out for this page alone.
plot::Figure pdf_page_figure(const PdfLogContent& content, const PageRange& page);

}  // namespace strata
