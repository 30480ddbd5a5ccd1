#pragma once
// The lithology dialog of one track row: where the column's intervals come from (a table file
// beside the LAS file, codes on a curve of the well, or rising cutoffs on a curve), each lithology
// chosen among the accepted keys. OK checks the source as the Plot does (the table read, the codes
// and cutoffs checked), shows the first fault as a sentence in the dialog and then stays open;
// Cancel changes nothing.

#include <QDialog>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/plot_request.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace strata {

// The source list's entries.
inline const QString TABLE_SOURCE_TEXT = QStringLiteral("table file");
inline const QString CODES_SOURCE_TEXT = QStringLiteral("codes on a curve");
inline const QString CUTOFFS_SOURCE_TEXT = QStringLiteral("cutoffs on a curve");

// Adds LITHOLOGY_CHOICE_TEXT after the curves of a track row's curve list.
void offer_lithology_choice(QComboBox& curve_list);

// The code and cutoff lines the dialog offers at least (more when the column has more).
inline constexpr std::size_t LITHOLOGY_LINES = 6;

// A code or a cutoff: its value (a cutoff's blank value takes every greater value) and its
// lithology, "(none)" or a rock's name ("Shaly sandstone").
struct LithologyLineFields {
    QLineEdit* value = nullptr;
    QComboBox* lithology = nullptr;
};

// Answers Choose…: the table file's name as the record keeps it; nullopt when cancelled.
using ChooseLithologyTable = std::function<std::optional<std::string>()>;

class LithologyDialog : public QDialog {
  public:
    // `column` is the row's lithology column, or none: a new column starts as cutoffs on
    // `row_curve`. `well_curves` are the open well's curves, `las_path` its LAS file (tables are
    // read beside it).
    LithologyDialog(std::size_t track_number, const std::optional<TrackRequest>& column,
                    const std::string& row_curve, const QStringList& well_curves,
                    std::filesystem::path las_path, ChooseLithologyTable choose_table,
                    QWidget* parent = nullptr);

    // The column as the fields show it, checked as the Plot checks it (and its table read, not
    // kept). Throws UserError with the first fault, naming the track.
    TrackRequest shown_column() const;
    // What OK accepted (the column given to the constructor until then).
    const TrackRequest& accepted_column() const { return accepted_; }

    // OK: keeps shown_column() and closes, or shows the fault in `problem` and stays open.
    void accept() override;

    QComboBox* source = nullptr;      // TABLE_SOURCE_TEXT, CODES_SOURCE_TEXT or CUTOFFS_SOURCE_TEXT
    QLineEdit* table_file = nullptr;  // relative to the LAS file's folder, as the record names it
    QPushButton* choose_table_button = nullptr;
    QComboBox* curve = nullptr;  // of the codes or cutoffs
    std::vector<LithologyLineFields> codes;
    std::vector<LithologyLineFields> cutoffs;
    QLabel* problem = nullptr;  // the fault that kept the dialog open
    QPushButton* ok_button = nullptr;
    QPushButton* cancel_button = nullptr;

  private:
    QGroupBox* build_table_box();
    void show_source_parts();

    std::size_t number_;
    QStringList well_curves_;
    std::filesystem::path las_path_;
    ChooseLithologyTable choose_table_;
    TrackRequest given_;
    TrackRequest accepted_;
    QWidget* curve_row_ = nullptr;
    QGroupBox* table_box_ = nullptr;
    QGroupBox* codes_box_ = nullptr;
    QGroupBox* cutoffs_box_ = nullptr;
};

}  // namespace strata
