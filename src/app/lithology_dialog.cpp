#include "app/lithology_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/dialog_parts.h"
#include "app/form_widgets.h"
#include "app/lithology_row.h"
#include "app/track_options.h"
#include "common/blank_text.h"
#include "common/user_error.h"
#include "config/lithology_keys.h"
#include "config/lithology_validation.h"
#include "csv_import/lithology_csv.h"

namespace strata {

namespace {

constexpr int VALUE_CHARACTERS = 9;
constexpr int LITHOLOGY_CHARACTERS = 16;
constexpr int CURVE_CHARACTERS = 14;
constexpr int SOURCE_CHARACTERS = 16;
constexpr int FILE_CHARACTERS = 28;
constexpr int PROBLEM_WRAP_PIXELS = 480;
const QString NO_LITHOLOGY_TEXT = QStringLiteral("(none)");

QString qt_text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "(none)", then each rock by its name with its key as the entry's data.
QComboBox* make_lithology_list(const std::string& key) {
    auto* list = make_choice_list({NO_LITHOLOGY_TEXT}, NO_LITHOLOGY_TEXT, LITHOLOGY_CHARACTERS);
    for (const std::string_view known : lithology_keys()) {
        list->addItem(qt_text(lithology_name(known)), qt_text(known));
    }
    if (!key.empty()) {
        set_list_value(*list, qt_text(lithology_name(key)));
    }
    return list;
}

std::string shown_key(const QComboBox& list) {
    const int index = list.findText(list_value(list), Qt::MatchExactly | Qt::MatchCaseSensitive);
    return index > 0 ? list.itemData(index).toString().toStdString() : std::string();
}

std::vector<LithologyLine> shown_lines(const std::vector<LithologyLineFields>& fields) {
    std::vector<LithologyLine> lines;
    lines.reserve(fields.size());
    for (const LithologyLineFields& line : fields) {
        lines.push_back({line.value->text().toStdString(), shown_key(*line.lithology)});
    }
    return lines;
}

QString given_source(const LithologySource& source) {
    if (!source.codes.empty()) {
        return CODES_SOURCE_TEXT;
    }
    if (!source.file.empty() || !source.intervals.empty()) {
        return TABLE_SOURCE_TEXT;
    }
    return CUTOFFS_SOURCE_TEXT;
}

std::vector<std::string> curve_names(const QStringList& curves) {
    std::vector<std::string> names;
    for (const QString& name : curves) {
        names.push_back(name.toStdString());
    }
    return names;
}

// The box of code or cutoff lines: at least LITHOLOGY_LINES, one more than `given`.
QGroupBox* lines_box(const QString& title, const QString& value_header,
                     std::vector<LithologyLineFields>& lines, std::size_t given,
                     const QString& hint) {
    auto* box = new QGroupBox(title);
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(value_header), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Lithology")), 0, 1);
    const std::size_t count = std::max(LITHOLOGY_LINES, given + 1);
    for (std::size_t k = 0; k < count; ++k) {
        LithologyLineFields line{new QLineEdit, make_lithology_list({})};
        set_width_in_characters(*line.value, VALUE_CHARACTERS);
        const int grid_row = static_cast<int>(k) + 1;
        grid->addWidget(line.value, grid_row, 0);
        grid->addWidget(line.lithology, grid_row, 1);
        lines.push_back(line);
    }
    auto* note = new QLabel(hint);
    note->setWordWrap(true);
    grid->addWidget(note, static_cast<int>(count) + 1, 0, 1, 2);
    return box;
}

}  // namespace

void offer_lithology_choice(QComboBox& curve_list) {
    curve_list.addItem(qt_text(LITHOLOGY_CHOICE_TEXT));
}

LithologyDialog::LithologyDialog(std::size_t track_number,
                                 const std::optional<TrackRequest>& column,
                                 const std::string& row_curve, const QStringList& well_curves,
                                 std::filesystem::path las_path, ChooseLithologyTable choose_table,
                                 QWidget* parent)
    : QDialog(parent),
      number_(track_number),
      well_curves_(well_curves),
      las_path_(std::move(las_path)),
      choose_table_(std::move(choose_table)) {
    if (column && column->lithology) {
        given_ = *column;
    } else {
        given_.curve = row_curve;
        given_.lithology.emplace();
    }
    accepted_ = given_;
    setWindowTitle(QStringLiteral("Track %1 lithology").arg(track_number));
    auto* layout = new QVBoxLayout(this);

    auto* source_row = new QHBoxLayout;
    source_row->addWidget(new QLabel(QStringLiteral("Intervals from")));
    source = make_choice_list({TABLE_SOURCE_TEXT, CODES_SOURCE_TEXT, CUTOFFS_SOURCE_TEXT},
                              given_source(*given_.lithology), SOURCE_CHARACTERS);
    source_row->addWidget(source);
    source_row->addStretch(1);
    layout->addLayout(source_row);

    curve_row_ = new QWidget;
    auto* curve_layout = new QHBoxLayout(curve_row_);
    curve_layout->setContentsMargins(0, 0, 0, 0);
    curve_layout->addWidget(new QLabel(QStringLiteral("Curve")));
    curve = make_choice_list(well_curves, qt_text(given_.curve), CURVE_CHARACTERS);
    curve_layout->addWidget(curve);
    curve_layout->addStretch(1);
    layout->addWidget(curve_row_);

    table_box_ = build_table_box();
    layout->addWidget(table_box_);
    const LithologySource& given = *given_.lithology;
    codes_box_ =
        lines_box(QStringLiteral("Codes"), QStringLiteral("Code"), codes, given.codes.size(),
                  QStringLiteral("Each code of the curve and the rock it stands for."));
    for (std::size_t k = 0; k < given.codes.size(); ++k) {
        codes[k].value->setText(qt_text(number_text(given.codes[k].code)));
        set_list_value(*codes[k].lithology, qt_text(lithology_name(given.codes[k].lithology)));
    }
    layout->addWidget(codes_box_);
    cutoffs_box_ = lines_box(
        QStringLiteral("Cutoffs"), QStringLiteral("Below"), cutoffs, given.cutoffs.size(),
        QStringLiteral("Rising values: the curve below each is its rock; the last, left blank, "
                       "takes every greater value."));
    for (std::size_t k = 0; k < given.cutoffs.size(); ++k) {
        const LithologyCutoff& cutoff = given.cutoffs[k];
        cutoffs[k].value->setText(cutoff.below ? qt_text(number_text(*cutoff.below)) : QString());
        set_list_value(*cutoffs[k].lithology, qt_text(lithology_name(cutoff.lithology)));
    }
    layout->addWidget(cutoffs_box_);

    problem = make_problem_label(PROBLEM_WRAP_PIXELS);
    layout->addWidget(problem);

    const DialogButtons buttons = add_ok_cancel_buttons(*this, *layout);
    ok_button = buttons.ok;
    cancel_button = buttons.cancel;
    connect(source, &QComboBox::currentIndexChanged, this, [this](int) { show_source_parts(); });
    show_source_parts();
}

QGroupBox* LithologyDialog::build_table_box() {
    auto* box = new QGroupBox(QStringLiteral("Table file"));
    auto* row = new QHBoxLayout(box);
    table_file = new QLineEdit(qt_text(given_.lithology->file));
    table_file->setPlaceholderText(QStringLiteral("a CSV of top, base and lithology"));
    set_width_in_characters(*table_file, FILE_CHARACTERS);
    row->addWidget(table_file);
    choose_table_button = new QPushButton(QStringLiteral("Choose\u2026"));
    row->addWidget(choose_table_button);
    connect(choose_table_button, &QPushButton::clicked, this, [this] {
        if (!choose_table_) {
            return;
        }
        if (const std::optional<std::string> chosen = choose_table_()) {
            table_file->setText(qt_text(*chosen));
        }
    });
    return box;
}

void LithologyDialog::show_source_parts() {
    const QString shown = list_value(*source);
    table_box_->setVisible(shown == TABLE_SOURCE_TEXT);
    curve_row_->setVisible(shown != TABLE_SOURCE_TEXT);
    codes_box_->setVisible(shown == CODES_SOURCE_TEXT);
    cutoffs_box_->setVisible(shown == CUTOFFS_SOURCE_TEXT);
}

TrackRequest LithologyDialog::shown_column() const {
    TrackRequest column;
    column.width_in = given_.width_in;
    LithologySource& lithology = column.lithology.emplace();
    const QString shown = list_value(*source);
    if (shown == TABLE_SOURCE_TEXT) {
        lithology.file = std::string(trim_blanks(table_file->text().toStdString()));
        if (lithology.file.empty()) {
            throw UserError("Track " + std::to_string(number_) +
                            " lithology: choose its table file.");
        }
    } else {
        column.curve = list_value(*curve).toStdString();
        if (shown == CODES_SOURCE_TEXT) {
            lithology.codes = codes_from_lines(number_, shown_lines(codes));
        } else {
            lithology.cutoffs = cutoffs_from_lines(number_, shown_lines(cutoffs));
        }
    }
    check_lithology_track(number_, column, curve_names(well_curves_));
    if (!lithology.file.empty()) {
        // Read as the Plot reads it, for its sentence; the Plot reads it again.
        read_lithology_csv(las_path_.parent_path() / lithology.file);
    }
    return column;
}

void LithologyDialog::accept() {
    try {
        accepted_ = shown_column();
    } catch (const std::exception& error) {
        problem->setText(QString::fromStdString(error.what()));
        return;
    }
    problem->clear();
    QDialog::accept();
}

}  // namespace strata
