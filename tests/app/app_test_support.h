#pragma once
// Shared fixtures of the front-end tests: temporary application folders, small LAS files, a
// scripted stand-in for the dialogs and the browser, and the user's picks.

#include <gtest/gtest.h>

#include <QWidget>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/log_plot_app.h"
#include "app/window_services.h"
#include "support/synthetic_well.h"
#include "support/temp_folder.h"

class QComboBox;
class QDialog;
class QPrinter;

namespace strata {
class PreviewWindow;
}

namespace strata::testing {

using test_support::TempFolder;

// The synthetic wells of tests/support, under the names these tests use.
using LasCurve = test_support::SyntheticCurve;
using test_support::curve_between;
using test_support::depth_stations;
inline void write_las(const std::filesystem::path& path, const std::string& depth_unit,
                      const std::vector<double>& depths, const std::vector<LasCurve>& curves) {
    test_support::write_synthetic_well(path, depth_unit, depths, curves);
}

void write_text(const std::filesystem::path& path, const std::string& text);
std::string read_text(const std::filesystem::path& path);

// What a dialog was asked to show.
struct DialogCall {
    std::string title;
    std::string message;
};
struct NotesCall {
    std::string title;
    Notes notes;
};
struct OpenFileCall {
    std::string title;
    std::filesystem::path initial_folder;
    std::vector<FileFilter> filters;
};

// What the progress bar shows: hidden, busy (no steps) or `value` steps of `maximum`.
struct BarState {
    bool shown = false;
    int value = 0;
    int maximum = 0;
    bool operator==(const BarState&) const = default;
};
// The open well as the window holds it: its LAS file, curves, depth limits and unit (nullopt,
// none, nullopt and feet while no well is open).
std::optional<std::filesystem::path> open_las_path(const LogPlotApp& app);
std::vector<std::string> open_curves(const LogPlotApp& app);
std::optional<std::pair<double, double>> open_depth_limits(const LogPlotApp& app);
DepthUnit open_depth_unit(const LogPlotApp& app);

BarState bar_state(const LogPlotApp& app);

// Answers the window's dialogs from a script and records everything it was asked.
struct ScriptedDesktop {
    std::deque<std::optional<std::filesystem::path>> file_answers;  // empty: cancel
    std::deque<std::vector<std::filesystem::path>> files_answers;   // several files; empty: cancel
    std::deque<std::optional<std::filesystem::path>> save_answers;  // empty: cancel
    std::deque<bool> yes_no_answers;
    std::function<bool(const std::string&)> browser = [](const std::string&) { return true; };
    // What the user does in each of the window's own dialogs, in turn (fill in fields, press OK or
    // Cancel); with none left, the dialog is cancelled.
    std::deque<std::function<void(QDialog&)>> dialog_steps;
    std::deque<std::optional<RgbColor>> color_answers;  // the colour pickers' picks; none: cancel
    // What the user does in each print dialog, in turn (set the printer's output file and page
    // range, then true to print); with none left, printing is cancelled.
    std::deque<std::function<bool(QPrinter&)>> print_steps;

    std::vector<OpenFileCall> open_file_calls;  // of the one-file and several-files dialogs
    std::vector<OpenFileCall> save_file_calls;  // the suggested file in initial_folder
    std::vector<DialogCall> questions;
    std::vector<DialogCall> errors;
    std::vector<DialogCall> warnings;
    std::vector<NotesCall> notes_lists;  // the notes dialogs shown
    std::vector<std::string> opened_uris;
    std::vector<std::string> progress_messages;  // the status line at each progress shown
    std::vector<BarState> progress_bars;         // the progress bar at each progress shown
    std::vector<std::string> dialog_titles;      // of the window's own dialogs, as run
    std::vector<std::string> color_titles;       // of the colour pickers, as shown
    std::vector<int> print_page_counts;          // the page count each print dialog offered

    const LogPlotApp* window = nullptr;  // set once the window exists

    WindowServices services();
};

// The real main window on its own top-level window, with a temporary application folder.
struct WindowUnderTest {
    explicit WindowUnderTest(std::filesystem::path app_folder);
    ScriptedDesktop desktop;
    std::unique_ptr<QWidget> root;
    std::unique_ptr<LogPlotApp> app;
    std::filesystem::path app_folder;

    std::string status() const;  // the whole status line, also where the label elides it
};

// A window with a two-curve well open, as the preview and print tests start from: wells/well.las
// in a temporary folder, 1000 to 3000 ft every half foot, GR as `gamma_ray` gives it at each
// depth (by default the depth less 1000) and ILD at 20 ohm.m throughout.
class OpenWellTest : public ::testing::Test {
  protected:
    using GammaRay = std::function<double(double depth)>;
    explicit OpenWellTest(GammaRay gamma_ray = [](double depth) { return depth - 1000.0; });
    void SetUp() override;

    TempFolder folder;
    WindowUnderTest window{folder.path()};
    LogPlotApp& app = *window.app;
    std::filesystem::path las = folder.path() / "wells" / "well.las";

  private:
    GammaRay gamma_ray_;
};

// Runs the event loop until `done` holds or ten seconds have passed.
void wait_until(const std::function<bool()>& done);

// Opens the preview of the window's well and waits until it has read the well.
PreviewWindow& open_preview(LogPlotApp& app);
// Waits, as the user would, for the preview to follow the form: three of its form polls.
void let_preview_follow();

// Runs the event loop until the window's job, if any, has ended and its results are shown. A
// job still running after a minute fails the test.
void wait_until_idle(const LogPlotApp& app);

// The user opens the list and picks the entry `text` with the keyboard, as at the desk: the
// selection event fires also when the entry is the one already shown.
void user_picks(QComboBox& list, const QString& text);

// The track row's three values as shown: curve, scale, preset.
std::vector<std::string> row_values(const LogPlotApp& app, int row);

// True when every widget of the track row is in the grid.
bool row_shown(const LogPlotApp& app, int row);
// True when no widget of the track row is in the grid.
bool row_hidden(const LogPlotApp& app, int row);

}  // namespace strata::testing
