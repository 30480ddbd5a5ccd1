#include "render/well_header.h"

#include <algorithm>
#include <cmath>

#include "common/markup_escape.h"
#include "common/utf8.h"
#include "plot/text_metrics.h"

namespace strata {

namespace {

using plot::POINTS_PER_INCH;
// The header texts of the first page (pdf_page) stand where the sheet puts them: the title and
// file name centred, the scale caption in 8 pt at the left, its top with the title's.
constexpr double CAPTION_SIZE_PT = 8.0;
constexpr double TITLE_SIZE_PT = 9.0;
constexpr double NAME_SIZE_PT = 15.0;

constexpr double LINE_SIZE_PT = 7.0;
constexpr double MIN_LINE_SIZE_PT = 5.0;
constexpr double LINE_PITCH = 1.2;        // line spacing, in sizes of the type
constexpr double CLEARANCE_PT = 12.0;     // between a column and the centred title
constexpr double BELOW_CAPTION_PT = 3.0;  // between the caption and the left column
// Liberation Sans widths, with room for characters beyond ASCII (measured as digits).
constexpr double WIDTH_ALLOWANCE = 1.1;

double width_pt(std::string_view text, const plot::Font& font) {
    return plot::liberation_sans_width_pt(std::string(text), font) * WIDTH_ALLOWANCE;
}

// The text cut, at a character boundary, to fit `room` with "…" after it.
std::string cut_to_fit(const std::string& text, const plot::Font& font, double room) {
    std::vector<std::size_t> ends;  // byte offsets after each character
    for (std::size_t at = 0; at < text.size();) {
        if (!decode_utf8(text, at)) {
            ++at;  // not expected (the reader gives UTF-8); one byte at a time then
        }
        ends.push_back(at);
    }
    for (std::size_t n = ends.size(); n > 0; --n) {
        std::string cut = text.substr(0, ends[n - 1]) + "\u2026";
        if (width_pt(cut, font) <= room) {
            return cut;
        }
    }
    return "\u2026";
}

struct Column {
    double x_in = 0.0;  // left edge (left column) or right edge (right column)
    plot::HAlign align = plot::HAlign::Left;
    double top_pt = 0.0;
    double room_pt = 0.0;               // width available
    double max_size_pt = LINE_SIZE_PT;  // the type size at which the lines fit the height
    std::vector<std::string> lines;
};

void add_column(plot::Figure& figure, const Column& column) {
    if (column.lines.empty()) {
        return;
    }
    // One type size for the column, the largest at which its lines fit the height (7 pt at
    // most); a line too wide for the column is cut with "…", so that one long value never
    // shrinks the whole block.
    const plot::Font font{std::max(MIN_LINE_SIZE_PT, std::floor(column.max_size_pt * 10.0) / 10.0),
                          false};
    const double height_pt = figure.height_in * POINTS_PER_INCH;
    for (std::size_t i = 0; i < column.lines.size(); ++i) {
        const std::string& line = column.lines[i];
        plot::FigureText text;
        text.x = column.x_in / figure.width_in;
        text.y =
            1.0 - (column.top_pt + static_cast<double>(i) * LINE_PITCH * font.size_pt) / height_pt;
        text.text = width_pt(line, font) <= column.room_pt
                        ? line
                        : cut_to_fit(line, font, std::max(0.0, column.room_pt));
        text.font = font;
        text.halign = column.align;
        text.valign = plot::VAlign::Top;
        figure.texts.push_back(std::move(text));
    }
}

// How many lines of `size` fit from `top_pt` down to the header's bottom at `bottom_pt`.
std::size_t capacity(double top_pt, double size, double bottom_pt) {
    const double ascent_and_descent = plot::liberation_sans_metrics({size, false}).ascent_pt +
                                      plot::liberation_sans_metrics({size, false}).descent_pt;
    if (top_pt + ascent_and_descent > bottom_pt) {
        return 0;
    }
    return 1 + static_cast<std::size_t>((bottom_pt - top_pt - ascent_and_descent) /
                                        (LINE_PITCH * size));
}

}  // namespace

std::string well_identity_line(const WellIdentityItem& item) {
    return item.label + ": " + item.value;
}

void add_well_header(plot::Figure& figure, const Sheet& sheet,
                     std::span<const WellIdentityItem> items, std::string_view app_title,
                     std::string_view las_name) {
    if (items.empty()) {
        return;
    }
    const double centre_pt = figure.width_in * POINTS_PER_INCH / 2.0;
    const double title_half_pt = std::max(width_pt(app_title, {TITLE_SIZE_PT, false}),
                                          width_pt(las_name, {NAME_SIZE_PT, true})) /
                                 2.0;
    const plot::FontMetrics caption = plot::liberation_sans_metrics({CAPTION_SIZE_PT, false});

    const double header_top_in = sheet.title_top_in;
    const double caption_left_in = sheet.caption_left_in;
    const double bottom_pt = sheet.header_bottom_in * POINTS_PER_INCH;

    Column left;
    left.x_in = caption_left_in;
    left.align = plot::HAlign::Left;
    left.top_pt =
        header_top_in * POINTS_PER_INCH + caption.ascent_pt + caption.descent_pt + BELOW_CAPTION_PT;
    left.room_pt = centre_pt - title_half_pt - CLEARANCE_PT - caption_left_in * POINTS_PER_INCH;

    Column right;
    right.x_in = column_right_in(sheet);
    right.align = plot::HAlign::Right;
    right.top_pt = header_top_in * POINTS_PER_INCH;
    right.room_pt = right.x_in * POINTS_PER_INCH - centre_pt - title_half_pt - CLEARANCE_PT;

    // The first half (the larger) on the left, the rest on the right, as far as each holds; what
    // neither holds at the smallest type is left out rather than drawn over the track titles.
    const std::size_t left_holds = capacity(left.top_pt, MIN_LINE_SIZE_PT, bottom_pt);
    const std::size_t right_holds = capacity(right.top_pt, MIN_LINE_SIZE_PT, bottom_pt);
    std::size_t to_left = std::min(left_holds, (items.size() + 1) / 2);
    if (items.size() - to_left > right_holds) {
        to_left = std::min(left_holds, items.size() - right_holds);
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        Column& column = i < to_left ? left : right;
        if (&column == &right && right.lines.size() >= right_holds) {
            break;
        }
        column.lines.push_back(well_identity_line(items[i]));
    }
    // Below the caption the left column may start at the page's margin: more room beside a long
    // file name, used only when its lines would not fit beside the caption at full size.
    double widest_pt = 0.0;
    for (const std::string& line : left.lines) {
        widest_pt = std::max(widest_pt, width_pt(line, {LINE_SIZE_PT, false}));
    }
    if (widest_pt > left.room_pt) {
        left.room_pt += (caption_left_in - sheet.margin_in) * POINTS_PER_INCH;
        left.x_in = sheet.margin_in;
    }
    // A column's line spacing follows its type: the largest size at which its lines fit the
    // height (at 5 pt they do, as counted above).
    for (Column* column : {&left, &right}) {
        while (column->max_size_pt > MIN_LINE_SIZE_PT &&
               capacity(column->top_pt, column->max_size_pt, bottom_pt) < column->lines.size()) {
            column->max_size_pt -= 0.5;
        }
    }
    add_column(figure, left);
    add_column(figure, right);
}

std::string well_identity_html(std::span<const WellIdentityItem> items) {
    if (items.empty()) {
        return {};
    }
    std::string text = "<div class=\"meta\">";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            text += " \u00b7 ";
        }
        text += html_escape(well_identity_line(items[i]));
    }
    return text + "</div>";
}

}  // namespace strata
