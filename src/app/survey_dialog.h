#pragma once
// The Survey dialog: where the open well's deviation survey comes from (a CSV file, the well's
// inclination and azimuth curves or a LAS 3.0 survey data set of its file, or none) and which
// depths label the depth grid beside MD; it shows what the chosen survey gives, or its fault.

#include <QDialog>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/deviation_survey.h"
#include "config/survey_request.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace strata {

// What the form keeps of a survey: its source, the depth labels (empty: MD alone) and the depth
// the log is drawn in.
struct SurveyChoice {
    std::optional<SurveySource> source;
    std::vector<DepthLabel> depth_labels;
    DepthAxis depth_axis = DepthAxis::Md;

    bool operator==(const SurveyChoice&) const = default;
};

// "No survey", "CSV file deviation.csv", "Curves DEVI and HAZI" or "Section Inclinometry".
std::string survey_source_text(const std::optional<SurveySource>& source);

// "7 stations from MD 0; deepest MD 600 m, TVD 598.62 m." for a read survey.
std::string survey_summary(const DeviationSurvey& survey);

class SurveyDialog : public QDialog {
  public:
    // Reads a source into its survey, or throws UserError with its sentence.
    using SurveyReader = std::function<DeviationSurvey(const SurveySource&)>;
    // Asks for a CSV file and gives its name as the record keeps it; nothing when cancelled.
    using CsvChooser = std::function<std::optional<std::string>()>;

    // `offered`: the sources the well itself holds (its curves, its survey data sets), listed
    // after "No survey"; `shown` is selected (and listed, if it is a CSV file).
    SurveyDialog(const SurveyChoice& shown, const std::vector<SurveySource>& offered,
                 SurveyReader read, CsvChooser choose_csv, QWidget* parent = nullptr);

    // Keeps TVDSS off, with `why` in its tooltip: the well states no reference elevation.
    void hold_back_tvdss(const QString& why);

    // The choice as the dialog shows it: TVD and TVDSS as ticked, after MD, and the log in TVD
    // when ticked, only with a source.
    SurveyChoice choice() const;

    QComboBox* source_list = nullptr;
    QPushButton* csv_button = nullptr;  // CSV file...: adds the file chosen and selects it
    QCheckBox* tvd_label = nullptr;
    QCheckBox* tvdss_label = nullptr;
    QCheckBox* tvd_axis = nullptr;     // the log drawn in TVD, MD labelled beside it
    QLabel* summary = nullptr;         // what the selected survey gives, or its sentence
    QPushButton* ok_button = nullptr;  // disabled while the selected survey is in error
    QPushButton* cancel_button = nullptr;

  private:
    void add_source(const std::optional<SurveySource>& source);
    void select_source(const std::optional<SurveySource>& source);
    std::optional<SurveySource> selected_source() const;
    void show_selected();

    std::vector<std::optional<SurveySource>> sources_;  // in the list's order
    bool tvdss_known_ = true;  // the well states the elevation TVDSS is taken from
    SurveyReader read_;
    CsvChooser choose_csv_;
};

}  // namespace strata
