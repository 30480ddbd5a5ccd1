#pragma once
// The paper a correlation section is printed on, planned once: pages of a roll (sized to the
// section, or of the width asked for) up to LONGEST_PAGE_IN long and joined exactly; one Tabloid
// or A3 page in landscape; or tiles of Letter or A4 portrait whose drawings overlap their
// neighbours' by TILE_OVERLAP_IN, with registration crosses and a label, to tape together.

#include <optional>
#include <string>
#include <vector>

#include "render/section_layout.h"

namespace strata {

inline constexpr double TILE_MARGIN_IN = 0.5;   // the paper's edge to a tile's drawing
inline constexpr double TILE_OVERLAP_IN = 0.5;  // the sheet two neighbouring tiles both show

struct SheetPoint {
    double x_in = 0.0;  // from the sheet's left edge
    double y_in = 0.0;  // from the sheet's top edge
};

// One tile: the part of the section's sheet from (sheet_left_in, sheet_top_in), width_in by
// height_in, drawn TILE_MARGIN_IN from the paper's left and top edges.
struct SectionTile {
    int row = 0;        // from the top, from 0
    int column = 0;     // from the left, from 0
    std::string label;  // the row's letters and the column's number from 1: "B3"
    double sheet_left_in = 0.0;
    double sheet_top_in = 0.0;
    double width_in = 0.0;
    double height_in = 0.0;
    std::vector<SheetPoint> marks;  // registration crosses within the tile, on the sheet
};

struct SectionSheetPage {
    // What the page draws. With a tile: the band of the sheet the tile's row shows, measured
    // from the sheet's top edge (its height reaches the band's foot).
    SectionPage band;
    double paper_width_in = 0.0;
    double paper_height_in = 0.0;
    std::optional<SectionTile> tile;
};

struct SectionPrint {
    // The section's geometry; its width_in is the width each band is drawn on: the paper's for a
    // roll or a landscape page, the whole sheet's for tiles.
    SectionLayout layout;
    std::vector<SectionSheetPage> pages;
    int tile_rows = 0;  // with tiles
    int tile_columns = 0;
};

// The print of `section` on `paper`. Throws UserError:
// "A roll is {least} to {widest} in wide; {W} in asked." (check_paper's sentence),
// "The section is {w} in wide and does not fit on a {W} in roll; it needs a roll at least {w} in
// wide.",
// "The section is {w} x {h} in and does not fit on {Tabloid|A3} in landscape ({W} x {H} in);
// print it on tiles or a roll.",
// "The section needs {n} pages of the roll at this scale, more than the bound of {b}; raise the
// bound to print it.", "The section needs {n} {Letter|A4} tiles ({r} rows of {c}) at this
// scale, more than the bound of {b}; raise the bound to print it."
SectionPrint section_print(const PreparedSection& section, const SectionPaper& paper);

// The label of the tile at `row` and `column` (from 0): "A1", "B3", "AA12" past row Z.
std::string tile_label(int row, int column);

}  // namespace strata
