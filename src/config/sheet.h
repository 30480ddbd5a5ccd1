#pragma once
// One sheet of paper a log is printed on, portrait, in inches: the page, its margins, the band of
// the log column, the first page's header band and later pages' top band, and from them the inches
// of log a page holds. Every page, segment, strip and header takes its geometry from its sheet.

#include <string>

#include "config/plot_request.h"

namespace strata {

// The widths a roll may have, and the longest page a PDF reader accepts (14 400 pt).
inline constexpr double LEAST_ROLL_WIDTH_IN = 8.5;
inline constexpr double WIDEST_ROLL_WIDTH_IN = 44.0;
inline constexpr double LONGEST_PAGE_IN = 200.0;

struct Sheet {
    double width_in = 0.0;
    double height_in = 0.0;  // a roll: the longest page, LONGEST_PAGE_IN
    double margin_in =
        0.0;  // the paper's edge to anything drawn; the footer sits in the bottom one
    double column_left_in = 0.0;   // the log column's left edge; depth labels lie left of it
    double column_width_in = 0.0;  // from column_left_in to the right margin
    double first_top_in = 0.0;     // the first page's header band, above its plot area
    double later_top_in = 0.0;     // later pages' top band
    double bottom_in = 0.0;        // below every page's plot area
    // The first page's header: its texts end above header_bottom_in; the title and the file name
    // are centred with their tops at title_top_in and name_top_in, the scale caption starts at
    // caption_left_in with its top at title_top_in.
    double header_bottom_in = 0.0;
    double title_top_in = 0.0;
    double name_top_in = 0.0;
    double caption_left_in = 0.0;
    // A roll is cut where the log ends: its last page need be no longer than its plot area and
    // bands. A cut sheet keeps its size.
    bool last_page_cut_to_log = false;

    bool operator==(const Sheet&) const = default;
};

// The sheet of `paper`; a roll's width must lie in LEAST_ROLL_WIDTH_IN..WIDEST_ROLL_WIDTH_IN
// (check_paper in request_validation.h). Letter gives the log's classic page exactly.
Sheet paper_sheet(const Paper& paper);

// The sheet of a log on `paper` whose depth labels stand as `depth_track` says: with the depth
// column after the first track, the room left of the log column that held the labels goes to
// the column, all but a small clearance inside the sheet's margin.
Sheet log_sheet(const Paper& paper, DepthTrack depth_track);

// Inches of log the plot area of a full first page and of every later page holds:
// 9.25 and 10.5 on Letter.
double first_page_log_inches(const Sheet& sheet);
double later_page_log_inches(const Sheet& sheet);

// The right edge of the log column, in inches from the page's left edge.
double column_right_in(const Sheet& sheet);

// The paper as a user's sentence names it: "Letter", "A4", "Legal", "Tabloid", "A3",
// "36 in roll".
std::string paper_name(const Paper& paper);

}  // namespace strata
