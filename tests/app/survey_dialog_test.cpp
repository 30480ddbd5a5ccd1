// Survey...: the open well's deviation survey chosen in the Survey dialog (a CSV file, the well's
// inclination and azimuth curves or its LAS 3.0 survey data set), with the depths labelled beside
// MD, on its way into the form, the request and the companion file.

#include "app/survey_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <filesystem>
#include <functional>

#include "app/form_widgets.h"
#include "app_test_support.h"
#include "config/companion_json.h"
#include "config/las_inspection.h"

namespace strata {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::WindowUnderTest;

SurveyDialog& as_survey_dialog(QDialog& dialog) {
    auto* survey = dynamic_cast<SurveyDialog*>(&dialog);
    if (survey == nullptr) {
        throw std::runtime_error("not the survey dialog");
    }
    return *survey;
}

// What the dialog showed when it opened and after the user's work.
struct SurveyDialogView {
    std::vector<std::string> sources;
    std::string selected;
    std::string summary;
    bool ok_enabled = false;
    bool tvd_enabled = false;
};

SurveyDialogView view_of(const SurveyDialog& dialog) {
    std::vector<std::string> sources;
    for (const QString& source : list_choices(*dialog.source_list)) {
        sources.push_back(source.toStdString());
    }
    return {sources, dialog.source_list->currentText().toStdString(),
            dialog.summary->text().toStdString(), dialog.ok_button->isEnabled(),
            dialog.tvd_label->isEnabled()};
}

// A vertical well of 1000 to 1200 ft carrying its own DEVI and HAZI, with a survey CSV (of a
// hole building below it) in a folder beside it.
class SurveyWindow : public ::testing::Test {
  protected:
    TempFolder folder;
    WindowUnderTest window{folder.path()};
    LogPlotApp& app = *window.app;
    fs::path wells = folder.path() / "wells";
    fs::path las = wells / "deviated.las";
    fs::path csv = wells / "surveys" / "deviated survey.csv";

    void SetUp() override {
        fs::create_directories(csv.parent_path());
        const auto depths = testing::depth_stations(1000, 1200, 0.5);
        testing::write_las(las, "FT", depths,
                           {{"GR", "GAPI", testing::curve_between(depths, 1000, 1200, 60)},
                            {"DEVI", "DEG", std::vector<double>(depths.size(), 0.0)},
                            {"HAZI", "DEG", std::vector<double>(depths.size(), 45.0)}});
        testing::write_text(csv, "MD,INC,AZI\n0,0,0\n1000,0,0\n1300,60,90\n");
        app.load_las(las);
        testing::wait_until_idle(app);
        ASSERT_TRUE(window.desktop.errors.empty()) << window.desktop.errors[0].message;
    }

    // Presses Survey... with `work` as what the user does in the dialog; the view it opened on.
    SurveyDialogView run_dialog(std::function<void(SurveyDialog&)> work) {
        SurveyDialogView opened;
        window.desktop.dialog_steps.push_back([&](QDialog& dialog) {
            SurveyDialog& survey = as_survey_dialog(dialog);
            opened = view_of(survey);
            work(survey);
        });
        app.widgets().survey_button->click();
        return opened;
    }

    PlotRequest request() const {
        return request_from_form(las, inspect_las(las), app.form_values());
    }
};

TEST(SurveyButton, SitsBesideTopsInAColumnOfItsOwnAndWaitsForAWell) {
    TempFolder folder;
    WindowUnderTest window{folder.path()};
    const LogPlotApp& app = *window.app;
    QPushButton* button = app.widgets().survey_button;
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Survey\u2026"));
    EXPECT_FALSE(button->isEnabled());
    QGridLayout& grid = *app.widgets().body_grid;
    int row = 0, column = 0, row_span = 0, column_span = 0;
    grid.getItemPosition(grid.indexOf(button->parentWidget()), &row, &column, &row_span,
                         &column_span);
    EXPECT_EQ(std::make_tuple(row, column, column_span), std::make_tuple(1, 5, 1));
    // Nothing else of the form is in that column but the full heading's box at the foot.
    const QWidget* heading = app.widgets().full_heading;
    for (int r = 0; r < grid.rowCount(); ++r) {
        const QLayoutItem* item = grid.itemAtPosition(r, 5);
        if (r != 1 && item != nullptr) {
            const QWidget* cell = item->widget();
            EXPECT_TRUE(cell != nullptr && (cell == heading || cell->isAncestorOf(heading))) << r;
        }
    }
    window.app->choose_survey();
    EXPECT_TRUE(window.desktop.dialog_titles.empty());
    ASSERT_EQ(window.desktop.warnings.size(), 1u);
    EXPECT_EQ(window.desktop.warnings[0].message, "Select a LAS or CSV file first.");
}

TEST_F(SurveyWindow, TheWellsCurvesAreOfferedAndOkKeepsThemWithTheDepthLabels) {
    EXPECT_TRUE(app.widgets().survey_button->isEnabled());
    EXPECT_FALSE(request().survey.has_value());
    SurveyDialogView picked;
    const SurveyDialogView opened = run_dialog([&](SurveyDialog& dialog) {
        testing::user_picks(*dialog.source_list, "Curves DEVI and HAZI");
        dialog.tvd_label->setChecked(true);
        dialog.tvd_axis->setChecked(true);
        picked = view_of(dialog);
        dialog.ok_button->click();
    });
    EXPECT_EQ(window.desktop.dialog_titles, std::vector<std::string>{"Survey"});
    EXPECT_EQ(opened.sources, (std::vector<std::string>{"No survey", "Curves DEVI and HAZI"}));
    EXPECT_EQ(opened.selected, "No survey");
    EXPECT_FALSE(opened.tvd_enabled) << "no depth labels without a survey";
    EXPECT_TRUE(picked.tvd_enabled);
    EXPECT_TRUE(picked.ok_enabled);
    // A vertical well: 401 stations and the one added at MD 0, TVD equal to MD.
    EXPECT_EQ(picked.summary.substr(0, picked.summary.find('\n')),
              "402 stations from MD 0; deepest MD 1200 ft, TVD 1200 ft.");

    const PlotRequest sent = request();
    EXPECT_EQ(sent.survey, (SurveySource{"", "DEVI", "HAZI"}));
    EXPECT_EQ(sent.depth_labels, (std::vector<DepthLabel>{DepthLabel::Md, DepthLabel::Tvd}));
    EXPECT_EQ(sent.depth_axis, DepthAxis::Tvd);
    EXPECT_EQ(window.status(), "Survey: Curves DEVI and HAZI (not yet saved).");

    // Opened again, the dialog shows the choice; Cancel changes nothing.
    const SurveyDialogView again = run_dialog([](SurveyDialog& dialog) {
        EXPECT_TRUE(dialog.tvd_label->isChecked());
        EXPECT_FALSE(dialog.tvdss_label->isChecked());
        EXPECT_TRUE(dialog.tvd_axis->isChecked());
        testing::user_picks(*dialog.source_list, "No survey");
        dialog.cancel_button->click();
    });
    EXPECT_EQ(again.selected, "Curves DEVI and HAZI");
    EXPECT_EQ(request().survey, sent.survey);

    // No survey clears both the survey and the labels.
    run_dialog([](SurveyDialog& dialog) {
        testing::user_picks(*dialog.source_list, "No survey");
        dialog.ok_button->click();
    });
    EXPECT_FALSE(request().survey.has_value());
    EXPECT_TRUE(request().depth_labels.empty());
    EXPECT_EQ(request().depth_axis, DepthAxis::Md);
    EXPECT_EQ(window.status(), "Survey cleared (not yet saved).");
}

TEST_F(SurveyWindow, ACsvFileIsChosenThroughTheServicesAndKeptRelativeToTheLasFile) {
    window.desktop.file_answers.push_back(csv);
    SurveyDialogView chosen;
    run_dialog([&](SurveyDialog& dialog) {
        dialog.csv_button->click();
        dialog.tvdss_label->setChecked(true);
        chosen = view_of(dialog);
        dialog.ok_button->click();
    });
    ASSERT_EQ(window.desktop.open_file_calls.size(), 1u);
    EXPECT_EQ(window.desktop.open_file_calls[0].initial_folder, wells);
    EXPECT_EQ(chosen.selected, "CSV file surveys/deviated survey.csv");
    // 60 degrees built over 300 ft of arc: TVD 1000 + 300 * sin(60) / (pi / 3) = 1248.098 ft.
    EXPECT_EQ(chosen.summary, "3 stations from MD 0; deepest MD 1300 ft, TVD 1248.09800294 ft.");
    EXPECT_EQ(request().survey, (SurveySource{"surveys/deviated survey.csv", "", ""}));
    EXPECT_EQ(request().depth_labels, (std::vector<DepthLabel>{DepthLabel::Md, DepthLabel::Tvdss}));

    // Plot keeps the choice in the companion file, which a fresh window shows again.
    app.widgets().plot_button->click();
    testing::wait_until_idle(app);
    ASSERT_TRUE(window.desktop.errors.empty()) << window.desktop.errors[0].message;
    const CompanionJson record = CompanionJson::parse(testing::read_text(wells / "deviated.json"));
    EXPECT_EQ(record.at("survey"), "surveys/deviated survey.csv");
    EXPECT_EQ(record.at("depth_labels").dump(), R"(["md","tvdss"])");
    TempFolder other_folder;
    WindowUnderTest other{other_folder.path()};
    other.app->load_las(las);
    testing::wait_until_idle(*other.app);
    SurveyDialogView reopened;
    other.desktop.dialog_steps.push_back(
        [&](QDialog& dialog) { reopened = view_of(as_survey_dialog(dialog)); });
    other.app->widgets().survey_button->click();
    EXPECT_EQ(reopened.selected, "CSV file surveys/deviated survey.csv");
    EXPECT_EQ(reopened.sources.size(), 3u);
}

TEST_F(SurveyWindow, ASurveyInErrorShowsItsSentenceAndCannotBeKept) {
    testing::write_text(csv, "MD,INC,AZI\n0,0,0\n900,0,0\n800,1,0\n");
    window.desktop.file_answers.push_back(csv);
    SurveyDialogView faulty;
    run_dialog([&](SurveyDialog& dialog) {
        dialog.csv_button->click();
        faulty = view_of(dialog);
        // A cancelled file dialog changes nothing.
        dialog.csv_button->click();
        EXPECT_EQ(view_of(dialog).selected, faulty.selected);
        dialog.cancel_button->click();
    });
    EXPECT_EQ(faulty.summary,
              "Survey row 4: the measured depth 800 does not increase on the row before (900).");
    EXPECT_FALSE(faulty.ok_enabled);
    EXPECT_FALSE(request().survey.has_value());
    EXPECT_EQ(window.desktop.open_file_calls.size(), 2u);
}

TEST_F(SurveyWindow, TvdssWaitsForAReferenceElevationTheWellStates) {
    const auto tvdss_offered = [this] {
        bool offered = false;
        QString tip;
        run_dialog([&](SurveyDialog& dialog) {
            testing::user_picks(*dialog.source_list, "Curves DEVI and HAZI");
            offered = dialog.tvdss_label->isEnabled();
            tip = dialog.tvdss_label->toolTip();
            dialog.cancel_button->click();
        });
        return std::pair{offered, tip};
    };
    const auto [without, why] = tvdss_offered();
    EXPECT_FALSE(without) << "the fixture states no elevation";
    EXPECT_TRUE(why.contains(QStringLiteral("EKB")));

    // The same well with its kelly bushing stated.
    std::string text = testing::read_text(las);
    text.insert(text.find("~Well Information\n") + 18, " EKB.FT 2500 : Kelly bushing\n");
    testing::write_text(las, text);
    app.load_las(las);
    testing::wait_until_idle(app);
    EXPECT_TRUE(tvdss_offered().first);
}

TEST(SurveyWindowSections, ALas30SurveyDataSetIsOfferedByName) {
    TempFolder folder;
    WindowUnderTest window{folder.path()};
    const fs::path las = folder.path() / "las30.las";
    testing::write_text(
        las,
        "~Version\n VERS. 3.0 : CWLS LOG ASCII STANDARD -VERSION 3.0\n WRAP. NO : One line\n"
        " DLM . COMMA : Delimiter\n~Well\n STRT.M 1000 :\n STOP.M 1002 :\n STEP.M 1 :\n"
        " NULL. -999.25 :\n~Log_Definition\n DEPT.M : Depth {F}\n GR.API : Gamma ray {F}\n"
        "~Log_Data | Log_Definition\n 1000,50\n 1001,60\n 1002,70\n"
        "~Inclinometry_Definition\n MD.M : {F}\n TVD.M : {F}\n AZIM.DEG : {F}\n DEVI.DEG : {F}\n"
        "~Inclinometry_Data | Inclinometry_Definition\n 0,0,0,0\n 1000,1000,0,0\n 1100,1100,0,0\n");
    window.app->load_las(las);
    testing::wait_until_idle(*window.app);
    ASSERT_TRUE(window.desktop.errors.empty()) << window.desktop.errors[0].message;
    SurveyDialogView picked;
    window.desktop.dialog_steps.push_back([&](QDialog& dialog) {
        SurveyDialog& survey = as_survey_dialog(dialog);
        testing::user_picks(*survey.source_list, "Section Inclinometry");
        picked = view_of(survey);
        survey.ok_button->click();
    });
    window.app->widgets().survey_button->click();
    EXPECT_EQ(picked.sources, (std::vector<std::string>{"No survey", "Section Inclinometry"}));
    EXPECT_EQ(picked.summary, "3 stations from MD 0; deepest MD 1100 m, TVD 1100 m.");
    EXPECT_EQ(window.app->form_values().survey, (SurveySource{"", "", "", "Inclinometry"}));
}

}  // namespace
}  // namespace strata
