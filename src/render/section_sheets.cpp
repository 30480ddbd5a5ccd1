#include "render/section_sheets.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/number_format.h"
#include "common/user_error.h"
#include "config/request_validation.h"

namespace strata {

namespace {

constexpr double WHOLE_SHEET = std::numeric_limits<double>::infinity();
// A sheet this little past a whole number of tile steps takes no further tile.
constexpr double TILE_REMAINDER_TOLERANCE = 1e-9;

// Inches as a sentence gives them, rounded up to the hundredth so that the size said suffices.
std::string inches_text(double inches) {
    return format_general(std::ceil(inches * 100.0 - 1e-9) / 100.0, 12);
}

Paper config_paper(SectionSheet sheet, TilePaper tiles) {
    switch (sheet) {
        case SectionSheet::Tabloid:
            return {PaperSize::Tabloid, 0.0};
        case SectionSheet::A3:
            return {PaperSize::A3, 0.0};
        case SectionSheet::Tiles:
            return {tiles == TilePaper::A4 ? PaperSize::A4 : PaperSize::Letter, 0.0};
        case SectionSheet::Roll:
            break;
    }
    return {PaperSize::Roll, 0.0};
}

void check_page_count(std::size_t pages, const std::string& what, int bound) {
    if (pages > static_cast<std::size_t>(bound)) {
        throw UserError("The section needs " + std::to_string(pages) + " " + what +
                        " at this scale, more than the bound of " + std::to_string(bound) +
                        "; raise the bound to print it.");
    }
}

SectionPrint roll_print(const PreparedSection& section, const SectionPaper& paper) {
    SectionPrint print;
    print.layout = section_layout(section);
    if (paper.roll_width_inches) {
        const double roll = *paper.roll_width_inches;
        check_paper({PaperSize::Roll, roll});
        if (print.layout.width_in > roll) {
            const std::string needed = inches_text(print.layout.width_in);
            throw UserError("The section is " + needed + " in wide and does not fit on a " +
                            format_general(roll, 12) + " in roll; it needs a roll at least " +
                            needed + " in wide.");
        }
        print.layout.width_in = roll;
    }
    check_page_count(print.layout.pages.size(), "pages of the roll", paper.page_bound);
    for (const SectionPage& page : print.layout.pages) {
        print.pages.push_back({page, print.layout.width_in, page.height_in, std::nullopt});
    }
    return print;
}

SectionPrint landscape_print(const PreparedSection& section, const SectionPaper& paper) {
    const Paper size = config_paper(paper.sheet, paper.tiles);
    const Sheet portrait = paper_sheet(size);
    const double width = portrait.height_in;
    const double height = portrait.width_in;
    SectionPrint print;
    print.layout = section_layout(section, WHOLE_SHEET);
    SectionPage page = print.layout.pages.front();
    if (print.layout.width_in > width || page.height_in > height) {
        throw UserError("The section is " + inches_text(print.layout.width_in) + " x " +
                        inches_text(page.height_in) + " in and does not fit on " +
                        paper_name(size) + " in landscape (" + format_general(width, 4) + " x " +
                        format_general(height, 4) + " in); print it on tiles or a roll.");
    }
    print.layout.width_in = width;
    page.height_in = height;
    print.pages.push_back({page, width, height, std::nullopt});
    return print;
}

// Tiles needed to cover `sheet_in` with drawings `drawing_in` long overlapping by the overlap.
int tile_count(double sheet_in, double drawing_in) {
    const double steps = (sheet_in - TILE_OVERLAP_IN) / (drawing_in - TILE_OVERLAP_IN);
    return std::max(1, static_cast<int>(std::ceil(steps - TILE_REMAINDER_TOLERANCE)));
}

// The band of the sheet from `top_in` to `bottom_in` (from the sheet's top edge) as a page whose
// top edge is the sheet's: the plot area's part inside the band, the first page's bands where the
// band reaches above the plot area.
SectionPage sheet_band(const SectionLayout& layout, double top_in, double bottom_in, int row) {
    const SectionPage& sheet = layout.pages.front();
    const double plot_bottom_in = sheet.plot_top_in + sheet.plot_height_in;
    const double from_in = std::clamp(top_in, sheet.plot_top_in, plot_bottom_in);
    const double to_in = std::clamp(bottom_in, sheet.plot_top_in, plot_bottom_in);
    SectionPage band;
    band.page = top_in < sheet.plot_top_in ? 0 : row;
    band.plot_top_in = from_in;
    band.plot_height_in = to_in - from_in;
    band.top_depth = sheet.top_depth + (from_in - sheet.plot_top_in) / layout.inches_per_unit;
    band.bottom_depth = to_in >= plot_bottom_in ? sheet.bottom_depth
                                                : sheet.top_depth + (to_in - sheet.plot_top_in) /
                                                                        layout.inches_per_unit;
    band.height_in = bottom_in;
    return band;
}

// Registration crosses at the middle of every overlap, and as far inside the sheet's outer
// edges: each seam's strip carries one at each end, each corner square one, seen on every tile
// that shares it.
std::vector<double> mark_places(int tiles, double step_in) {
    std::vector<double> places;
    for (int k = 0; k <= tiles; ++k) {
        places.push_back(k * step_in + TILE_OVERLAP_IN / 2);
    }
    return places;
}

SectionPrint tiled_print(const PreparedSection& section, const SectionPaper& paper) {
    const Paper size = config_paper(paper.sheet, paper.tiles);
    const Sheet tile_paper = paper_sheet(size);
    SectionPrint print;
    print.layout = section_layout(section, WHOLE_SHEET);
    const double sheet_width = print.layout.width_in;
    const double sheet_height = print.layout.pages.front().height_in;
    const double drawing_width = tile_paper.width_in - 2 * TILE_MARGIN_IN;
    const double drawing_height = tile_paper.height_in - 2 * TILE_MARGIN_IN;
    print.tile_columns = tile_count(sheet_width, drawing_width);
    print.tile_rows = tile_count(sheet_height, drawing_height);
    const auto tiles = static_cast<std::size_t>(print.tile_rows) * print.tile_columns;
    check_page_count(tiles,
                     paper_name(size) + " tiles (" + std::to_string(print.tile_rows) + " rows of " +
                         std::to_string(print.tile_columns) + ")",
                     paper.page_bound);
    const double step_x = drawing_width - TILE_OVERLAP_IN;
    const double step_y = drawing_height - TILE_OVERLAP_IN;
    const std::vector<double> mark_xs = mark_places(print.tile_columns, step_x);
    const std::vector<double> mark_ys = mark_places(print.tile_rows, step_y);
    for (int row = 0; row < print.tile_rows; ++row) {
        const double top = row * step_y;
        const SectionPage band = sheet_band(print.layout, top, top + drawing_height, row);
        for (int column = 0; column < print.tile_columns; ++column) {
            SectionTile tile;
            tile.row = row;
            tile.column = column;
            tile.label = tile_label(row, column);
            tile.sheet_left_in = column * step_x;
            tile.sheet_top_in = top;
            tile.width_in = drawing_width;
            tile.height_in = drawing_height;
            for (const double y : mark_ys) {
                for (const double x : mark_xs) {
                    if (x >= tile.sheet_left_in && x <= tile.sheet_left_in + drawing_width &&
                        y >= top && y <= top + drawing_height) {
                        tile.marks.push_back({x, y});
                    }
                }
            }
            print.pages.push_back({band, tile_paper.width_in, tile_paper.height_in, tile});
        }
    }
    return print;
}

}  // namespace

SectionPrint section_print(const PreparedSection& section, const SectionPaper& paper) {
    switch (paper.sheet) {
        case SectionSheet::Tabloid:
        case SectionSheet::A3:
            return landscape_print(section, paper);
        case SectionSheet::Tiles:
            return tiled_print(section, paper);
        case SectionSheet::Roll:
            break;
    }
    return roll_print(section, paper);
}

std::string tile_label(int row, int column) {
    std::string letters;
    for (int n = row + 1; n > 0; n = (n - 1) / 26) {
        letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    }
    return letters + std::to_string(column + 1);
}

}  // namespace strata
