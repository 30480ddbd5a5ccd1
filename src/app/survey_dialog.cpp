#include "app/survey_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/dialog_parts.h"
#include "common/note.h"
#include "common/number_format.h"
#include "common/user_error.h"

namespace strata {

namespace {

QString qt_text(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

std::string survey_source_text(const std::optional<SurveySource>& source) {
    if (!source) {
        return "No survey";
    }
    if (!source->file.empty()) {
        return "CSV file " + source->file;
    }
    if (!source->section.empty()) {
        return "Section " + source->section;
    }
    return "Curves " + source->inclination_curve + " and " + source->azimuth_curve;
}

std::string survey_summary(const DeviationSurvey& survey) {
    const std::string unit(depth_unit_text(survey.unit));
    const PathStation& last = survey.stations.back();
    return std::to_string(survey.stations.size()) + " stations from MD 0; deepest MD " +
           format_depth(last.measured.md) + " " + unit + ", TVD " + format_depth(last.tvd) + " " +
           unit + ".";
}

SurveyDialog::SurveyDialog(const SurveyChoice& shown, const std::vector<SurveySource>& offered,
                           SurveyReader read, CsvChooser choose_csv, QWidget* parent)
    : QDialog(parent), read_(std::move(read)), choose_csv_(std::move(choose_csv)) {
    setWindowTitle(QStringLiteral("Survey"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    source_list = new QComboBox;
    csv_button = new QPushButton(QStringLiteral("CSV file\u2026"));
    auto* source_row = new QHBoxLayout;
    source_row->addWidget(source_list, 1);
    source_row->addWidget(csv_button);
    form->addRow(QStringLiteral("Deviation survey"), source_row);
    tvd_label = new QCheckBox(QStringLiteral("TVD"));
    tvdss_label = new QCheckBox(QStringLiteral("TVDSS"));
    auto* labels_row = new QHBoxLayout;
    labels_row->addWidget(new QLabel(QStringLiteral("MD")));
    labels_row->addWidget(tvd_label);
    labels_row->addWidget(tvdss_label);
    labels_row->addStretch(1);
    form->addRow(QStringLiteral("Depth labels"), labels_row);
    tvd_axis = new QCheckBox(QStringLiteral("Draw the log in TVD"));
    tvd_axis->setToolTip(QStringLiteral(
        "The vertical scale applies to true vertical depth: each station drawn at its TVD, "
        "a stretch of hole that runs sideways shorter on paper."));
    form->addRow(QStringLiteral("Depth axis"), tvd_axis);
    layout->addLayout(form);
    summary = new QLabel;
    summary->setWordWrap(true);
    summary->setTextFormat(Qt::PlainText);
    layout->addWidget(summary);
    const DialogButtons buttons = add_ok_cancel_buttons(*this, *layout);
    ok_button = buttons.ok;
    cancel_button = buttons.cancel;

    add_source(std::nullopt);
    for (const SurveySource& source : offered) {
        add_source(source);
    }
    select_source(shown.source);
    const auto labelled = [&](DepthLabel label) {
        return std::find(shown.depth_labels.begin(), shown.depth_labels.end(), label) !=
               shown.depth_labels.end();
    };
    tvd_label->setChecked(labelled(DepthLabel::Tvd));
    tvdss_label->setChecked(labelled(DepthLabel::Tvdss));
    tvd_axis->setChecked(shown.depth_axis == DepthAxis::Tvd);
    show_selected();

    connect(source_list, &QComboBox::currentIndexChanged, this, [this](int) { show_selected(); });
    connect(csv_button, &QPushButton::clicked, this, [this] {
        if (const std::optional<std::string> file = choose_csv_()) {
            select_source(SurveySource{*file, "", ""});
        }
    });
}

void SurveyDialog::add_source(const std::optional<SurveySource>& source) {
    sources_.push_back(source);
    source_list->addItem(qt_text(survey_source_text(source)));
}

void SurveyDialog::select_source(const std::optional<SurveySource>& source) {
    auto found = std::find(sources_.begin(), sources_.end(), source);
    if (found == sources_.end()) {
        add_source(source);
        found = std::prev(sources_.end());
    }
    source_list->setCurrentIndex(static_cast<int>(std::distance(sources_.begin(), found)));
}

std::optional<SurveySource> SurveyDialog::selected_source() const {
    const int index = source_list->currentIndex();
    return index >= 0 ? sources_.at(static_cast<std::size_t>(index)) : std::nullopt;
}

void SurveyDialog::show_selected() {
    const std::optional<SurveySource> source = selected_source();
    tvd_label->setEnabled(source.has_value());
    tvdss_label->setEnabled(source.has_value() && tvdss_known_);
    tvd_axis->setEnabled(source.has_value());
    if (!source) {
        summary->setText(QStringLiteral("Depths are measured depths (MD) alone."));
        ok_button->setEnabled(true);
        return;
    }
    try {
        const DeviationSurvey survey = read_(*source);
        std::string text = survey_summary(survey);
        for (const Note& note : survey.notes) {
            text += '\n';
            text += note_text(note);
        }
        summary->setText(qt_text(text));
        ok_button->setEnabled(true);
    } catch (const UserError& error) {
        summary->setText(QString::fromUtf8(error.what()));
        ok_button->setEnabled(false);
    }
}

void SurveyDialog::hold_back_tvdss(const QString& why) {
    tvdss_known_ = false;
    tvdss_label->setChecked(false);
    tvdss_label->setEnabled(false);
    tvdss_label->setToolTip(why);
}

SurveyChoice SurveyDialog::choice() const {
    SurveyChoice choice{selected_source(), {}};
    if (choice.source && tvd_axis->isChecked()) {
        choice.depth_axis = DepthAxis::Tvd;
    }
    if (choice.source && (tvd_label->isChecked() || tvdss_label->isChecked())) {
        choice.depth_labels.push_back(DepthLabel::Md);
        if (tvd_label->isChecked()) {
            choice.depth_labels.push_back(DepthLabel::Tvd);
        }
        if (tvdss_label->isChecked()) {
            choice.depth_labels.push_back(DepthLabel::Tvdss);
        }
    }
    return choice;
}

}  // namespace strata
