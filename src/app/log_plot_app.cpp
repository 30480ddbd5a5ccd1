#include "app/log_plot_app.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include "app/curve_list.h"
#include "app/form_widgets.h"
#include "app/handler_guard.h"
#include "app/logo_files.h"
#include "app/window_logo.h"
#include "config/app_folders.h"
#include "config/vertical_scales.h"
#include "workflow/app_identity.h"
#include "workflow/form_texts.h"

namespace strata {

namespace {

constexpr int BODY_PADDING = 15;
constexpr int FILE_LABEL_CHARACTERS = 46;
constexpr int DEPTH_ENTRY_CHARACTERS = 16;
constexpr int SHORT_LIST_CHARACTERS = 8;
constexpr int CURVE_LIST_CHARACTERS = 24;
constexpr int TRACK_LIST_CHARACTERS = 13;
// Tracks start below the headings in row 5. Row 12 holds the check boxes, so rows 6 to 11 have
// room for six tracks; more would overlap what lies below.
constexpr int FIRST_TRACK_GRID_ROW = 6;

// The handlers parse these texts and compare them with those of horizontal_scale_text, so their
// spelling matters.
const QStringList HORIZONTAL_SCALE_CHOICES{"linear", "log"};
const QStringList PRESET_CHOICES{"auto", "res", "gamma"};

// The length is passed along because a string_view need not end in a null character.
QString qt_text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QFont bold_font(int points) {
    QFont font(QStringLiteral("Helvetica"), points);
    font.setBold(true);
    return font;
}

QLabel* make_label(const QString& text) {
    return new QLabel(text);
}

}  // namespace

// Offers the scales of one unit only, so the choices and the caption have to be changed together
// when the unit changes.
QStringList vertical_scale_choices(DepthUnit unit) {
    QStringList choices;
    for (const VerticalScale& scale : vertical_scales_of(unit)) {
        choices << QString::number(scale.number);
    }
    return choices;
}

QString vertical_scale_caption(DepthUnit unit) {
    return QStringLiteral("Vertical Scale (") + qt_text(vertical_scale_family(unit)) +
           QStringLiteral(")");
}

// An empty `app_folder` means the application's standard folders. build_form runs in the body,
// once all members are initialised, because build_logo already asks for application_folder().
LogPlotApp::LogPlotApp(QWidget* root_window, WindowServices services,
                       std::filesystem::path app_folder)
    : root(root_window),
      services_(with_desktop_defaults(std::move(services), root_window)),
      app_folder_override_(std::move(app_folder)) {
    root->setWindowTitle(qt_text(APP_TITLE));
    build_form();
}

std::filesystem::path LogPlotApp::application_folder() const {
    return app_folder_override_.empty() ? app_directory() : app_folder_override_;
}

// With an override, the input folder is derived from it by input_directory_in, so the application,
// input and output folders move together.
std::filesystem::path LogPlotApp::input_folder() const {
    return app_folder_override_.empty() ? input_directory()
                                        : input_directory_in(app_folder_override_);
}

std::filesystem::path LogPlotApp::output_folder() const {
    return app_folder_override_.empty() ? output_directory()
                                        : output_directory_in(app_folder_override_);
}

void LogPlotApp::build_form() {
    // The window takes exactly the size its content asks for and cannot be resized by the user.
    auto* window_grid = new QGridLayout(root);
    window_grid->setContentsMargins(0, 0, 0, 0);
    window_grid->setSizeConstraint(QLayout::SetFixedSize);
    auto* body = new QWidget(root);
    window_grid->addWidget(body, 0, 0);

    // All spacing comes from each widget's own padding, as the layout table gives it.
    widgets_.body_grid = new QGridLayout(body);
    widgets_.body_grid->setContentsMargins(BODY_PADDING, BODY_PADDING, BODY_PADDING, BODY_PADDING);
    widgets_.body_grid->setHorizontalSpacing(0);
    widgets_.body_grid->setVerticalSpacing(0);
    QGridLayout& grid = *widgets_.body_grid;

    auto* title = make_label(qt_text(APP_TITLE));
    title->setFont(bold_font(14));
    place_in_grid(grid, title, {0, 0, 4, pad_y(0, 12), CellSide::left});

    // Row 0 beside the title: a section is a command of its own, on wells picked in its dialog.
    auto* section = new QPushButton(QStringLiteral("Section\u2026"));
    section->setToolTip(QStringLiteral("Several wells side by side at one scale, hung on a datum"));
    place_in_grid(grid, section, {0, 4, 1, pad_x(6), CellSide::left});

    auto* select_las = new QPushButton(QStringLiteral("Select LAS"));
    place_in_grid(grid, select_las, {1, 0, 1, no_padding(), CellSide::left});
    auto* select_csv = new QPushButton(QStringLiteral("Select CSV"));
    place_in_grid(grid, select_csv, {1, 1, 1, pad_x(6), CellSide::left});
    widgets_.file_var = make_label(QStringLiteral("No input file selected"));
    set_width_in_characters(*widgets_.file_var, FILE_LABEL_CHARACTERS);
    place_in_grid(grid, widgets_.file_var, {1, 2, 2, pad_x(8), CellSide::left});

    place_in_grid(grid, make_label(QStringLiteral("LAS Depth Range")),
                  {2, 0, 1, pad_y(8, 0), CellSide::left});
    widgets_.las_depth_range =
        make_label(QStringLiteral("Select a LAS file to see its complete depth range."));
    place_in_grid(grid, widgets_.las_depth_range, {2, 1, 2, pad_xy(6, 8, 0), CellSide::left});
    auto* reset = new QPushButton(QStringLiteral("Reset Depths"));
    place_in_grid(grid, reset, {2, 3, 1, pad_xy(6, 8, 0), CellSide::right});

    place_in_grid(grid, make_label(QStringLiteral("Depth Start")),
                  {3, 0, 1, pad_y(12), CellSide::left});
    widgets_.depth_start = new QLineEdit;
    set_width_in_characters(*widgets_.depth_start, DEPTH_ENTRY_CHARACTERS);
    place_in_grid(grid, widgets_.depth_start, {3, 1, 1, no_padding(), CellSide::left});
    place_in_grid(grid, make_label(QStringLiteral("Depth End")),
                  {3, 2, 1, no_padding(), CellSide::left});
    widgets_.depth_end = new QLineEdit;
    set_width_in_characters(*widgets_.depth_end, DEPTH_ENTRY_CHARACTERS);
    place_in_grid(grid, widgets_.depth_end, {3, 3, 1, no_padding(), CellSide::left});

    widgets_.vertical_scale_label = make_label(vertical_scale_caption(DepthUnit::Feet));
    place_in_grid(grid, widgets_.vertical_scale_label, {4, 2, 1, no_padding(), CellSide::left});
    widgets_.vertical_scale = make_choice_list(
        vertical_scale_choices(DepthUnit::Feet),
        QString::number(default_vertical_scale(DepthUnit::Feet)), SHORT_LIST_CHARACTERS);
    place_in_grid(grid, widgets_.vertical_scale, {4, 3, 1, no_padding(), CellSide::left});
    place_in_grid(grid, make_label(QStringLiteral("Number of Tracks")),
                  {4, 0, 1, no_padding(), CellSide::left});
    QStringList track_count_choices;
    for (std::size_t count = 1; count <= MAX_TRACKS; ++count) {
        track_count_choices << QString::number(count);
    }
    widgets_.track_count =
        make_choice_list(track_count_choices, QStringLiteral("2"), SHORT_LIST_CHARACTERS);
    place_in_grid(grid, widgets_.track_count, {4, 1, 1, pad_x(6), CellSide::left});

    const QStringList headers{"Track", "Curve", "X Scale", "Range"};
    for (int column = 0; column < headers.size(); ++column) {
        auto* header = make_label(headers[column]);
        header->setFont(bold_font(10));
        place_in_grid(grid, header, {5, column, 1, pad_xy(6, 4, 8), CellSide::left});
    }

    auto* curves = new QPushButton(QStringLiteral("Curves\u2026"));
    curves->setToolTip(QStringLiteral("The open well's curves: units, descriptions and values"));
    // No padding above or below: the button fits in the height the header labels already take.
    place_in_grid(grid, curves, {5, 4, 1, pad_x(6), CellSide::left});
    QObject::connect(curves, &QPushButton::clicked, curves,
                     [this] { run_guarded([&] { show_curves_table(); }); });

    for (int row = 0; row < static_cast<int>(MAX_TRACKS); ++row) {
        build_track_row(row);
    }
    for (int row = 0; row < static_cast<int>(MAX_TRACKS); ++row) {
        const TrackLists& lists = widgets_.track_lists[row];
        QObject::connect(
            lists.horizontal_scale, &QComboBox::activated, lists.horizontal_scale,
            [this, row](int) { run_guarded([&] { on_row_horizontal_scale_picked(row); }); });
        QObject::connect(lists.preset, &QComboBox::activated, lists.preset,
                         [this, row](int) { run_guarded([&] { on_row_preset_picked(row); }); });
    }
    update_track_visibility();

    widgets_.open_browser = new QCheckBox(QStringLiteral("Open continuous log in browser"));
    widgets_.open_browser->setChecked(true);
    place_in_grid(grid, widgets_.open_browser, {12, 0, 4, pad_y(10, 0), CellSide::left});
    build_form_options();
    watch_lithology_rows();
    install_range_tips();
    build_template_list();
    build_survey_button();

    build_status_line();
    set_message("Select a LAS or CSV file to begin.");

    widgets_.plot_button = new QPushButton(QStringLiteral("Plot"));
    widgets_.plot_button->setEnabled(false);
    widgets_.plot_button->setDefault(true);
    place_in_grid(grid, widgets_.plot_button, {14, 1, 1, pad_y(4), CellSide::centre});
    auto* quit = new QPushButton(QStringLiteral("Quit"));
    place_in_grid(grid, quit, {14, 2, 1, pad_y(4), CellSide::centre});
    widgets_.quit_button = quit;
    build_progress_bar();
    auto* preview = new QPushButton(QStringLiteral("Preview"));
    preview->setToolTip(QStringLiteral("The log as the form says, beside this window (Ctrl+R)"));
    build_output_buttons(preview);

    build_logo();

    QObject::connect(select_las, &QPushButton::clicked, select_las,
                     [this] { run_guarded([&] { choose_las(); }); });
    QObject::connect(select_csv, &QPushButton::clicked, select_csv,
                     [this] { run_guarded([&] { choose_csv(); }); });
    QObject::connect(section, &QPushButton::clicked, section,
                     [this] { run_guarded([&] { make_section(); }); });
    QObject::connect(preview, &QPushButton::clicked, preview,
                     [this] { run_guarded([&] { show_preview(); }); });
    QObject::connect(reset, &QPushButton::clicked, reset,
                     [this] { run_guarded([&] { reset_depths(); }); });
    QObject::connect(widgets_.track_count, &QComboBox::activated, widgets_.track_count,
                     [this](int) { run_guarded([&] { update_track_visibility(); }); });
    QObject::connect(widgets_.plot_button, &QPushButton::clicked, widgets_.plot_button,
                     [this] { run_guarded([&] { make_plot(); }); });
    QObject::connect(quit, &QPushButton::clicked, quit, [this] { root->close(); });
    bind_window_input();
}

void LogPlotApp::build_track_row(int row) {
    QGridLayout& grid = *widgets_.body_grid;
    const int grid_row = FIRST_TRACK_GRID_ROW + row;
    auto* label = make_label(QStringLiteral("Track %1").arg(row + 1));
    auto* curve = make_choice_list({}, QString(), CURVE_LIST_CHARACTERS);
    make_curve_list_searchable(*curve);
    auto* horizontal_scale =
        make_choice_list(HORIZONTAL_SCALE_CHOICES, QStringLiteral("linear"), TRACK_LIST_CHARACTERS);
    auto* preset = make_choice_list(PRESET_CHOICES, QStringLiteral("auto"), TRACK_LIST_CHARACTERS);
    widgets_.track_lists[row] = {curve, horizontal_scale, preset};
    widgets_.track_cells[row] = {
        place_in_grid(grid, label, {grid_row, 0, 1, pad_y(5), CellSide::left}),
        place_in_grid(grid, curve, {grid_row, 1, 1, pad_x(6), CellSide::left}),
        place_in_grid(grid, horizontal_scale, {grid_row, 2, 1, no_padding(), CellSide::left}),
        place_in_grid(grid, preset, {grid_row, 3, 1, no_padding(), CellSide::left}),
        place_in_grid(grid, make_options_button(row), {grid_row, 4, 1, pad_x(6), CellSide::left}),
    };
}

void LogPlotApp::build_logo() {
    WindowLogo loaded = load_window_logo(application_folder() / WATERMARK_LOGO_FILE);
    if (loaded.state == LogoState::undecodable) {
        set_message(LOGO_FAILURE_MESSAGE);
        return;
    }
    if (loaded.state != LogoState::shown) {
        return;
    }
    logo_ = std::move(loaded.image);
    widgets_.logo_label = new QLabel;
    widgets_.logo_label->setPixmap(QPixmap::fromImage(*logo_));
    place_in_grid(*widgets_.body_grid, widgets_.logo_label, {15, 0, 4, pad_y(6), CellSide::centre});
}

void LogPlotApp::update_track_visibility() {
    const int shown =
        parse_list_number("Number of Tracks", list_value(*widgets_.track_count).toStdString());
    for (int row = 0; row < static_cast<int>(MAX_TRACKS); ++row) {
        const TrackCells& cells = widgets_.track_cells[row];
        for (const GridCell* cell :
             {&cells.label, &cells.curve, &cells.horizontal_scale, &cells.preset, &cells.options}) {
            if (row < shown) {
                put_back_into_grid(*widgets_.body_grid, *cell);
            } else {
                take_out_of_grid(*widgets_.body_grid, *cell);
            }
        }
    }
}

// Picking linear sets the range back to auto: "linear" with "res" becomes "linear" with "auto".
// Picking log keeps the range, so "log" with "res" stays as it is. Works on the given values alone
// and touches no widget.
TrackChoices LogPlotApp::on_horizontal_scale_picked(const TrackChoices& shown) {
    if (shown.horizontal_scale == qt_text(horizontal_scale_text(HorizontalScale::Linear))) {
        return {shown.horizontal_scale, qt_text(range_preset_text(RangePreset::Auto))};
    }
    return shown;
}

// The other direction: the picked range stays, and forced_horizontal_scale decides from it and the
// present scale which scale goes with it.
TrackChoices LogPlotApp::on_preset_picked(const TrackChoices& shown) {
    const auto scale = parse_horizontal_scale(shown.horizontal_scale.toStdString());
    const auto preset = parse_range_preset(shown.preset.toStdString());
    // A list can show a text outside its choices; if either one cannot be parsed, both stay
    // unchanged.
    if (!scale || !preset) {
        return shown;
    }
    return {qt_text(horizontal_scale_text(forced_horizontal_scale(*preset, *scale))), shown.preset};
}

void LogPlotApp::on_row_horizontal_scale_picked(int row) {
    const TrackLists& lists = widgets_.track_lists[row];
    const TrackChoices next = on_horizontal_scale_picked(
        {list_value(*lists.horizontal_scale), list_value(*lists.preset)});
    set_list_value(*lists.horizontal_scale, next.horizontal_scale);
    set_list_value(*lists.preset, next.preset);
}

void LogPlotApp::on_row_preset_picked(int row) {
    const TrackLists& lists = widgets_.track_lists[row];
    const TrackChoices next =
        on_preset_picked({list_value(*lists.horizontal_scale), list_value(*lists.preset)});
    set_list_value(*lists.horizontal_scale, next.horizontal_scale);
    set_list_value(*lists.preset, next.preset);
}

}  // namespace strata
