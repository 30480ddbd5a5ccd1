// plot_well with a deviation survey: the record's CSV read beside the LAS file, its notes among
// the plot's, and a faulty survey the plot's one sentence with nothing written.

#include "workflow/plot_survey.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "config/companion_config.h"
#include "support/synthetic_well.h"
#include "support/temp_folder.h"
#include "workflow/plot_workflow.h"

namespace strata {
namespace {

namespace fs = std::filesystem;

class PlotSurveyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(las_.parent_path() / "surveys");
        const std::vector<double> depths = test_support::depth_stations(1000.0, 2000.0, 0.5);
        std::vector<double> gr(depths.size(), 70.0);
        test_support::write_synthetic_well(las_, "FT", depths, {{"GR", "API", gr}});
    }
    void write_survey(const std::string& text) const {
        std::ofstream(las_.parent_path() / "surveys" / "dev.csv") << text;
    }
    PlotOutcome plot(DepthAxis axis, bool with_survey) const {
        PlotOutputs outputs;
        outputs.output_folder = [this] {
            fs::create_directories(out_);
            return out_;
        };
        return plot_well(
            las_,
            [&](const LasInspection& well) {
                PlotForm form = form_from_request(well, default_request(las_, well));
                if (with_survey) {
                    form.survey = SurveySource{"surveys/dev.csv", "", ""};
                    form.depth_labels = {DepthLabel::Md, DepthLabel::Tvd};
                }
                form.depth_axis = axis;
                return form;
            },
            outputs, {}, "t");
    }

    test_support::TempFolder folder_;
    const fs::path las_ = folder_.path() / "wells" / "well.las";
    const fs::path out_ = folder_.path() / "out";
};

TEST_F(PlotSurveyTest, TheRecordsSurveyIsReadBesideTheWellAndItsNotesJoinThePlots) {
    write_survey("MD,INC,AZI\n0,0,0\n1000,20,90\n1950,35,90\n");
    const PlotOutcome outcome = plot(DepthAxis::Tvd, true);
    EXPECT_TRUE(fs::exists(outcome.pdf_file));
    const Note reach{"survey",
                     "The survey ends at MD 1950 ft; TVD below it is carried on straight from "
                     "the last station."};
    EXPECT_NE(std::find(outcome.notes.begin(), outcome.notes.end(), reach), outcome.notes.end());
    std::ifstream saved(outcome.companion_file);
    const std::string record((std::istreambuf_iterator<char>(saved)), {});
    EXPECT_NE(record.find(R"("depth_axis": "tvd")"), std::string::npos) << record;
    EXPECT_NE(record.find(R"("survey": "surveys/dev.csv")"), std::string::npos) << record;
}

TEST_F(PlotSurveyTest, AFaultySurveyIsThePlotsOneSentenceAndNothingIsWritten) {
    const struct {
        std::string csv;  // empty: no survey named
        DepthAxis axis;
        std::string sentence;
    } cases[] = {
        {"MD,INC,AZI\n0,0,0\n500,200,0\n", DepthAxis::Md,
         "Survey row 3: the inclination 200 is outside 0 to 180 degrees."},
        {"MD,INC,AZI\n0,0,0\n1500,10,0\n", DepthAxis::Md,
         "The survey ends at MD 1500 ft; the plotted interval reaches 2000 ft, beyond the 150 ft "
         "it may be carried on straight."},
        {"", DepthAxis::Tvd, "The log is asked in TVD, but no survey is named."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sentence);
        write_survey(c.csv);
        try {
            (void)plot(c.axis, !c.csv.empty());
            ADD_FAILURE() << "no refusal";
        } catch (const std::exception& error) {
            EXPECT_EQ(std::string(error.what()), c.sentence);
        }
        EXPECT_FALSE(fs::exists(out_));
        EXPECT_FALSE(fs::exists(las_.parent_path() / "well.json"));
    }
}

}  // namespace
}  // namespace strata
