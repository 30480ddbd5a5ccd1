#pragma once
// The main window of strataReel: the form on the top-level window, the open well, and the
// commands behind its buttons (open a LAS or CSV file, reset the depths, plot). Every command
// reports on the status line and shows its failures in a dialog; none throws to the event loop.
// Reading and plotting a well run as a job off the window's thread: meanwhile the window answers,
// a progress bar shows the job, and the controls that could start another job or change the form
// are disabled.

#include <QImage>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/background_job.h"
#include "app/form_grid.h"
#include "app/lithology_row.h"
#include "app/presentation_dialog.h"
#include "app/survey_dialog.h"
#include "app/window_services.h"
#include "app/window_widgets.h"
#include "config/depth_units.h"
#include "csv_import/csv_to_las.h"
#include "section/section_request.h"
#include "workflow/plot_form.h"

class QWidget;

namespace strata {

class TopsDialog;

// The vertical scale list's choices for a unit, and the caption of its label.
QStringList vertical_scale_choices(DepthUnit unit);
QString vertical_scale_caption(DepthUnit unit);

// A row's horizontal scale and range preset, as their lists show them.
struct TrackChoices {
    QString horizontal_scale;
    QString preset;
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
    // Coupling of a row's two lists after the user picks in one of them: picking linear returns
    // the preset to auto; picking a preset forces its horizontal scale (forced_horizontal_scale).
    static TrackChoices on_horizontal_scale_picked(const TrackChoices& shown);
    static TrackChoices on_preset_picked(const TrackChoices& shown);

    // The commands do nothing while a job runs. Opening (load_las, and choose_las and choose_csv
    // once their dialogs are answered) and make_plot return as soon as their job has started; its
    // results reach the form, the status line and the dialogs when it ends (see busy()).
    void choose_las();
    void load_las(const std::filesystem::path& path,
                  const std::optional<std::string>& display_name = std::nullopt);
    void reset_depths();
    void choose_csv();
    void make_plot();
    // After a Plot: its PDF, its HTML page or their folder, opened through the services' browser
    // (plot_outputs.cpp). Nothing before a Plot has written them.
    void open_plotted_pdf();
    void open_plotted_html();
    void show_plotted_folder();
    // Stops the running Plot at its next page or segment: its files and the companion file are
    // left as they were before it, and no temporary file stays.
    void cancel_plot();
    // Section...: the Section dialog, run through the services, opened on the section last drawn;
    // Draw writes the section's PDF into output_files as a job (section_command.cpp).
    void make_section();
    void draw_section(const SectionRequest& request);
    // Preview (and Ctrl+R): the open well's log as the form says, in a window beside this one
    // that follows the form (preview_command.cpp).
    void show_preview();
    QWidget* preview_window() const { return preview_; }
    // Adds a top at `depth` to the tops list while it is open (a click on the preview's log).
    void add_top_at(double depth);
    // On a track row whose range is automatic: "Automatic limits: 6.2 to 148.5 GAPI", as the plot
    // will take them (the tooltip of the row's Range list and "…" button); else empty.
    QString range_tip(int row) const;
    // Curves...: the open well's curves table over the form's interval, run through the services;
    // a double click puts the curve in the track row last worked on (curves_table.cpp).
    void show_curves_table();
    // Print...: the open well's log as the form says, from the same page figures as the PDF, on
    // the printer and pages the print dialog chose, at actual size (print_command.cpp).
    void print_log();
    // What Select LAS and Select CSV do once their dialog has given `chosen`: the same checks,
    // questions and messages.
    void open_las_file(const std::filesystem::path& chosen);
    void open_csv_file(const std::filesystem::path& chosen);
    // A file dropped on the window: a .las file opens as Select LAS opens it, a .csv file as
    // Select CSV does (any letter case); anything else is named on the status line. Nothing while
    // a job runs (window_input.cpp).
    void open_dropped_file(const std::filesystem::path& path);

    // True from the start of a job until its results are shown.
    bool busy() const { return job_.running(); }

    // The row's track dialog, run through the services: OK keeps its options for the row, Cancel
    // changes nothing.
    void edit_track_options(int row);
    // Tops...: a CSV file of formation tops for the open well, kept in the form. With tops kept,
    // a dialog shows them first and offers to replace them from a file or to clear them.
    void choose_tops();
    // Survey...: the Survey dialog for the open well, run through the services; OK keeps its
    // survey and depth labels in the form (survey_command.cpp).
    void choose_survey();
    // Presentation...: the page headers, tail, depth column and grid in their dialog, run through
    // the services: OK keeps them in the form, Cancel changes nothing (presentation_command.cpp).
    void edit_presentation();
    // The lithology dialog of the row (its curve list's "Lithology…", or its "…" button while it
    // shows a column), run through the services: OK makes the row that column, Cancel changes
    // nothing (lithology_command.cpp).
    void choose_lithology(int row);
    // The form as Plot reads it: the lists and entries, each row with its options while its curve
    // is the one they were made for, the tops and the well-header choice.
    PlotForm form_values() const;
    // Shows a loaded form's row options, tops and well-header choice for the open well.
    void show_form_options(const PlotForm& form);
    // Shows a form's number of tracks and every row (lists and options), then its tops and
    // well-header choice (show_form_options); its notes go with the form to the next Plot.
    void show_track_rows(const PlotForm& form);

    // The template list was picked: the choice is remembered in the application folder and, with
    // a well open, fills the track rows from the template for it as a job; "No template" leaves
    // the rows as they are (template_list.cpp).
    void choose_template();
    // The template the list shows; nullopt for "No template".
    std::optional<std::string> template_choice() const;

    // The whole status line: the label shows at most three lines of it, the rest elided.
    std::string status_text() const { return status_text_; }
    // The notes button: the notes of the open well (the reader's, then its template's) and, after
    // a Plot, all of that Plot's, listed in a dialog through the services.
    void show_notes_dialog();

    // The top-level window the form is built on.
    QWidget* root = nullptr;

    // For the tests: the open well (none until a file opened), the form's widgets and the
    // window's logo (none without a logo file).
    const std::optional<OpenWell>& well() const { return well_; }
    const WindowWidgets& widgets() const { return widgets_; }
    const std::optional<QImage>& logo() const { return logo_; }

  private:
    void build_form();
    // Plot with the question on a plot of very many pages answered (`large_agreed`) or not yet.
    void start_plot(bool large_agreed);
    void build_output_buttons(QWidget* preview_button);
    QWidget* make_print_button();
    void show_plotted(const std::filesystem::path& pdf, const std::filesystem::path& html);
    int focused_track_row() const;  // the row holding the window's focus; else the first
    void build_track_row(int row);
    void build_logo();
    void set_message(const std::string& text);
    void build_status_line();
    // Shows the count of `notes` beside the status line; `about` names what they concern in the
    // list's title (the open well when empty).
    void show_notes(Notes notes, std::string about = {});
    void show_progress(const std::string& text, int completed, int total);
    void build_progress_bar();
    // Return and Ctrl+P plot, Ctrl+O selects a LAS file, Ctrl+Q quits, and files dropped on the
    // window open (window_input.cpp).
    void bind_window_input();
    void plot_if_enabled();
    // Disables the job's controls, shows the busy bar and starts `work` (window_jobs.cpp).
    void run_job(BackgroundJob::Work work);
    void end_job();
    // Opens the LAS file that `prepare` gives (with what preparing it tolerated: a CSV
    // conversion's notes), both run as one job; a failure of `prepare` goes to `prepare_failed`
    // with its text, one of the reading to the "LAS / configuration error" dialog.
    void open_well(std::function<CsvConversion()> prepare, std::optional<std::string> display_name,
                   std::function<void(const std::string& error)> prepare_failed);
    void on_row_horizontal_scale_picked(int row);
    void on_row_preset_picked(int row);
    QWidget* make_options_button(int row);
    void build_form_options();
    void install_range_tips();  // range_tips.cpp
    void on_row_curve_picked(int row);
    void show_row_options(int row);
    void show_tops();
    void build_survey_button();
    void show_survey();
    void build_presentation_button();
    void show_presentation();  // the button's tip names the choices on
    void build_template_list();
    std::vector<std::filesystem::path> template_folders_in_use() const;
    // The row's lithology column while its curve list shows it, and the rows following their
    // lists and a loaded form (lithology_command.cpp).
    std::optional<TrackRequest> shown_lithology(std::size_t row) const;
    void watch_lithology_rows();
    void follow_lithology_row(std::size_t row);
    void show_lithology_rows(const PlotForm& form);

    std::filesystem::path application_folder() const;
    std::filesystem::path input_folder() const;
    std::filesystem::path output_folder() const;

    std::optional<OpenWell> well_;
    WindowWidgets widgets_;
    std::optional<QImage> logo_;
    // Per track row: the options of its track dialog, each with (in `curve`) the curve they were
    // made for (scale and preset unused), one per curve. A row whose curve returns to one of them
    // gets its options back; all are dropped when another well is opened.
    std::array<std::vector<TrackRequest>, MAX_TRACKS> track_options_{};
    std::vector<FormationTop> tops_;  // of the open well, from its record or a tops file
    SurveyChoice survey_;             // of the open well, from its record or the Survey dialog
    WindowServices services_;
    std::string status_text_;
    Notes shown_notes_;        // what the notes button lists
    std::string notes_about_;  // what they concern, for the list's title; empty: the open well
    Notes form_notes_;         // what filling the form from a template tolerated, for the Plot
    std::optional<SectionRequest> last_section_;  // what the Section dialog opens on
    QPointer<QWidget> preview_;                   // the open preview window, if any
    std::filesystem::path app_folder_override_;
    std::filesystem::path plotted_pdf_;      // of the last Plot; empty until one is written
    std::filesystem::path plotted_html_;     // likewise
    std::filesystem::path last_las_folder_;  // where Select LAS last found a file, in this run
    std::shared_ptr<std::atomic<bool>> plot_cancelled_ = std::make_shared<std::atomic<bool>>();
    std::vector<QPointer<QWidget>> held_controls_;  // disabled by the running job
    TopsDialog* open_tops_ = nullptr;               // the tops list while it is shown
    LogPresentation presentation_{};                // the Presentation dialog's choices
    std::array<LithologyRowState, MAX_TRACKS> lithology_rows_{};  // each row's lithology column
    // Last, so that it is the first to go: the job's thread uses the members above.
    BackgroundJob job_;
};

}  // namespace strata
