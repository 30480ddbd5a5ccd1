#pragma once
// Grid placement with per-widget padding and side alignment, as the form's layout table gives it:
// each widget sits in a cell frame whose margins are its padding, and the frame keeps to one side
// of its grid cell. A placed widget can be taken out of the grid and put back at the same place.

#include <Qt>

class QGridLayout;
class QWidget;

namespace strata {

// Pixels outside the widget and inside its grid cell.
struct Padding {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

constexpr Padding no_padding() {
    return {};
}
constexpr Padding pad_x(int x) {
    return {x, 0, x, 0};
}
constexpr Padding pad_y(int above, int below) {
    return {0, above, 0, below};
}
constexpr Padding pad_y(int y) {
    return pad_y(y, y);
}
constexpr Padding pad_xy(int x, int above, int below) {
    return {x, above, x, below};
}

// The side of the cell the widget keeps to; vertically it is always centred.
enum class CellSide { left, right, centre };

struct GridPlace {
    int row = 0;
    int column = 0;
    int column_span = 1;
    Padding padding;
    CellSide side = CellSide::centre;
};

// A widget in its padded cell frame, with the place it belongs to in the grid.
struct GridCell {
    QWidget* frame = nullptr;
    QWidget* widget = nullptr;
    GridPlace place;
};

// Wraps `widget` in a frame owned by the grid's widget and puts the frame at `place`.
GridCell place_in_grid(QGridLayout& grid, QWidget* widget, const GridPlace& place);

// Removes the frame from the grid (it then takes no room) and hides it; the widget keeps its value.
void take_out_of_grid(QGridLayout& grid, const GridCell& cell);

// Puts the frame back at its remembered place and shows it. Nothing happens when it is there.
void put_back_into_grid(QGridLayout& grid, const GridCell& cell);

// True while the frame is part of the grid.
bool is_in_grid(const QGridLayout& grid, const GridCell& cell);

}  // namespace strata
