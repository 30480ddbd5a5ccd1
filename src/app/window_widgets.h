#pragma once
// The window's widgets that its commands read and fill, and the well it has open. The form's code
// (log_plot_app.cpp and the build_* functions beside it) fills WindowWidgets once; Qt's parent
// chain owns the widgets, so the struct only points at them.

#include <QtGlobal>
#include <array>
#include <filesystem>

#include "app/form_grid.h"
#include "config/las_inspection.h"
#include "config/plot_request.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace strata {

// One track row's values: curve name, horizontal scale and range preset, held by its three lists.
struct TrackLists {
    QComboBox* curve = nullptr;
    QComboBox* horizontal_scale = nullptr;
    QComboBox* preset = nullptr;
};

// The grid cells of one track row in column order: its label, its three lists and the button of
// its track dialog.
struct TrackCells {
    GridCell label;
    GridCell curve;
    GridCell horizontal_scale;
    GridCell preset;
    GridCell options;
};

struct WindowWidgets {
    QLabel* file_var = nullptr;
    QLabel* las_depth_range = nullptr;
    QLineEdit* depth_start = nullptr;
    QLineEdit* depth_end = nullptr;
    QComboBox* vertical_scale = nullptr;
    QLabel* vertical_scale_label = nullptr;
    QLabel* message = nullptr;
    QCheckBox* open_browser = nullptr;
    QComboBox* track_count = nullptr;
    std::array<TrackLists, MAX_TRACKS> track_lists{};
    std::array<TrackCells, MAX_TRACKS> track_cells{};
    QPushButton* plot_button = nullptr;
    QPushButton* quit_button = nullptr;
    // Beside Quit, shown only while a job runs: busy while a well is read, then the pages and
    // segments of a Plot.
    QProgressBar* progress_bar = nullptr;
    GridCell progress_cell;
    // Beside the progress bar while a Plot runs: stops it, leaving the earlier files as they were.
    QPushButton* cancel_button = nullptr;
    GridCell cancel_cell;
    // Beside Quit, enabled once a Plot has written them: its PDF, HTML page and their folder.
    QToolButton* open_pdf_button = nullptr;
    QToolButton* open_html_button = nullptr;
    QToolButton* show_folder_button = nullptr;
    QToolButton* print_button = nullptr;  // Print...: the log as the form says, at actual size
    QPushButton* tops_button = nullptr;
    QCheckBox* well_header = nullptr;
    // The paper of the PDF log: Letter, A4, Legal, Tabloid, A3, and a roll when the form has one.
    QComboBox* paper_list = nullptr;
    QCheckBox* scale_ruler = nullptr;
    // "No template", then the templates found in the application folder's "templates".
    QComboBox* template_list = nullptr;
    // Beside the status line, shown only with notes: "3 notes" (notes_dialog's button).
    QPushButton* notes_button = nullptr;
    // The body frame's grid and the logo label (null without a logo row).
    QGridLayout* body_grid = nullptr;
    QLabel* logo_label = nullptr;
    QCheckBox* full_heading = nullptr;  // the full heading of the well and the run
    QPushButton* survey_button = nullptr;  // Survey...: the open well's deviation survey
    QPushButton* presentation_button = nullptr;  // Presentation...: page headers, tail, layout
};

// The well the window has open: its LAS file (absolute, links followed) and what the file offers
// a plot, its own formation tops included.
struct OpenWell {
    std::filesystem::path las_path;
    LasInspection inspection;
};

}  // namespace strata
