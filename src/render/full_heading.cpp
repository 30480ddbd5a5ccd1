#include "render/full_heading.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/markup_escape.h"
#include "plot/text_metrics.h"

namespace strata {

namespace {

using plot::POINTS_PER_INCH;

constexpr double LEAST_BOX_WIDTH_IN = 2.6;
constexpr double TITLE_ROW_IN = 0.2;
constexpr double BOX_ROW_IN = 0.3;
constexpr double LINE_ROW_IN = 0.17;
constexpr double SECTION_GAP_IN = 0.06;
constexpr double BELOW_HEADING_IN = 0.1;  // between the heading and the track headers
constexpr double TITLE_SIZE_PT = 7.5;
constexpr double LABEL_SIZE_PT = 5.5;
constexpr double VALUE_SIZE_PT = 8.0;
constexpr double LINE_SIZE_PT = 7.0;
constexpr double PAD_PT = 2.5;         // a text's inset from its box
constexpr double RULE_WIDTH_PT = 0.5;  // the boxes' lines
// Liberation Sans widths, with room for characters beyond ASCII (measured as digits).
constexpr double WIDTH_ALLOWANCE = 1.1;

struct Column {
    double left_in = 0.0;
    double width_in = 0.0;
    int boxes = 1;
};

Column heading_column(const Sheet& sheet) {
    Column column;
    column.left_in = sheet.margin_in;
    column.width_in = sheet.width_in - 2.0 * sheet.margin_in;
    column.boxes = std::max(1, static_cast<int>(std::floor(column.width_in / LEAST_BOX_WIDTH_IN)));
    return column;
}

// The rows of one block, their tops from the block's top.
std::vector<HeadingRow> block_rows(const HeadingBlock& block, const Column& column) {
    std::vector<HeadingRow> rows;
    rows.push_back({0, 0.0, TITLE_ROW_IN, block.title, {}});
    double top = TITLE_ROW_IN;
    if (block.every_line) {
        for (const HeadingEntry& entry : block.entries) {
            rows.push_back(
                {0, top, LINE_ROW_IN, {}, {{"", entry.value, column.left_in, column.width_in}}});
            top += LINE_ROW_IN;
        }
        return rows;
    }
    const double box_width = column.width_in / column.boxes;
    for (std::size_t first = 0; first < block.entries.size();
         first += static_cast<std::size_t>(column.boxes)) {
        HeadingRow row{0, top, BOX_ROW_IN, {}, {}};
        const std::size_t end =
            std::min(block.entries.size(), first + static_cast<std::size_t>(column.boxes));
        for (std::size_t i = first; i < end; ++i) {
            row.cells.push_back({block.entries[i].label, block.entries[i].value,
                                 column.left_in + static_cast<double>(i - first) * box_width,
                                 box_width});
        }
        rows.push_back(std::move(row));
        top += BOX_ROW_IN;
    }
    return rows;
}

plot::FigureText heading_text(const plot::Figure& figure, double x_in, double top_in,
                              std::string text, plot::Font font) {
    plot::FigureText item;
    item.x = x_in / figure.width_in;
    item.y = 1.0 - top_in / figure.height_in;
    item.text = std::move(text);
    item.font = font;
    item.valign = plot::VAlign::Top;
    return item;
}

std::string fitted(const std::string& text, const plot::Font& font, double room_in) {
    return plot::ellipsised(text, font, room_in * POINTS_PER_INCH / WIDTH_ALLOWANCE);
}

// The outline of a box as a closed path, NaN after it so that boxes stay apart in one line.
void add_box(std::vector<double>& x, std::vector<double>& y, double left, double top, double width,
             double height) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const auto& [px, py] :
         {std::pair{left, top}, std::pair{left + width, top}, std::pair{left + width, top + height},
          std::pair{left, top + height}, std::pair{left, top}, std::pair{nan, nan}}) {
        x.push_back(px);
        y.push_back(py);
    }
}

}  // namespace

bool heading_on_first_page(const FullHeading& heading) {
    return !heading.rows.empty() && heading.own_pages == 0;
}

FullHeading full_heading_layout(const Sheet& sheet, std::span<const HeadingBlock> blocks) {
    FullHeading heading;
    if (blocks.empty()) {
        return heading;
    }
    const Column column = heading_column(sheet);
    std::vector<std::vector<HeadingRow>> laid;
    double total = 0.0;
    for (const HeadingBlock& block : blocks) {
        laid.push_back(block_rows(block, column));
        total += laid.back().back().top_in + laid.back().back().height_in + SECTION_GAP_IN;
    }
    total -= SECTION_GAP_IN;
    if (total + BELOW_HEADING_IN <= first_page_log_inches(sheet) / 2.0) {
        double top = 0.0;
        for (const std::vector<HeadingRow>& rows : laid) {
            for (HeadingRow row : rows) {
                row.top_in += top;
                heading.rows.push_back(std::move(row));
            }
            top += rows.back().top_in + rows.back().height_in + SECTION_GAP_IN;
        }
        heading.band_in = total + BELOW_HEADING_IN;
        return heading;
    }
    // Whole pages: rows flow down each page's room, a section's title kept with its first row.
    const double room = sheet.height_in - sheet.header_bottom_in - sheet.bottom_in;
    int page = 0;
    double top = 0.0;
    for (const std::vector<HeadingRow>& rows : laid) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const double needed =
                rows[i].height_in + (i == 0 && rows.size() > 1 ? rows[1].height_in : 0.0);
            if (top > 0.0 && top + needed > room) {
                ++page;
                top = 0.0;
            }
            HeadingRow row = rows[i];
            row.page = page;
            row.top_in = top;
            top += row.height_in;
            heading.rows.push_back(std::move(row));
        }
        top += SECTION_GAP_IN;
    }
    heading.own_pages = page + 1;
    return heading;
}

void add_full_heading(plot::Figure& figure, const Sheet& sheet, const FullHeading& heading,
                      int page) {
    plot::Axes rules;
    rules.left = 0.0;
    rules.bottom = 0.0;
    rules.width = 1.0;
    rules.height = 1.0;
    rules.xmin = 0.0;
    rules.xmax = figure.width_in;
    rules.y_top = 0.0;  // inches from the page's top
    rules.y_bottom = figure.height_in;
    plot::clear_frame_and_ticks(rules);
    plot::LineSeries outline;
    outline.width_pt = RULE_WIDTH_PT;
    outline.clip = false;

    const double origin = sheet.header_bottom_in;
    const double pad_in = PAD_PT / POINTS_PER_INCH;
    const double left_in = sheet.margin_in;
    const double width_in = sheet.width_in - 2.0 * sheet.margin_in;
    for (const HeadingRow& row : heading.rows) {
        if (row.page != page) {
            continue;
        }
        const double top = origin + row.top_in;
        if (!row.title.empty()) {
            // A light band under a section's title, as a heading's section bars.
            const double left = left_in / figure.width_in;
            const double right = (left_in + width_in) / figure.width_in;
            plot::ShadedArea band;
            band.color = plot::Color::grey(0.88);
            band.polygons.push_back({{left, top},
                                     {right, top},
                                     {right, top + row.height_in},
                                     {left, top + row.height_in}});
            rules.areas.push_back(std::move(band));
            add_box(outline.x, outline.y, left_in, top, width_in, row.height_in);
            figure.texts.push_back(
                heading_text(figure, left_in + pad_in, top + pad_in,
                             fitted(row.title, {TITLE_SIZE_PT, true}, width_in - 2.0 * pad_in),
                             {TITLE_SIZE_PT, true}));
            continue;
        }
        for (const HeadingCell& cell : row.cells) {
            const double room = cell.width_in - 2.0 * pad_in;
            if (cell.label.empty()) {
                figure.texts.push_back(heading_text(figure, cell.left_in + pad_in, top + pad_in,
                                                    fitted(cell.value, {LINE_SIZE_PT, false}, room),
                                                    {LINE_SIZE_PT, false}));
                continue;
            }
            add_box(outline.x, outline.y, cell.left_in, top, cell.width_in, row.height_in);
            plot::FigureText label = heading_text(figure, cell.left_in + pad_in, top + pad_in,
                                                  fitted(cell.label, {LABEL_SIZE_PT, false}, room),
                                                  {LABEL_SIZE_PT, false});
            label.color = plot::Color::grey(0.3);
            figure.texts.push_back(std::move(label));
            figure.texts.push_back(heading_text(
                figure, cell.left_in + pad_in,
                top + pad_in + (LABEL_SIZE_PT * 1.3) / POINTS_PER_INCH,
                fitted(cell.value, {VALUE_SIZE_PT, false}, room), {VALUE_SIZE_PT, false}));
        }
    }
    // The remarks stand in one box together, as a heading's remarks panel.
    double remarks_top = -1.0;
    double remarks_bottom = -1.0;
    for (const HeadingRow& row : heading.rows) {
        if (row.page == page && !row.cells.empty() && row.cells.front().label.empty()) {
            remarks_top = remarks_top < 0.0 ? origin + row.top_in : remarks_top;
            remarks_bottom = origin + row.top_in + row.height_in;
        }
    }
    if (remarks_top >= 0.0) {
        add_box(outline.x, outline.y, left_in, remarks_top, width_in, remarks_bottom - remarks_top);
    }
    if (!outline.x.empty()) {
        outline.color = plot::Color::grey(0.0);
        rules.lines.push_back(std::move(outline));
        figure.axes.push_back(std::move(rules));
    }
}

std::string full_heading_html(std::span<const HeadingBlock> blocks) {
    if (blocks.empty()) {
        return {};
    }
    std::string html =
        "<table class=\"heading\" style=\"border-collapse:collapse;font-size:12px;"
        "margin-top:6px\">";
    for (const HeadingBlock& block : blocks) {
        html += R"(<tr><th colspan="2" style="text-align:left;background:#e0e0e0">)" +
                html_escape(block.title) + "</th></tr>";
        for (const HeadingEntry& entry : block.entries) {
            html += block.every_line
                        ? "<tr><td colspan=\"2\">" + html_escape(entry.value) + "</td></tr>"
                        : "<tr><td style=\"color:#555;padding-right:12px\">" +
                              html_escape(entry.label) + "</td><td>" + html_escape(entry.value) +
                              "</td></tr>";
        }
    }
    return html + "</table>";
}

}  // namespace strata
