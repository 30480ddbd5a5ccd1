#pragma once
// The Section dialog: the LAS files of a correlation section in their order left to right, each
// with its deviation survey (its companion file's, or a CSV chosen here), a tops table for them
// all, the datum (the tops the wells have, elevation or depth), the template, the window of depth,
// the spacing and the paper; what each well lacks for the datum, and which wells hang in TVD, is
// shown as the choices change. Draw checks the choices and stays open on the first fault; a section
// file can be opened into the dialog and the choices saved as one.

#include <QDialog>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <map>
#include <optional>

#include "app/section_survey.h"
#include "app/window_services.h"
#include "section/section_request.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace strata {

// The list entries that are not a top or a template's name.
inline const QString ELEVATION_DATUM_TEXT = QStringLiteral("Elevation");
inline const QString DEPTH_DATUM_TEXT = QStringLiteral("Depth");
inline const QString COMPANION_TRACKS_TEXT = QStringLiteral("Each well's own tracks");
inline const QString FIXED_GAP_TEXT = QStringLiteral("Fixed gap");
inline const QString PROPORTIONAL_TEXT = QStringLiteral("Proportional to distance");
inline const QString SIZED_SHEET_TEXT = QStringLiteral("One sheet sized to the section");
inline const QString ROLL_WIDTH_TEXT = QStringLiteral("A roll of the width given");
inline const QString TABLOID_TEXT = QStringLiteral("Tabloid landscape");
inline const QString A3_TEXT = QStringLiteral("A3 landscape");
inline const QString LETTER_TILES_TEXT = QStringLiteral("Letter tiles");
inline const QString A4_TILES_TEXT = QStringLiteral("A4 tiles");

struct SectionDialogSetup {
    QStringList template_names;           // the window's templates
    std::filesystem::path input_folder;   // where the LAS and tops pickers start
    std::filesystem::path output_folder;  // where section files are offered
    WindowServices services;              // the file dialogs and error messages
};

class SectionDialog : public QDialog {
  public:
    explicit SectionDialog(SectionDialogSetup setup, QWidget* parent = nullptr);

    // The section as the dialog shows it, with what the dialog does not show (the unit, the
    // scale, the aliases, a shaded zone) as the request last shown gave it. Throws UserError
    // "Above the datum '{text}' is not a number." and the like, "The gap between columns must be
    // a positive number of inches.", "The roll's width must be a positive number of inches."
    SectionRequest shown_request() const;
    // What Draw accepted.
    const SectionRequest& accepted_request() const { return accepted_; }
    // Shows `request` in every field and reads its wells anew.
    void show_request(const SectionRequest& request);

    // Draw: keeps shown_request() and closes when it holds 2 to 20 wells that can all hang on
    // its datum (or Leave out is ticked); otherwise shows the first fault and stays open.
    void accept() override;

    // The buttons' commands, through the services' file dialogs.
    void add_wells();
    void remove_well();
    void move_well(int step);  // -1 up, +1 down
    void choose_tops_table();
    void clear_tops_table();
    // The selected well's survey CSV, over its companion file's; cleared, the companion file's
    // survey (if any) stands again.
    void choose_survey();
    void clear_survey();
    void open_section();
    void save_section() const;
    // Shows what each well lacks for the datum shown, the surveys that do not read and the wells
    // that hang in TVD.
    void show_lacks();

    QLineEdit* name = nullptr;
    QListWidget* well_list = nullptr;  // file names (and surveys) shown; path in Qt::UserRole
    QPushButton* add_button = nullptr;
    QPushButton* remove_button = nullptr;
    QPushButton* up_button = nullptr;
    QPushButton* down_button = nullptr;
    QPushButton* survey_button = nullptr;        // Survey...: a CSV for the selected well
    QPushButton* clear_survey_button = nullptr;  // No survey: the selected well's CSV let go
    QLabel* tops_table_label = nullptr;
    QPushButton* tops_table_button = nullptr;
    QPushButton* clear_tops_button = nullptr;
    QComboBox* datum_list = nullptr;  // datum_top_names, then Elevation and Depth
    QComboBox* template_list = nullptr;
    QLineEdit* above = nullptr;  // blank: the span of the wells' data
    QLineEdit* below = nullptr;
    QComboBox* spacing_list = nullptr;
    QLineEdit* gap = nullptr;         // inches; the mean gap when proportional
    QComboBox* paper_list = nullptr;  // the sheets the section prints on
    QLineEdit* roll_width = nullptr;  // inches, with ROLL_WIDTH_TEXT
    QCheckBox* leave_out = nullptr;
    QLabel* lacks = nullptr;    // one line a well that cannot hang, or that all can
    QLabel* message = nullptr;  // the fault that kept the dialog open, or what was saved
    QPushButton* open_button = nullptr;
    QPushButton* save_button = nullptr;
    QPushButton* draw_button = nullptr;
    QPushButton* cancel_button = nullptr;

  private:
    void build_fields();
    void build_buttons();
    void survey_wells();
    void show_datum_choices(const SectionDatum& datum);
    SectionDatum shown_datum() const;
    std::vector<std::filesystem::path> shown_wells() const;
    void show_wells(const std::vector<std::filesystem::path>& wells);
    void show_well_surveys();

    SectionDialogSetup setup_;
    SectionRequest shown_;  // the request last shown, for the choices the dialog leaves alone
    std::optional<std::filesystem::path> tops_table_;
    SectionSurvey survey_;
    std::map<std::filesystem::path, std::filesystem::path> surveys_;  // chosen here, by well
    SectionRequest accepted_;
};

}  // namespace strata
