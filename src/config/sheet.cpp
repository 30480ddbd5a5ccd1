#include "config/sheet.h"

#include "common/number_format.h"

namespace strata {

namespace {

constexpr double MM_PER_INCH = 25.4;

// Every sheet keeps the Letter page's bands: the same room for depth labels left of the column,
// the same margins and header, so that a log reads alike on any paper and only the column and the
// page's length change. The header's places are those the Letter page has always used, kept in
// the inches they came to (0.264, 0.638 and 0.8925 in).
constexpr double MARGIN_IN = 0.25;
constexpr double COLUMN_LEFT_IN = 0.9;
constexpr double COLUMN_RIGHT_MARGIN_IN = 0.25;
constexpr double FIRST_TOP_IN = 1.5;
constexpr double HEADER_BOTTOM_IN = 0.9;
constexpr double TITLE_TOP_IN = (1.0 - 0.976) * 11.0;
constexpr double NAME_TOP_IN = (1.0 - 0.942) * 11.0;
constexpr double CAPTION_LEFT_IN = 0.105 * 8.5;
// Where the log column starts when no depth labels stand left of it: the margin and the room a
// track frame's left ticks need.
constexpr double COLUMN_LEFT_WITHOUT_LABELS_IN = MARGIN_IN + 0.1;

struct PageSize {
    double width_in;
    double height_in;
};

PageSize page_size(const Paper& paper) {
    switch (paper.size) {
        case PaperSize::A4:
            return {210.0 / MM_PER_INCH, 297.0 / MM_PER_INCH};
        case PaperSize::Legal:
            return {8.5, 14.0};
        case PaperSize::Tabloid:
            return {11.0, 17.0};
        case PaperSize::A3:
            return {297.0 / MM_PER_INCH, 420.0 / MM_PER_INCH};
        case PaperSize::Roll:
            return {paper.roll_width_in, LONGEST_PAGE_IN};
        case PaperSize::Letter:
            break;
    }
    return {8.5, 11.0};
}

}  // namespace

Sheet paper_sheet(const Paper& paper) {
    const PageSize size = page_size(paper);
    Sheet sheet;
    sheet.width_in = size.width_in;
    sheet.height_in = size.height_in;
    sheet.margin_in = MARGIN_IN;
    sheet.column_left_in = COLUMN_LEFT_IN;
    sheet.column_width_in = size.width_in - COLUMN_LEFT_IN - COLUMN_RIGHT_MARGIN_IN;
    sheet.first_top_in = FIRST_TOP_IN;
    sheet.later_top_in = MARGIN_IN;
    sheet.bottom_in = MARGIN_IN;
    sheet.header_bottom_in = HEADER_BOTTOM_IN;
    sheet.title_top_in = TITLE_TOP_IN;
    sheet.name_top_in = NAME_TOP_IN;
    sheet.caption_left_in = CAPTION_LEFT_IN;
    sheet.last_page_cut_to_log = paper.size == PaperSize::Roll;
    return sheet;
}

Sheet log_sheet(const Paper& paper, DepthTrack depth_track) {
    Sheet sheet = paper_sheet(paper);
    if (depth_track == DepthTrack::AfterFirst) {
        sheet.column_width_in += sheet.column_left_in - COLUMN_LEFT_WITHOUT_LABELS_IN;
        sheet.column_left_in = COLUMN_LEFT_WITHOUT_LABELS_IN;
    }
    return sheet;
}

double first_page_log_inches(const Sheet& sheet) {
    return sheet.height_in - sheet.first_top_in - sheet.bottom_in;
}

double later_page_log_inches(const Sheet& sheet) {
    return sheet.height_in - sheet.later_top_in - sheet.bottom_in;
}

double column_right_in(const Sheet& sheet) {
    return sheet.column_left_in + sheet.column_width_in;
}

std::string paper_name(const Paper& paper) {
    switch (paper.size) {
        case PaperSize::Letter:
            return "Letter";
        case PaperSize::A4:
            return "A4";
        case PaperSize::Legal:
            return "Legal";
        case PaperSize::Tabloid:
            return "Tabloid";
        case PaperSize::A3:
            return "A3";
        case PaperSize::Roll:
            break;
    }
    return format_general(paper.roll_width_in, 12) + " in roll";
}

}  // namespace strata
