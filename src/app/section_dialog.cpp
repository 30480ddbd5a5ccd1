#include "app/section_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/form_widgets.h"
#include "app/handler_guard.h"
#include "app/log_plot_app.h"
#include "app/survey_dialog.h"
#include "app/track_options.h"
#include "common/user_error.h"
#include "section/section_file.h"
#include "workflow/form_texts.h"

namespace strata {

namespace {

constexpr int ENTRY_CHARACTERS = 8;
constexpr int LIST_CHARACTERS = 26;
constexpr int NAME_CHARACTERS = 26;
constexpr int WELL_LIST_ROWS = 8;
constexpr int MESSAGE_WRAP_PIXELS = 520;

const std::vector<FileFilter> LAS_FILTERS{{"LAS files", "*.las"}, {"All files", "*.*"}};
const std::vector<FileFilter> CSV_FILTERS{{"CSV files", "*.csv"}, {"All files", "*.*"}};
const std::vector<FileFilter> SECTION_FILTERS{{"Section files", "*.json"}, {"All files", "*.*"}};

QString qt_text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString path_text(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

std::string text_of(const QLineEdit& entry) {
    return entry.text().toStdString();
}

// A distance from the datum: blank for none, else a finite number not below zero.
std::optional<double> distance_from_text(const std::string& field, const std::string& text) {
    if (text.find_first_not_of(" \t") == std::string::npos) {
        return std::nullopt;
    }
    const double value = parse_depth_text(field, text);
    if (!std::isfinite(value) || value < 0) {
        throw UserError(field + " must be a finite distance of zero or more.");
    }
    return value;
}

// The paper list's entries and the sheet each prints on; a roll of a width takes it from the
// roll width entry.
struct PaperChoice {
    QString text;
    SectionSheet sheet;
    TilePaper tiles;
    bool roll_width;
};
const std::vector<PaperChoice> PAPER_CHOICES{
    {SIZED_SHEET_TEXT, SectionSheet::Roll, TilePaper::Letter, false},
    {ROLL_WIDTH_TEXT, SectionSheet::Roll, TilePaper::Letter, true},
    {TABLOID_TEXT, SectionSheet::Tabloid, TilePaper::Letter, false},
    {A3_TEXT, SectionSheet::A3, TilePaper::Letter, false},
    {LETTER_TILES_TEXT, SectionSheet::Tiles, TilePaper::Letter, false},
    {A4_TILES_TEXT, SectionSheet::Tiles, TilePaper::A4, false},
};

const PaperChoice& paper_choice_of(const SectionPaper& paper) {
    for (const PaperChoice& choice : PAPER_CHOICES) {
        if (choice.sheet == paper.sheet &&
            (paper.sheet == SectionSheet::Roll
                 ? choice.roll_width == paper.roll_width_inches.has_value()
                 : paper.sheet != SectionSheet::Tiles || choice.tiles == paper.tiles)) {
            return choice;
        }
    }
    return PAPER_CHOICES.front();
}

std::string datum_words(const SectionDatum& datum) {
    return datum.kind == DatumKind::Top ? datum.top : std::string(datum_kind_text(datum.kind));
}

// "B.las hangs in TVD.", "A.las and B.las hang in TVD.", "A.las, B.las and C.las hang in TVD."
std::string tvd_sentence(const std::vector<std::string>& names) {
    std::string sentence;
    for (std::size_t i = 0; i < names.size(); ++i) {
        sentence += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    }
    return sentence + (names.size() == 1 ? " hangs" : " hang") + " in TVD.";
}

// A label for sentences of any length, wrapped.
QLabel* make_message_label() {
    auto* label = new QLabel;
    label->setWordWrap(true);
    label->setMaximumWidth(MESSAGE_WRAP_PIXELS);
    return label;
}

template <typename Command>
void connect_button(QPushButton* button, Command command) {
    QObject::connect(button, &QPushButton::clicked, button,
                     [command] { run_guarded([&] { command(); }); });
}

}  // namespace

SectionDialog::SectionDialog(SectionDialogSetup setup, QWidget* parent)
    : QDialog(parent), setup_(std::move(setup)) {
    setWindowTitle(QStringLiteral("Section"));
    build_fields();
    build_buttons();
    show_request(SectionRequest{});
}

void SectionDialog::build_fields() {
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    int row = 0;
    const auto add_row = [&](const QString& caption, QWidget* field) {
        grid->addWidget(new QLabel(caption), row, 0, Qt::AlignLeft | Qt::AlignTop);
        grid->addWidget(field, row, 1, Qt::AlignLeft);
        ++row;
    };

    name = new QLineEdit;
    set_width_in_characters(*name, NAME_CHARACTERS);
    add_row(QStringLiteral("Name"), name);

    auto* wells = new QWidget;
    auto* wells_layout = new QHBoxLayout(wells);
    wells_layout->setContentsMargins(0, 0, 0, 0);
    well_list = new QListWidget;
    well_list->setMinimumHeight(WELL_LIST_ROWS * well_list->fontMetrics().height());
    wells_layout->addWidget(well_list);
    auto* well_buttons = new QVBoxLayout;
    add_button = new QPushButton(QStringLiteral("Add\u2026"));
    remove_button = new QPushButton(QStringLiteral("Remove"));
    up_button = new QPushButton(QStringLiteral("Up"));
    down_button = new QPushButton(QStringLiteral("Down"));
    survey_button = new QPushButton(QStringLiteral("Survey\u2026"));
    survey_button->setToolTip(
        QStringLiteral("A deviation survey CSV for the selected well, over its companion file's: "
                       "the well hangs in TVD"));
    clear_survey_button = new QPushButton(QStringLiteral("No survey"));
    clear_survey_button->setToolTip(
        QStringLiteral("Let the selected well's survey CSV go (its companion file's stands)"));
    for (QPushButton* button :
         {add_button, remove_button, up_button, down_button, survey_button, clear_survey_button}) {
        button->setAutoDefault(false);
        well_buttons->addWidget(button);
    }
    well_buttons->addStretch();
    wells_layout->addLayout(well_buttons);
    add_row(QStringLiteral("Wells, left to right"), wells);

    auto* tops = new QWidget;
    auto* tops_layout = new QHBoxLayout(tops);
    tops_layout->setContentsMargins(0, 0, 0, 0);
    tops_table_label = new QLabel;
    tops_table_button = new QPushButton(QStringLiteral("Tops table\u2026"));
    clear_tops_button = new QPushButton(QStringLiteral("No table"));
    for (QPushButton* button : {tops_table_button, clear_tops_button}) {
        button->setAutoDefault(false);
    }
    tops_layout->addWidget(tops_table_label);
    tops_layout->addWidget(tops_table_button);
    tops_layout->addWidget(clear_tops_button);
    tops->setToolTip(QStringLiteral(
        "Formation tops for all wells: a CSV of well, name and depth; without one, each well's "
        "own tops"));
    add_row(QStringLiteral("Tops"), tops);

    datum_list = make_choice_list({}, QString(), LIST_CHARACTERS);
    datum_list->setToolTip(QStringLiteral(
        "Hang the wells on a top two or more of them have, those most wells have first; by subsea "
        "depth (elevation); or on their own depths"));
    add_row(QStringLiteral("Datum"), datum_list);
    lacks = make_message_label();
    add_row(QString(), lacks);

    template_list = make_choice_list({}, QString(), LIST_CHARACTERS);
    add_row(QStringLiteral("Template"), template_list);

    auto* window = new QWidget;
    auto* window_layout = new QHBoxLayout(window);
    window_layout->setContentsMargins(0, 0, 0, 0);
    above = new QLineEdit;
    below = new QLineEdit;
    for (QLineEdit* entry : {above, below}) {
        set_width_in_characters(*entry, ENTRY_CHARACTERS);
    }
    window_layout->addWidget(new QLabel(QStringLiteral("above")));
    window_layout->addWidget(above);
    window_layout->addWidget(new QLabel(QStringLiteral("below")));
    window_layout->addWidget(below);
    window->setToolTip(QStringLiteral(
        "The distances shown above and below the datum, in the section's unit; blank: all data"));
    add_row(QStringLiteral("Window of depth"), window);

    auto* spacing = new QWidget;
    auto* spacing_layout = new QHBoxLayout(spacing);
    spacing_layout->setContentsMargins(0, 0, 0, 0);
    spacing_list =
        make_choice_list({FIXED_GAP_TEXT, PROPORTIONAL_TEXT}, FIXED_GAP_TEXT, LIST_CHARACTERS);
    gap = new QLineEdit;
    set_width_in_characters(*gap, ENTRY_CHARACTERS);
    spacing_layout->addWidget(spacing_list);
    spacing_layout->addWidget(gap);
    spacing_layout->addWidget(new QLabel(QStringLiteral("in")));
    add_row(QStringLiteral("Spacing"), spacing);

    auto* paper = new QWidget;
    auto* paper_layout = new QHBoxLayout(paper);
    paper_layout->setContentsMargins(0, 0, 0, 0);
    QStringList paper_texts;
    for (const PaperChoice& choice : PAPER_CHOICES) {
        paper_texts << choice.text;
    }
    paper_list = make_choice_list(paper_texts, SIZED_SHEET_TEXT, LIST_CHARACTERS);
    roll_width = new QLineEdit;
    set_width_in_characters(*roll_width, ENTRY_CHARACTERS);
    roll_width->setToolTip(QStringLiteral("The roll's width, with a roll of the width given"));
    paper_layout->addWidget(paper_list);
    paper_layout->addWidget(roll_width);
    paper_layout->addWidget(new QLabel(QStringLiteral("in")));
    add_row(QStringLiteral("Paper"), paper);

    leave_out = new QCheckBox(QStringLiteral("Leave out wells that cannot hang on the datum"));
    add_row(QString(), leave_out);

    message = make_message_label();
    QPalette palette = message->palette();
    palette.setColor(QPalette::WindowText, Qt::darkRed);
    message->setPalette(palette);
    layout->addWidget(message);

    QObject::connect(datum_list, &QComboBox::activated, datum_list,
                     [this](int) { run_guarded([&] { show_lacks(); }); });
}

void SectionDialog::build_buttons() {
    auto* buttons = new QHBoxLayout;
    open_button = new QPushButton(QStringLiteral("Open section\u2026"));
    save_button = new QPushButton(QStringLiteral("Save section\u2026"));
    draw_button = new QPushButton(QStringLiteral("Draw"));
    cancel_button = new QPushButton(QStringLiteral("Cancel"));
    for (QPushButton* button : {open_button, save_button, cancel_button}) {
        button->setAutoDefault(false);
    }
    draw_button->setDefault(true);
    buttons->addWidget(open_button);
    buttons->addWidget(save_button);
    buttons->addStretch();
    buttons->addWidget(draw_button);
    buttons->addWidget(cancel_button);
    static_cast<QVBoxLayout*>(layout())->addLayout(buttons);

    connect_button(add_button, [this] { add_wells(); });
    connect_button(remove_button, [this] { remove_well(); });
    connect_button(up_button, [this] { move_well(-1); });
    connect_button(down_button, [this] { move_well(+1); });
    connect_button(tops_table_button, [this] { choose_tops_table(); });
    connect_button(clear_tops_button, [this] { clear_tops_table(); });
    connect_button(survey_button, [this] { choose_survey(); });
    connect_button(clear_survey_button, [this] { clear_survey(); });
    connect_button(open_button, [this] { open_section(); });
    connect_button(save_button, [this] { save_section(); });
    connect_button(draw_button, [this] { accept(); });
    connect_button(cancel_button, [this] { reject(); });
}

void SectionDialog::show_request(const SectionRequest& request) {
    shown_ = request;
    name->setText(qt_text(section_name(request)));
    tops_table_ = request.tops_table;
    above->setText(request.above ? qt_text(number_text(*request.above)) : QString());
    below->setText(request.below ? qt_text(number_text(*request.below)) : QString());

    QStringList templates{COMPANION_TRACKS_TEXT};
    templates << setup_.template_names;
    set_list_choices(*template_list, templates);
    // A template file or a template no longer shipped is shown as the request names it.
    set_list_value(*template_list, request.log_template.empty() ? COMPANION_TRACKS_TEXT
                                                                : qt_text(request.log_template));

    set_list_value(*spacing_list,
                   request.spacing.kind == SpacingKind::Fixed ? FIXED_GAP_TEXT : PROPORTIONAL_TEXT);
    gap->setText(qt_text(number_text(request.spacing.gap_inches)));

    set_list_value(*paper_list, paper_choice_of(request.paper).text);
    roll_width->setText(request.paper.roll_width_inches
                            ? qt_text(number_text(*request.paper.roll_width_inches))
                            : QString());

    leave_out->setChecked(request.leave_out_unhung);
    surveys_ = request.surveys;
    show_wells(request.wells);
    show_datum_choices(request.datum);
}

void SectionDialog::show_wells(const std::vector<std::filesystem::path>& wells) {
    well_list->clear();
    for (const std::filesystem::path& path : wells) {
        auto* item = new QListWidgetItem(path_text(path.filename()));
        item->setData(Qt::UserRole, path_text(path));
        item->setToolTip(path_text(path));
        well_list->addItem(item);
    }
    survey_wells();
}

std::vector<std::filesystem::path> SectionDialog::shown_wells() const {
    std::vector<std::filesystem::path> wells;
    wells.reserve(static_cast<std::size_t>(well_list->count()));
    for (int row = 0; row < well_list->count(); ++row) {
        wells.emplace_back(well_list->item(row)->data(Qt::UserRole).toString().toStdString());
    }
    return wells;
}

void SectionDialog::survey_wells() {
    SectionRequest picked = shown_;
    picked.wells = shown_wells();
    picked.tops_table = tops_table_;
    picked.surveys = surveys_;
    survey_ = survey_section(picked);
    show_well_surveys();
    // The datum shown stays the choice while the wells change.
    tops_table_label->setText(tops_table_ ? path_text(tops_table_->filename())
                                          : QStringLiteral("each well's own"));
    clear_tops_button->setEnabled(tops_table_.has_value());
    show_datum_choices(shown_datum());
}

void SectionDialog::show_well_surveys() {
    for (int row = 0; row < well_list->count(); ++row) {
        QListWidgetItem* item = well_list->item(row);
        const std::filesystem::path path = item->data(Qt::UserRole).toString().toStdString();
        const SurveyedWell& picked = survey_.wells.at(static_cast<std::size_t>(row));
        std::string text = path.filename().string();
        QString tip = path_text(path);
        if (const auto chosen = surveys_.find(path); chosen != surveys_.end()) {
            text += " \u2014 survey " + chosen->second.filename().string();
            tip += QStringLiteral("\nSurvey: ") + path_text(chosen->second);
        } else if (picked.well && picked.well->survey_source) {
            const std::string source = survey_source_text(picked.well->survey_source);
            text += " \u2014 companion file's survey: " + source;
            tip += QStringLiteral("\nSurvey of its companion file: ") + qt_text(source);
        }
        item->setText(qt_text(text));
        item->setToolTip(tip);
    }
}

void SectionDialog::show_datum_choices(const SectionDatum& datum) {
    datum_list->clear();
    for (const std::string& top : datum_top_names(survey_)) {
        datum_list->addItem(qt_text(top), qt_text(datum_kind_text(DatumKind::Top)));
    }
    datum_list->addItem(ELEVATION_DATUM_TEXT, qt_text(datum_kind_text(DatumKind::Elevation)));
    datum_list->addItem(DEPTH_DATUM_TEXT, qt_text(datum_kind_text(DatumKind::Depth)));
    if (datum.kind == DatumKind::Top) {
        // A top fewer than two wells have stays the choice, so that the lacks name the wells.
        set_list_value(*datum_list, qt_text(datum.top));
    } else {
        datum_list->setCurrentIndex(datum_list->findData(qt_text(datum_kind_text(datum.kind))));
    }
    show_lacks();
}

SectionDatum SectionDialog::shown_datum() const {
    const int index = datum_list->currentIndex();
    const std::string shown = list_value(*datum_list).toStdString();
    if (index < 0) {
        return shown.empty() ? SectionDatum{} : SectionDatum{DatumKind::Top, shown};
    }
    const std::optional<DatumKind> kind =
        parse_datum_kind(datum_list->itemData(index).toString().toStdString());
    if (kind == DatumKind::Top) {
        return {DatumKind::Top, shown};
    }
    return {kind.value_or(DatumKind::Depth), {}};
}

void SectionDialog::show_lacks() {
    if (survey_.wells.empty()) {
        lacks->setText(QStringLiteral("Add two to twenty LAS files."));
        return;
    }
    const SectionDatum datum = shown_datum();
    std::vector<std::string> lacking = datum_lacks(survey_, datum);
    const std::vector<std::string> faults = survey_faults(survey_);
    lacking.insert(lacking.end(), faults.begin(), faults.end());
    QStringList lines;
    if (lacking.empty()) {
        lines << qt_text("Every well can hang on " + datum_words(datum) + ".");
    }
    for (const std::string& sentence : lacking) {
        lines << qt_text(sentence);
    }
    if (const std::vector<std::string> in_tvd = tvd_well_names(survey_); !in_tvd.empty()) {
        lines << qt_text(tvd_sentence(in_tvd));
    }
    lacks->setText(lines.join(QLatin1Char('\n')));
}

SectionRequest SectionDialog::shown_request() const {
    SectionRequest request = shown_;
    request.name = text_of(*name);
    request.wells = shown_wells();
    request.datum = shown_datum();
    request.above = distance_from_text("Above the datum", text_of(*above));
    request.below = distance_from_text("Below the datum", text_of(*below));
    const QString chosen_template = list_value(*template_list);
    request.log_template =
        chosen_template == COMPANION_TRACKS_TEXT ? std::string() : chosen_template.toStdString();
    request.tops_table = tops_table_;
    request.surveys.clear();
    for (const std::filesystem::path& well : request.wells) {
        if (const auto chosen = surveys_.find(well); chosen != surveys_.end()) {
            request.surveys.insert(*chosen);
        }
    }
    request.spacing.kind = list_value(*spacing_list) == PROPORTIONAL_TEXT
                               ? SpacingKind::Proportional
                               : SpacingKind::Fixed;
    const double gap_inches = parse_depth_text("The gap between columns", text_of(*gap));
    if (!std::isfinite(gap_inches) || gap_inches <= 0) {
        throw UserError("The gap between columns must be a positive number of inches.");
    }
    request.spacing.gap_inches = gap_inches;
    const QString paper = list_value(*paper_list);
    const auto found = std::find_if(PAPER_CHOICES.begin(), PAPER_CHOICES.end(),
                                    [&](const PaperChoice& entry) { return entry.text == paper; });
    const PaperChoice& choice = found != PAPER_CHOICES.end() ? *found : PAPER_CHOICES.front();
    request.paper.sheet = choice.sheet;
    if (choice.sheet == SectionSheet::Tiles) {
        request.paper.tiles = choice.tiles;
    }
    request.paper.roll_width_inches.reset();
    if (choice.roll_width) {
        const std::optional<double> width =
            distance_from_text("The roll's width", text_of(*roll_width));
        if (!width || *width <= 0) {
            throw UserError("The roll's width must be a positive number of inches.");
        }
        request.paper.roll_width_inches = width;
    }
    request.leave_out_unhung = leave_out->isChecked();
    return request;
}

void SectionDialog::accept() {
    try {
        const SectionRequest request = shown_request();
        check_section_well_count(request.wells.size());
        // A survey that does not read stops the drawing, whether or not wells may be left out.
        if (const std::vector<std::string> faults = survey_faults(survey_); !faults.empty()) {
            throw UserError(faults.front());
        }
        const std::vector<std::string> lacking = datum_lacks(survey_, request.datum);
        if (!lacking.empty() && !request.leave_out_unhung) {
            throw UserError(lacking.front());
        }
        accepted_ = request;
    } catch (const std::exception& error) {
        message->setText(QString::fromStdString(error.what()));
        return;
    }
    message->clear();
    QDialog::accept();
}

void SectionDialog::add_wells() {
    const std::vector<std::filesystem::path> chosen =
        setup_.services.open_files("Select LAS files", setup_.input_folder, LAS_FILTERS);
    if (chosen.empty()) {
        return;
    }
    std::vector<std::filesystem::path> wells = shown_wells();
    try {
        for (const std::filesystem::path& path : chosen) {
            wells.push_back(resolved_path(path));
        }
    } catch (const std::exception& error) {
        message->setText(QString::fromStdString(error.what()));
        return;
    }
    show_wells(wells);
    well_list->setCurrentRow(well_list->count() - 1);
}

void SectionDialog::remove_well() {
    const int row = well_list->currentRow();
    if (row < 0) {
        return;
    }
    std::vector<std::filesystem::path> wells = shown_wells();
    surveys_.erase(wells[static_cast<std::size_t>(row)]);
    wells.erase(wells.begin() + row);
    show_wells(wells);
    well_list->setCurrentRow(std::min(row, well_list->count() - 1));
}

void SectionDialog::move_well(int step) {
    const int row = well_list->currentRow();
    const int to = row + step;
    if (row < 0 || to < 0 || to >= well_list->count()) {
        return;
    }
    // The order changes no well's tops: the survey stays, only the list moves.
    std::swap(survey_.wells[static_cast<std::size_t>(row)],
              survey_.wells[static_cast<std::size_t>(to)]);
    QListWidgetItem* item = well_list->takeItem(row);
    well_list->insertItem(to, item);
    well_list->setCurrentRow(to);
    show_lacks();
}

void SectionDialog::choose_tops_table() {
    const std::optional<std::filesystem::path> chosen =
        setup_.services.open_file("Select a tops table", setup_.input_folder, CSV_FILTERS);
    if (!chosen) {
        return;
    }
    tops_table_ = *chosen;
    survey_wells();
}

void SectionDialog::clear_tops_table() {
    tops_table_.reset();
    survey_wells();
}

void SectionDialog::choose_survey() {
    const int row = well_list->currentRow();
    if (row < 0) {
        return;
    }
    const std::optional<std::filesystem::path> chosen =
        setup_.services.open_file("Select a deviation survey", setup_.input_folder, CSV_FILTERS);
    if (!chosen) {
        return;
    }
    try {
        surveys_[shown_wells()[static_cast<std::size_t>(row)]] = resolved_path(*chosen);
    } catch (const std::exception& error) {
        message->setText(QString::fromStdString(error.what()));
        return;
    }
    survey_wells();
}

void SectionDialog::clear_survey() {
    const int row = well_list->currentRow();
    if (row < 0 || surveys_.erase(shown_wells()[static_cast<std::size_t>(row)]) == 0) {
        return;
    }
    survey_wells();
}

void SectionDialog::open_section() {
    const std::optional<std::filesystem::path> chosen =
        setup_.services.open_file("Open section", setup_.output_folder, SECTION_FILTERS);
    if (!chosen) {
        return;
    }
    try {
        show_request(read_section_file(*chosen));
        message->clear();
    } catch (const std::exception& error) {
        setup_.services.show_error("Section file error", error.what());
    }
}

void SectionDialog::save_section() const {
    SectionRequest request;
    try {
        request = shown_request();
    } catch (const std::exception& error) {
        message->setText(QString::fromStdString(error.what()));
        return;
    }
    const std::filesystem::path suggested =
        setup_.output_folder / (section_name(request) + ".json");
    const std::optional<std::filesystem::path> chosen =
        setup_.services.save_file("Save section", suggested, SECTION_FILTERS);
    if (!chosen) {
        return;
    }
    try {
        save_section_file(*chosen, request);
        message->setText(qt_text("Saved " + chosen->filename().string() + "."));
    } catch (const std::exception& error) {
        setup_.services.show_error("Section file error", error.what());
    }
}

}  // namespace strata
