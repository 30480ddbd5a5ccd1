// The deviation surveys of the Section dialog through the window's services: each well shows its
// survey (its companion file's, or a CSV chosen with Survey...), the datum line names the wells
// that hang in TVD, a chosen CSV reaches the section file and the drawn PDF, and No survey lets it
// go; a survey that does not read keeps Draw from drawing.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "app/section_dialog.h"
#include "app_test_support.h"
#include "config/companion_config.h"
#include "config/las_inspection.h"
#include "las/las_reader.h"
#include "section/section_file.h"
#include "section/section_fixtures.h"
#include "support/pdf_readback.h"

namespace strata {
namespace {

namespace fs = std::filesystem;
using test_support::WellText;
using testing::TempFolder;
using testing::WindowUnderTest;

const fs::path SHIPPED_TEMPLATES = fs::path(STRATA_SOURCE_DIR) / "templates";

// Vertical to 1000 ft, 60 degrees from 1100 ft (the build arc gains 100 sin 60 / (pi / 3) ft).
constexpr const char* DEVIATED_CSV = "MD,INC,AZI\n0,0,45\n1000,0,45\n1100,60,45\n2100,60,45\n";
double deviated_tvd(double md) {
    return 1000.0 + 100.0 * std::sin(std::numbers::pi / 3) / (std::numbers::pi / 3) +
           (md - 1100.0) / 2;
}

// A vertical and B deviated (its survey beside it), hung on elevation: EKB 120 ft and 100 ft, Alpha
// at 1300 ft and 1500 ft MD, so Alpha lies 1180 ft and 1400 ft subsea by MD, and B's 1182.70 ft
// subsea by TVD.
class SectionDialogSurvey : public ::testing::Test {
  protected:
    TempFolder folder;
    fs::path wells = folder / "wells";
    fs::path a = wells / "A.las";
    fs::path b = wells / "B.las";
    fs::path deviated = wells / "B-dev.csv";
    fs::path tops = wells / "tops.csv";
    fs::path output = folder / "output_files";
    std::unique_ptr<WindowUnderTest> window;

    void SetUp() override {
        fs::copy(SHIPPED_TEMPLATES, folder / "templates", fs::copy_options::recursive);
        fs::create_directories(wells);
        testing::write_text(a, test_support::las_text(
                                   WellText{"FT", 1000, 1400, 5, " EKB.FT 120 : Kelly bushing\n"}));
        testing::write_text(b, test_support::las_text(
                                   WellText{"FT", 900, 1900, 5, " EKB.FT 100 : Kelly bushing\n"}));
        testing::write_text(deviated, DEVIATED_CSV);
        testing::write_text(tops, "well,name,depth\nA,Alpha,1300\nB,Alpha,1500\n");
        window = std::make_unique<WindowUnderTest>(folder.path());
    }

    testing::ScriptedDesktop& desktop() { return window->desktop; }

    void in_dialog(std::function<void(SectionDialog&)> steps) {
        desktop().dialog_steps.push_back([steps = std::move(steps)](QDialog& dialog) {
            steps(dynamic_cast<SectionDialog&>(dialog));
        });
    }
    // Adds A and B with the tops table, hung on elevation.
    void pick_wells(SectionDialog& dialog) {
        desktop().files_answers.push_back({a, b});
        dialog.add_button->click();
        desktop().file_answers.push_back(tops);
        dialog.tops_table_button->click();
        testing::user_picks(*dialog.datum_list, ELEVATION_DATUM_TEXT);
    }
    // Survey... for the well in `row`, answered with `csv`.
    void choose_survey(SectionDialog& dialog, int row, const fs::path& csv) {
        dialog.well_list->setCurrentRow(row);
        desktop().file_answers.push_back(csv);
        dialog.survey_button->click();
    }
    void run_section() {
        window->app->make_section();
        testing::wait_until_idle(*window->app);
    }
};

// The page's Alpha labels, left to right: their heights on the page.
std::vector<double> alpha_heights(const fs::path& pdf) {
    std::vector<test_support::PdfWord> alphas;
    for (const test_support::PdfWord& word : test_support::pdf_page_words(pdf, 1)) {
        if (word.text == "Alpha") {
            alphas.push_back(word);
        }
    }
    std::sort(alphas.begin(), alphas.end(),
              [](const auto& left, const auto& right) { return left.x_min < right.x_min; });
    std::vector<double> heights;
    heights.reserve(alphas.size());
    for (const test_support::PdfWord& word : alphas) {
        heights.push_back((word.y_min + word.y_max) / 2);
    }
    return heights;
}

std::vector<std::string> well_texts(const SectionDialog& dialog) {
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(dialog.well_list->count()));
    for (int row = 0; row < dialog.well_list->count(); ++row) {
        texts.push_back(dialog.well_list->item(row)->text().toStdString());
    }
    return texts;
}

TEST_F(SectionDialogSurvey, AChosenSurveyHangsTheWellInTvdOnThePageAndNoSurveyHangsItByMdAgain) {
    const fs::path saved = folder / "north.json";
    std::vector<std::string> shown;
    std::string datum_line;
    SectionRequest chosen;
    in_dialog([&](SectionDialog& dialog) {
        pick_wells(dialog);
        choose_survey(dialog, 1, deviated);
        shown = well_texts(dialog);
        datum_line = dialog.lacks->text().toStdString();
        chosen = dialog.shown_request();
        desktop().save_answers.push_back(saved);
        dialog.save_button->click();
        dialog.name->setText("north");
        dialog.draw_button->click();
    });
    run_section();
    ASSERT_TRUE(desktop().errors.empty()) << desktop().errors[0].message;
    EXPECT_EQ(desktop().open_file_calls.at(2).title, "Select a deviation survey");
    EXPECT_EQ(shown, (std::vector<std::string>{"A.las", "B.las \u2014 survey B-dev.csv"}));
    EXPECT_EQ(datum_line, "Every well can hang on elevation.\nB.las hangs in TVD.");
    EXPECT_EQ(chosen.surveys, (std::map<fs::path, fs::path>{{b, deviated}}));
    EXPECT_EQ(read_section_file(saved).surveys, chosen.surveys);
    EXPECT_EQ(window->status(),
              "Section PDF: north.pdf | HTML: north.html | 2 wells hung on elevation, 1 in TVD");
    const std::vector<double> in_tvd = alpha_heights(output / "north.pdf");

    // The dialog opens on the section drawn, B with its survey; No survey lets it go.
    std::vector<std::string> reopened;
    std::vector<std::string> cleared;
    in_dialog([&](SectionDialog& dialog) {
        reopened = well_texts(dialog);
        dialog.well_list->setCurrentRow(1);
        dialog.clear_survey_button->click();
        cleared = well_texts(dialog);
        datum_line = dialog.lacks->text().toStdString();
        chosen = dialog.shown_request();
        dialog.draw_button->click();
    });
    run_section();
    ASSERT_TRUE(desktop().errors.empty()) << desktop().errors[0].message;
    EXPECT_EQ(reopened, (std::vector<std::string>{"A.las", "B.las \u2014 survey B-dev.csv"}));
    EXPECT_EQ(cleared, (std::vector<std::string>{"A.las", "B.las"}));
    EXPECT_EQ(datum_line, "Every well can hang on elevation.");
    EXPECT_TRUE(chosen.surveys.empty());
    EXPECT_EQ(window->status(),
              "Section PDF: north.pdf | HTML: north.html | 2 wells hung on elevation");
    const std::vector<double> by_md = alpha_heights(output / "north.pdf");

    // A's Alpha stays; B's rises from 220 ft below it to its TVD, 2.70 ft below, on one scale.
    ASSERT_EQ(in_tvd.size(), 2U);
    ASSERT_EQ(by_md.size(), 2U);
    EXPECT_NEAR(in_tvd[0], by_md[0], 0.05);
    const double points_per_foot = (by_md[1] - by_md[0]) / 220.0;
    ASSERT_GT(points_per_foot, 0.0);
    EXPECT_NEAR((in_tvd[1] - in_tvd[0]) / points_per_foot, deviated_tvd(1500) - 100 - 1180, 0.5);
}

TEST_F(SectionDialogSurvey, ShowsTheCompanionFilesSurveyAndAChosenCsvStandsOverIt) {
    PlotRequest companion = load_companion(b, inspect_las(read_las(b))).request;
    companion.survey = SurveySource{"B-dev.csv", "", ""};
    save_companion(b, companion);
    const fs::path vertical = wells / "vertical.csv";
    testing::write_text(vertical, "MD,INC,AZI\n0,0,0\n2000,0,0\n");
    std::vector<std::vector<std::string>> shown;
    std::vector<std::string> datum_lines;
    SectionRequest removed;
    in_dialog([&](SectionDialog& dialog) {
        pick_wells(dialog);
        shown.push_back(well_texts(dialog));
        datum_lines.push_back(dialog.lacks->text().toStdString());
        choose_survey(dialog, 0, vertical);
        choose_survey(dialog, 1, vertical);
        shown.push_back(well_texts(dialog));
        datum_lines.push_back(dialog.lacks->text().toStdString());
        // A removed well takes its chosen survey with it.
        dialog.well_list->setCurrentRow(0);
        dialog.remove_button->click();
        removed = dialog.shown_request();
        dialog.reject();
    });
    run_section();
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_EQ(shown[0], (std::vector<std::string>{
                            "A.las", "B.las \u2014 companion file's survey: CSV file B-dev.csv"}));
    EXPECT_EQ(datum_lines[0], "Every well can hang on elevation.\nB.las hangs in TVD.");
    EXPECT_EQ(shown[1], (std::vector<std::string>{"A.las \u2014 survey vertical.csv",
                                                  "B.las \u2014 survey vertical.csv"}));
    EXPECT_EQ(datum_lines[1], "Every well can hang on elevation.\nA.las and B.las hang in TVD.");
    EXPECT_EQ(removed.surveys, (std::map<fs::path, fs::path>{{b, vertical}}));
}

TEST_F(SectionDialogSurvey, ASurveyThatDoesNotReadKeepsDrawOpenEvenWithWellsLeftOut) {
    const struct Case {
        const char* csv;
        const char* sentence;
    } cases[] = {
        {"MD,INC,AZI\n0,0,0\n1000,200,0\n",
         "B.las: Survey row 3: the inclination 200 is outside 0 to 180 degrees."},
        {"MD,INC,AZI\n0,0,0\n1000,0,0\n500,0,0\n",
         "B.las: Survey row 4: the measured depth 500 does not increase on the row before (1000)."},
    };
    for (const Case& c : cases) {
        const fs::path faulty = wells / "faulty.csv";
        testing::write_text(faulty, c.csv);
        std::string datum_line;
        std::string refused;
        bool drew = true;
        in_dialog([&](SectionDialog& dialog) {
            pick_wells(dialog);
            choose_survey(dialog, 1, faulty);
            dialog.leave_out->setChecked(true);
            datum_line = dialog.lacks->text().toStdString();
            dialog.draw_button->click();
            refused = dialog.message->text().toStdString();
            drew = dialog.result() == QDialog::Accepted;
            dialog.reject();
        });
        run_section();
        SCOPED_TRACE(c.csv);
        EXPECT_FALSE(drew);
        EXPECT_EQ(refused, c.sentence);
        // The datum line gives the same sentence; B, its survey unread, does not hang in TVD.
        EXPECT_EQ(datum_line, refused);
        EXPECT_FALSE(fs::exists(output / "section.pdf"));
    }
}

}  // namespace
}  // namespace strata
