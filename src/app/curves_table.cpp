#include "app/curves_table.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/form_widgets.h"
#include "app/log_plot_app.h"
#include "common/user_error.h"
#include "las/las_reader.h"
#include "workflow/form_texts.h"

namespace strata {

namespace {

enum Column { MNEMONIC, UNIT, DESCRIPTION, LEAST, GREATEST, MISSING, COLUMNS };
constexpr int SORT_ROLE = Qt::UserRole + 1;

// A cell that sorts by the number it holds, not by its text; an empty cell sorts first.
class NumberCell : public QTableWidgetItem {
  public:
    NumberCell(const QString& text, double value) : QTableWidgetItem(text) {
        setData(SORT_ROLE, value);
        setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    bool operator<(const QTableWidgetItem& other) const override {
        return data(SORT_ROLE).toDouble() < other.data(SORT_ROLE).toDouble();
    }
};

QTableWidgetItem* number_cell(const std::optional<double>& value) {
    if (!value) {
        return new NumberCell(QString(), -HUGE_VAL);
    }
    return new NumberCell(QString::number(*value, 'g', 6), *value);
}

QTableWidgetItem* text_cell(const std::string& text) {
    return new QTableWidgetItem(QString::fromStdString(text));
}

}  // namespace

CurvesTable::CurvesTable(const std::vector<CurveStatistics>& curves, const QString& interval,
                         QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Curves"));
    auto* layout = new QVBoxLayout(this);
    caption = new QLabel(QStringLiteral("Over %1; double-click a curve to put it in the track row "
                                        "last worked on.")
                             .arg(interval));
    layout->addWidget(caption);
    table = new QTableWidget(static_cast<int>(curves.size()), COLUMNS, this);
    table->setHorizontalHeaderLabels(
        {"Mnemonic", "Unit", "Description", "Least", "Greatest", "Missing"});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    for (int row = 0; row < static_cast<int>(curves.size()); ++row) {
        const CurveStatistics& curve = curves[static_cast<std::size_t>(row)];
        table->setItem(row, MNEMONIC, text_cell(curve.curve.mnemonic));
        table->setItem(row, UNIT, text_cell(curve.curve.unit));
        table->setItem(row, DESCRIPTION, text_cell(curve.curve.description));
        table->setItem(row, LEAST, number_cell(curve.least));
        table->setItem(row, GREATEST, number_cell(curve.greatest));
        table->setItem(row, MISSING,
                       new NumberCell(QString::number(100.0 * curve.missing_share, 'f', 1) + " %",
                                      curve.missing_share));
    }
    table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);  // file order at first
    table->setSortingEnabled(true);
    table->resizeColumnsToContents();
    table->setMinimumWidth(640);
    layout->addWidget(table);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    QObject::connect(table, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        if (curve_chosen && table->item(row, MNEMONIC) != nullptr) {
            curve_chosen(table->item(row, MNEMONIC)->text().toStdString());
        }
    });
}

int LogPlotApp::focused_track_row() const {
    const QWidget* focused = root->focusWidget();
    for (int row = 0; row < static_cast<int>(MAX_TRACKS); ++row) {
        const TrackCells& cells = widgets_.track_cells[static_cast<std::size_t>(row)];
        for (const GridCell* cell :
             {&cells.label, &cells.curve, &cells.horizontal_scale, &cells.preset, &cells.options}) {
            if (focused != nullptr && cell->frame->isAncestorOf(focused)) {
                return row;
            }
        }
    }
    return 0;
}

void LogPlotApp::show_curves_table() {
    if (busy()) {
        return;
    }
    if (!well_) {
        services_.show_warning("Missing LAS", "Select a LAS or CSV file first.");
        return;
    }
    double top = well_->inspection.depth_min;
    double bottom = well_->inspection.depth_max;
    LasDataSet data;
    try {
        top = parse_depth_text("Depth Start", widgets_.depth_start->text().toStdString());
        bottom = parse_depth_text("Depth End", widgets_.depth_end->text().toStdString());
        data = read_las(well_->las_path);
    } catch (const UserError& error) {
        services_.show_error("Curves", error.what());
        return;
    }
    const std::string unit(depth_unit_text(well_->inspection.depth_unit));
    CurvesTable dialog(curve_statistics(data, well_->inspection, top, bottom),
                       QString::fromStdString(
                           depth_range_text(std::min(top, bottom), std::max(top, bottom), unit)),
                       root);
    const int row = focused_track_row();
    dialog.curve_chosen = [this, row](const std::string& mnemonic) {
        set_list_value(*widgets_.track_lists[static_cast<std::size_t>(row)].curve,
                       QString::fromStdString(mnemonic));
        set_message("Track " + std::to_string(row + 1) + ": " + mnemonic + " (not yet saved).");
        on_row_curve_picked(row);  // tells of options kept for the row's curves
    };
    services_.run_dialog(dialog);
}

}  // namespace strata
