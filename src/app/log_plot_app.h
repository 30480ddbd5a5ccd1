#pragma once
// The main window of strataReel: the form on the top-level window, the open well, and the
// commands behind its buttons (open a LAS or CSV file, reset the depths, plot). Every command
// reports on the status line and shows its failures in a dialog; none throws to the event loop.

#include <QImage>
#include <QString>
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/form_grid.h"
#include "app/plot_form.h"
#include "app/window_services.h"
#include "config/depth_units.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace strata {

// One track row's values: curve name, HorizontalScale and RangePreset, held by its three lists.
struct TrackVars {
    QComboBox* curve = nullptr;
    QComboBox* scale = nullptr;
    QComboBox* kind = nullptr;
};

// One track row's widgets in column order, each in its padded grid cell.
struct TrackWidgets {
    GridCell label;
    GridCell curve_box;
    GridCell scale_box;
    GridCell range_box;
};

// A row's scale and preset after a user's selection in one of its lists.
struct ScaleAndRange {
    QString scale;
    QString kind;
};

// A path as the commands hold it: absolute, symbolic links followed. Throws UserError
// "Could not resolve the path {path}: {reason}." (a loop of links, a name too long, ...).
std::filesystem::path resolved_path(const std::filesystem::path& path);

class LogPlotApp {
  public:
    // Builds the form on `root`. Dialogs and the browser go through `services` (members left empty
    // are Qt's). `app_folder` replaces the application folder for the logo files and the working
    // folders; empty means the folder of the running program, found anew on every use.
    explicit LogPlotApp(QWidget* root, WindowServices services = {},
                        std::filesystem::path app_folder = {});
    LogPlotApp(const LogPlotApp&) = delete;
    LogPlotApp& operator=(const LogPlotApp&) = delete;

    // Shows the first `track_count` rows and takes the others out of the grid, values kept.
    void update_track_visibility();
    // Coupling of a row's two lists after the user picks a scale or a preset.
    static ScaleAndRange on_scale_changed(const QString& scale, const QString& kind);
    static ScaleAndRange on_range_changed(const QString& scale, const QString& kind);

    void choose_las();
    void load_las(const std::filesystem::path& path,
                  const std::optional<std::string>& display_name = std::nullopt);
    void reset_depths();
    void choose_csv();
    void make_plot();

    // The open well and the form, in the order of construction.
    QWidget* root = nullptr;
    std::optional<std::filesystem::path> las_path;
    std::vector<std::string> curves;
    std::optional<std::pair<double, double>> depth_limits;
    DepthUnit depth_unit = "ft";
    QLabel* file_var = nullptr;
    QLabel* las_depth_range = nullptr;
    QLineEdit* depth_start = nullptr;
    QLineEdit* depth_end = nullptr;
    QComboBox* vertical_scale = nullptr;  // the same list as scale_box
    QLabel* scale_label = nullptr;
    QLabel* message = nullptr;
    QCheckBox* open_browser = nullptr;
    QComboBox* track_count = nullptr;
    std::array<TrackVars, TRACK_ROWS> track_vars{};
    std::array<TrackWidgets, TRACK_ROWS> track_widgets{};
    QComboBox* scale_box = nullptr;
    std::array<QComboBox*, TRACK_ROWS> curve_boxes{};
    QPushButton* plot_button = nullptr;
    std::optional<QImage> logo;

    // The body frame's grid and the logo label (null without a logo row).
    QGridLayout* body_grid = nullptr;
    QLabel* logo_label = nullptr;

  private:
    void build_form();
    void build_track_row(int row);
    void build_logo();
    void set_message(const std::string& text);
    void show_progress(const std::string& text);
    void on_row_scale_selected(int row);
    void on_row_range_selected(int row);

    std::filesystem::path application_folder() const;
    std::filesystem::path input_folder() const;
    std::filesystem::path output_folder() const;

    WindowServices services_;
    std::filesystem::path app_folder_override_;
};

}  // namespace strata
