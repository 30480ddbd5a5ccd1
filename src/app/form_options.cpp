// The window's choices beyond a row's three lists: each track row's options button and its track
// dialog, the formation tops file of the open well, the well-header and scale-ruler check boxes,
// the paper list, and the form as Plot reads it.

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <array>

#include "app/form_widgets.h"
#include "app/handler_guard.h"
#include "app/lithology_row.h"
#include "app/log_plot_app.h"
#include "app/tops_dialog.h"
#include "app/track_dialog.h"
#include "app/track_options.h"
#include "config/sheet.h"
#include "csv_import/tops_csv.h"
#include "workflow/form_texts.h"

namespace strata {

namespace {

constexpr int TOPS_GRID_ROW = 1;
constexpr int PAPER_GRID_ROW = 2;
constexpr int SCALE_RULER_GRID_ROW = 3;
constexpr int WELL_HEADER_GRID_ROW = 12;
constexpr int FULL_HEADING_GRID_COLUMN = 5;  // beside the well header
constexpr int PAPER_LIST_CHARACTERS = 12;
// The cut sheets the paper list offers, in its order; a roll is a command-line and companion-file
// choice the list shows when a form has one.
constexpr std::array<PaperSize, 5> CUT_PAPERS{PaperSize::Letter, PaperSize::A4, PaperSize::Legal,
                                              PaperSize::Tabloid, PaperSize::A3};
constexpr int OPTIONS_GRID_COLUMN = 4;

const QString TRACK_OPTIONS_TIP = QStringLiteral("Track options");
// The options button's face: a dot marks a row that carries options.
const QString OPTIONS_BUTTON_TEXT = QStringLiteral("\u2026");
const QString OPTIONS_SET_BUTTON_TEXT = QStringLiteral("\u2026\u2022");
const QString TOPS_TIP =
    QStringLiteral("Formation tops for the open well: a CSV file of name and depth");

QString qt_text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QStringList cut_paper_names() {
    QStringList names;
    for (const PaperSize size : CUT_PAPERS) {
        names.push_back(qt_text(paper_name(Paper{size, 0.0})));
    }
    return names;
}

// Shows `paper` in the list, offering a roll as one more choice that carries its width.
void show_paper(QComboBox& list, const Paper& paper) {
    while (list.count() > static_cast<int>(CUT_PAPERS.size())) {
        list.removeItem(list.count() - 1);
    }
    if (paper.size == PaperSize::Roll) {
        list.addItem(qt_text(paper_name(paper)), paper.roll_width_in);
    }
    set_list_value(list, qt_text(paper_name(paper)));
}

Paper paper_of(const QComboBox& list) {
    const int index = list.currentIndex();
    if (index >= 0 && index < static_cast<int>(CUT_PAPERS.size())) {
        return Paper{CUT_PAPERS.at(static_cast<std::size_t>(index)), 0.0};
    }
    if (index >= 0) {
        return Paper{PaperSize::Roll, list.itemData(index).toDouble()};
    }
    return Paper{};
}

std::string text_of(const QLineEdit& entry) {
    return entry.text().toStdString();
}
// Goes through list_value, so a shown text that is not among the choices is read as well.
std::string text_of(const QComboBox& list) {
    return list_value(list).toStdString();
}

// A count of 1 gives "1 overlay" and 2 gives "2 overlays"; 0 takes the plural form too.
std::string count_text(std::size_t count, const std::string& one, const std::string& many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// "Track options: own limits, colour, 2 overlays, 1 fill" (what the row carries), then a line for
// each part by name (track_options_summary).
QString options_tip(const TrackRequest& options) {
    std::vector<std::string> parts;
    if (options.limits) {
        parts.emplace_back("own limits");
    }
    if (options.color) {
        parts.emplace_back("colour");
    }
    if (options.dash) {
        parts.emplace_back("dash");
    }
    if (!options.overlays.empty()) {
        parts.push_back(count_text(options.overlays.size(), "overlay", "overlays"));
    }
    if (!options.fills.empty()) {
        parts.push_back(count_text(options.fills.size(), "fill", "fills"));
    }
    if (parts.empty()) {
        return TRACK_OPTIONS_TIP;
    }
    std::string tip = ": ";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        tip += (i == 0 ? "" : ", ") + parts[i];
    }
    return TRACK_OPTIONS_TIP + QString::fromStdString(tip + "\n" + track_options_summary(options));
}

}  // namespace

QWidget* LogPlotApp::make_options_button(int row) {
    auto* button = new QToolButton;
    button->setText(OPTIONS_BUTTON_TEXT);
    button->setToolTip(TRACK_OPTIONS_TIP);
    button->setEnabled(false);  // until a well is open: the dialog offers the well's curves
    QObject::connect(button, &QToolButton::clicked, button,
                     [this, row] { run_guarded([&] { edit_track_options(row); }); });
    return button;
}

void LogPlotApp::build_form_options() {
    QGridLayout& grid = *widgets_.body_grid;
    widgets_.tops_button = new QPushButton(QStringLiteral("Tops\u2026"));
    widgets_.tops_button->setEnabled(false);
    show_tops();
    place_in_grid(grid, widgets_.tops_button,
                  {TOPS_GRID_ROW, OPTIONS_GRID_COLUMN, 1, pad_x(6), CellSide::left});
    widgets_.well_header = new QCheckBox(QStringLiteral("Well header"));
    widgets_.well_header->setToolTip(
        QStringLiteral("Show the well's name, company, field and location on the first page"));
    place_in_grid(grid, widgets_.well_header,
                  {WELL_HEADER_GRID_ROW, OPTIONS_GRID_COLUMN, 1, pad_xy(6, 10, 0), CellSide::left});
    widgets_.full_heading = new QCheckBox(QStringLiteral("Full heading"));
    widgets_.full_heading->setToolTip(
        QStringLiteral("Head the log with the well, elevations, run, mud and remarks its file "
                       "states, as a service company's print"));
    place_in_grid(
        grid, widgets_.full_heading,
        {WELL_HEADER_GRID_ROW, FULL_HEADING_GRID_COLUMN, 1, pad_xy(6, 10, 0), CellSide::left});
    build_presentation_button();

    widgets_.paper_list =
        make_choice_list(cut_paper_names(), cut_paper_names().front(), PAPER_LIST_CHARACTERS);
    widgets_.paper_list->setToolTip(QStringLiteral("The paper the PDF log is printed on"));
    place_in_grid(grid, widgets_.paper_list,
                  {PAPER_GRID_ROW, OPTIONS_GRID_COLUMN, 1, pad_xy(6, 8, 0), CellSide::left});
    widgets_.scale_ruler = new QCheckBox(QStringLiteral("Scale ruler"));
    widgets_.scale_ruler->setToolTip(
        QStringLiteral("A ruler on the first page to check that a print is at actual size"));
    place_in_grid(grid, widgets_.scale_ruler,
                  {SCALE_RULER_GRID_ROW, OPTIONS_GRID_COLUMN, 1, pad_x(6), CellSide::left});

    QObject::connect(widgets_.tops_button, &QPushButton::clicked, widgets_.tops_button,
                     [this] { run_guarded([&] { choose_tops(); }); });
    for (int row = 0; row < static_cast<int>(MAX_TRACKS); ++row) {
        QComboBox* curve = widgets_.track_lists[row].curve;
        QObject::connect(curve, &QComboBox::activated, curve,
                         [this, row](int) { run_guarded([&] { on_row_curve_picked(row); }); });
    }
}

void LogPlotApp::on_row_curve_picked(int row) {
    const std::vector<TrackRequest>& kept = track_options_[row];
    const std::string picked = text_of(*widgets_.track_lists[row].curve);
    if (picked == LITHOLOGY_CHOICE_TEXT) {
        choose_lithology(row);
        return;
    }
    show_row_options(row);
    const std::string track = "Track " + std::to_string(row + 1);
    if (options_for_curve(kept, picked) != nullptr) {
        set_message(track + ": the options made for " + picked + " are back (not yet saved).");
    } else if (!kept.empty()) {
        std::string curves;
        for (std::size_t i = 0; i < kept.size(); ++i) {
            curves += (i == 0 ? "" : i + 1 == kept.size() ? " or " : ", ") + kept[i].curve;
        }
        set_message(track + ": " + picked + " has no options of its own; those made for " + curves +
                    " come back when it is picked again (not yet saved).");
    }
}

void LogPlotApp::show_row_options(int row) {
    const TrackRequest* options =
        options_for_curve(track_options_[row], text_of(*widgets_.track_lists[row].curve));
    auto* button = qobject_cast<QToolButton*>(widgets_.track_cells[row].options.widget);
    button->setText(options != nullptr ? OPTIONS_SET_BUTTON_TEXT : OPTIONS_BUTTON_TEXT);
    button->setToolTip(options != nullptr ? options_tip(*options) : TRACK_OPTIONS_TIP);
}

void LogPlotApp::show_tops() {
    widgets_.tops_button->setToolTip(
        tops_.empty()
            ? TOPS_TIP
            : TOPS_TIP + QStringLiteral(" (%1 kept)")
                             .arg(QString::fromStdString(count_text(tops_.size(), "top", "tops"))));
}

void LogPlotApp::edit_track_options(int row) {
    if (busy()) {
        return;
    }
    if (!well_) {
        services_.show_warning("Missing LAS", "Select a LAS or CSV file first.");
        return;
    }
    if (shown_lithology(static_cast<std::size_t>(row))) {
        choose_lithology(row);
        return;
    }
    const std::size_t number = static_cast<std::size_t>(row) + 1;
    const TrackLists& lists = widgets_.track_lists[row];
    TrackRequest shown = track_row(number, text_of(*lists.curve), text_of(*lists.horizontal_scale),
                                   text_of(*lists.preset));
    if (const TrackRequest* options = options_for_curve(track_options_[row], shown.curve)) {
        shown = with_track_options(std::move(shown), *options);
    }
    QStringList well_curves;
    for (const std::string& curve : well_->inspection.curves) {
        well_curves << QString::fromStdString(curve);
    }
    TrackDialog dialog(number, shown, well_curves, root, services_.pick_color);
    services_.run_dialog(dialog);
    if (dialog.result() != QDialog::Accepted) {
        return;
    }
    keep_options(track_options_[row], dialog.accepted_track());
    show_row_options(row);
    set_message("Track " + std::to_string(number) + " options set (not yet saved).");
}

void LogPlotApp::choose_tops() {
    if (busy()) {
        return;
    }
    if (!well_) {
        services_.show_warning("Missing LAS", "Select a LAS or CSV file first.");
        return;
    }
    if (!tops_.empty() || preview_ != nullptr) {
        // Open beside a preview, the list takes the tops picked on its log.
        TopsDialog dialog(tops_, depth_unit_text(well_->inspection.depth_unit), root);
        dialog.changed = [this, &dialog] {
            tops_ = dialog.tops();
            show_tops();
        };
        open_tops_ = &dialog;
        services_.run_dialog(dialog);
        open_tops_ = nullptr;
        if (dialog.choice() == TopsDialog::Choice::Keep) {
            if (dialog.added()) {
                set_message("Formation tops added (not yet saved).");
            }
            return;
        }
        if (dialog.choice() == TopsDialog::Choice::Clear) {
            tops_.clear();
            show_tops();
            set_message("Formation tops cleared (not yet saved).");
            return;
        }
    }
    const auto chosen = services_.open_file("Select tops file", well_->las_path.parent_path(),
                                            {{"CSV files", "*.csv"}, {"All files", "*.*"}});
    if (!chosen) {
        return;
    }
    try {
        tops_ = read_tops_csv(*chosen);
    } catch (const std::exception& error) {
        services_.show_error("Tops file error", error.what());
        return;
    }
    show_tops();
    set_message(std::to_string(tops_.size()) +
                (tops_.size() == 1 ? " formation top" : " formation tops") + " read from " +
                chosen->filename().string() + " (not yet saved).");
}

PlotForm LogPlotApp::form_values() const {
    PlotForm form;
    form.depth_start = text_of(*widgets_.depth_start);
    form.depth_end = text_of(*widgets_.depth_end);
    form.vertical_scale = parse_list_number("Vertical scale", text_of(*widgets_.vertical_scale));
    form.track_count = parse_list_number("Number of Tracks", text_of(*widgets_.track_count));
    for (std::size_t i = 0; i < widgets_.track_lists.size(); ++i) {
        const TrackLists& lists = widgets_.track_lists[i];
        TrackRequest row = track_row(i + 1, text_of(*lists.curve), text_of(*lists.horizontal_scale),
                                     text_of(*lists.preset));
        if (const TrackRequest* options = options_for_curve(track_options_[i], row.curve)) {
            row = with_track_options(std::move(row), *options);
        }
        if (std::optional<TrackRequest> column = shown_lithology(i)) {
            row = std::move(*column);
        }
        form.rows.push_back(std::move(row));
    }
    form.tops = tops_;
    form.well_header = widgets_.well_header->isChecked();
    form.paper = paper_of(*widgets_.paper_list);
    form.scale_ruler = widgets_.scale_ruler->isChecked();
    form.survey = survey_.source;
    form.depth_labels = survey_.depth_labels;
    form.depth_axis = survey_.depth_axis;
    form.notes = form_notes_;
    form.heading = widgets_.full_heading->isChecked() ? HeadingStyle::Full : HeadingStyle::None;
    form.page_headers = presentation_.page_headers;
    form.tail = presentation_.tail;
    form.depth_track = presentation_.depth_track;
    form.grid = presentation_.grid;
    return form;
}

void LogPlotApp::show_track_rows(const PlotForm& form) {
    set_list_value(*widgets_.track_count, QString::number(form.track_count));
    for (std::size_t i = 0; i < MAX_TRACKS && i < form.rows.size(); ++i) {
        const TrackRequest& row = form.rows[i];
        const TrackLists& lists = widgets_.track_lists[i];
        set_list_value(*lists.curve, qt_text(row.curve));
        set_list_value(*lists.horizontal_scale,
                       qt_text(horizontal_scale_text(row.horizontal_scale)));
        set_list_value(*lists.preset, qt_text(range_preset_text(row.preset)));
    }
    show_form_options(form);
    show_lithology_rows(form);
    form_notes_ = form.notes;
    update_track_visibility();
}

void LogPlotApp::show_form_options(const PlotForm& form) {
    for (std::size_t i = 0; i < MAX_TRACKS; ++i) {
        track_options_[i].clear();
        if (i < form.rows.size() && !form.rows[i].lithology) {
            keep_options(track_options_[i], form.rows[i]);
        }
        show_row_options(static_cast<int>(i));
        widgets_.track_cells[i].options.widget->setEnabled(true);
    }
    tops_ = form.tops;
    show_tops();
    widgets_.well_header->setChecked(form.well_header);
    show_paper(*widgets_.paper_list, form.paper);
    widgets_.scale_ruler->setChecked(form.scale_ruler);
    widgets_.full_heading->setChecked(form.heading == HeadingStyle::Full);
    widgets_.tops_button->setEnabled(true);
    survey_ = {form.survey, form.depth_labels, form.depth_axis};
    show_survey();
    widgets_.survey_button->setEnabled(true);
    presentation_ = {form.page_headers, form.tail, form.depth_track, form.grid};
    show_presentation();
    widgets_.presentation_button->setEnabled(true);
}

}  // namespace strata
