/*
 * Wraps each widget in a frame that carries its padding, and adds or removes that frame as a unit.
 * The returned cell remembers its place; whether the grid still holds the frame is the only state
 * that taking out and putting back consult.
 */
#include "app/form_grid.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QWidget>

namespace strata {

namespace {

Qt::Alignment cell_alignment(CellSide side) {
    switch (side) {
        case CellSide::left:
            return Qt::AlignLeft | Qt::AlignVCenter;
        case CellSide::right:
            return Qt::AlignRight | Qt::AlignVCenter;
        case CellSide::centre:
            break;
    }
    return Qt::AlignCenter;
}

void add_frame(QGridLayout& grid, const GridCell& cell) {
    grid.addWidget(cell.frame, cell.place.row, cell.place.column, 1, cell.place.column_span,
                   cell_alignment(cell.place.side));
}

}  // namespace

GridCell place_in_grid(QGridLayout& grid, QWidget* widget, const GridPlace& place) {
    // Parented to the grid's widget, so the frame keeps an owner while it is out of the layout.
    auto* frame = new QWidget(grid.parentWidget());
    auto* inner = new QHBoxLayout(frame);
    inner->setContentsMargins(place.padding.left, place.padding.top, place.padding.right,
                              place.padding.bottom);
    inner->setSpacing(0);
    inner->addWidget(widget);
    GridCell cell{frame, widget, place};
    add_frame(grid, cell);
    return cell;
}

bool is_in_grid(const QGridLayout& grid, const GridCell& cell) {
    return grid.indexOf(cell.frame) >= 0;
}

void take_out_of_grid(QGridLayout& grid, const GridCell& cell) {
    if (!is_in_grid(grid, cell)) {
        return;
    }
    // removeWidget only ends the layout's hold; without hide() the frame would still be drawn at
    // its old position.
    grid.removeWidget(cell.frame);
    cell.frame->hide();
}

void put_back_into_grid(QGridLayout& grid, const GridCell& cell) {
    if (is_in_grid(grid, cell)) {
        return;
    }
    add_frame(grid, cell);
    cell.frame->show();
}

}  // namespace strata
