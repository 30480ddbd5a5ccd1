#pragma once
// The paper geometry of a correlation section, in inches, computed once for the PDF and the HTML
// page: the sheet's width (its columns and gaps between margins), each column's depth track and
// track band, the bands above the plot area on the first page (title block, well headings, track
// titles), and the pages of at most LONGEST_PAGE_IN the section's length is cut into, joined
// exactly: each page starts at the depth the page before it ends.

#include <vector>

#include "config/sheet.h"
#include "render/section_logs.h"

namespace strata {

inline constexpr double SECTION_MARGIN_IN = 0.25;
inline constexpr double SECTION_DEPTH_TRACK_IN = 0.75;  // a column's depth labels and unit
inline constexpr double SECTION_TITLE_BLOCK_IN = 1.0;
inline constexpr double SECTION_HEADING_IN = 0.85;
inline constexpr double SECTION_TRACK_TITLES_IN = 0.6;  // at least; taller for curve header rows
inline constexpr double SECTION_LEAST_WIDTH_IN = 4.0;   // room for the title block

struct SectionTrackPlace {
    double left_in = 0.0;
    double width_in = 0.0;
};

struct SectionColumnPlace {
    double left_in = 0.0;        // the column's left edge: its depth track
    double band_left_in = 0.0;   // the first track's left edge
    double band_right_in = 0.0;  // the last track's right edge, the column's right edge
    double track_gap_in = 0.0;
    std::vector<SectionTrackPlace> tracks;
};

struct SectionPage {
    int page = 0;
    double top_depth = 0.0;     // on the section's axis, at the plot area's top edge
    double bottom_depth = 0.0;  // at its bottom edge
    double height_in = 0.0;     // the page's height
    double plot_top_in = 0.0;   // from the page's top edge to the plot area
    double plot_height_in = 0.0;
};

struct SectionLayout {
    double width_in = 0.0;
    double inches_per_unit = 0.0;  // the section's scale
    double first_plot_top_in = 0.0;
    std::vector<SectionColumnPlace> columns;
    std::vector<SectionPage> pages;
};

// The layout of `section`: columns left to right from the left margin, each its depth track then
// its tracks (their widths, track_gap_in between), the model's gaps between columns; its pages at
// most `longest_page_in` long (infinity: one page, the whole sheet).
SectionLayout section_layout(const PreparedSection& section,
                             double longest_page_in = LONGEST_PAGE_IN);

// Inches from the page's top edge to `depth` (on the section's axis) on `page`.
double page_inches_at(const SectionPage& page, double inches_per_unit, double depth);

}  // namespace strata
