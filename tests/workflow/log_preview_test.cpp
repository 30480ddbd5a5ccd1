// The log the preview draws from the form, and the curve values the readout shows at a depth.

#include "workflow/log_preview.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "common/user_error.h"
#include "config/companion_config.h"
#include "config/vertical_scales.h"
#include "config/deviation_survey.h"
#include "las/las_reader.h"
#include "render/tvd_log.h"
#include "support/synthetic_well.h"
#include "support/temp_folder.h"

namespace strata {
namespace {

namespace fs = std::filesystem;
using test_support::TempFolder;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// GR rises by 1 per foot from 1000 ft; ILD is NULL from 1040 to 1050 ft.
class LogPreviewTest : public ::testing::Test {
  protected:
    TempFolder folder;
    fs::path las = folder.path() / "well.las";
    LasDataSet data;
    LasInspection inspection;

    void SetUp() override {
        const auto depths = test_support::depth_stations(1000, 1100, 0.5);
        std::vector<double> gr;
        std::vector<double> ild;
        for (const double depth : depths) {
            gr.push_back(depth - 1000.0);
            ild.push_back(depth >= 1040.0 && depth <= 1050.0 ? NaN : 20.0);
        }
        test_support::write_synthetic_well(las, "FT", depths,
                                           {{"GR", "GAPI", gr}, {"ILD", "OHMM", ild}});
        data = read_las(las);
        inspection = inspect_las(data);
    }

    PlotForm form() const {
        return form_from_request(inspection, default_request(las, inspection));
    }
};

TEST_F(LogPreviewTest, ReadingsAtAStationBetweenStationsAndInAGap) {
    PlotForm shown = form();
    shown.track_count = 2;
    shown.rows[0].curve = "GR";
    shown.rows[1].curve = "ILD";
    const LogPreview preview = preview_log(data, inspection, las, shown);

    const std::vector<CurveReading> at_station = curve_readings(data, preview.log, 1020.0);
    ASSERT_EQ(at_station.size(), 2U);
    EXPECT_EQ(at_station[0].curve, "GR");
    EXPECT_EQ(at_station[0].unit, "GAPI");
    ASSERT_TRUE(at_station[0].value);
    EXPECT_DOUBLE_EQ(*at_station[0].value, 20.0);
    ASSERT_TRUE(at_station[1].value);
    EXPECT_DOUBLE_EQ(*at_station[1].value, 20.0);
    // The two tracks' palette colours differ, as on the log.
    EXPECT_FALSE(at_station[0].color.r == at_station[1].color.r &&
                 at_station[0].color.g == at_station[1].color.g &&
                 at_station[0].color.b == at_station[1].color.b);

    const std::vector<CurveReading> between = curve_readings(data, preview.log, 1020.25);
    ASSERT_TRUE(between[0].value);
    EXPECT_NEAR(*between[0].value, 20.25, 1e-9);

    const std::vector<CurveReading> in_gap = curve_readings(data, preview.log, 1045.0);
    EXPECT_TRUE(in_gap[0].value);
    EXPECT_FALSE(in_gap[1].value);

    // Outside the drawn interval no curve has a value.
    const std::vector<CurveReading> outside = curve_readings(data, preview.log, 1200.0);
    EXPECT_FALSE(outside[0].value);
}

TEST_F(LogPreviewTest, InALogDrawnInTvdTheReadingsAreAtTheMeasuredDepthUnderThePointer) {
    // Straight from the reference point at 60 degrees: TVD is exactly half the measured depth.
    PlotRequest request = default_request(las, inspection);
    request.tracks = {TrackRequest{"GR"}};
    request.survey = SurveySource{"survey.csv", "", ""};
    request.depth_axis = DepthAxis::Tvd;
    PreparedLog log = prepare_log(data, request);
    attach_survey(log, data, request,
                  deviation_survey(std::vector<SurveyStation>{{0, 60, 30}, {5000, 60, 30}}, {},
                                   DepthUnit::Feet, DepthUnit::Feet));

    ASSERT_TRUE(measured_depth_at(log, 510.0));
    EXPECT_NEAR(*measured_depth_at(log, 510.0), 1020.0, 1e-6);
    const std::vector<CurveReading> readings = curve_readings(data, log, 510.0);
    ASSERT_TRUE(readings[0].value);
    EXPECT_NEAR(*readings[0].value, 20.0, 1e-6);  // GR at MD 1020 ft, not at 510 ft
    // A log in MD reads at the depth itself.
    const PreparedLog in_md = prepare_log(data, default_request(las, inspection));
    EXPECT_EQ(measured_depth_at(in_md, 1020.0), 1020.0);
}

TEST_F(LogPreviewTest, PagesAreThePdfsAndFollowTheScale) {
    PlotForm shown = form();
    const LogPreview preview = preview_log(data, inspection, las, shown);
    ASSERT_FALSE(preview.pages.empty());
    EXPECT_DOUBLE_EQ(preview.pages.front().page_start, preview.log.effective.start);
    EXPECT_DOUBLE_EQ(preview.pages.back().page_end, preview.log.effective.end);
    // A larger scale (more inches per 100 ft) needs more pages for the same interval.
    PlotForm larger = shown;
    for (const VerticalScale& scale : vertical_scales_of(DepthUnit::Feet)) {
        if (scale.inches_per_unit > preview.log.vertical_scale.inches_per_unit) {
            larger.vertical_scale = static_cast<int>(scale.number);
        }
    }
    const LogPreview more = preview_log(data, inspection, las, larger);
    EXPECT_GT(more.pages.size(), preview.pages.size());
}

TEST_F(LogPreviewTest, AFormThatDoesNotValidateThrowsItsSentence) {
    PlotForm bad = form();
    bad.depth_start = "abc";
    try {
        preview_log(data, inspection, las, bad);
        FAIL() << "no error";
    } catch (const UserError& error) {
        EXPECT_NE(std::string(error.what()).find("Depth Start"), std::string::npos) << error.what();
    }
    PlotForm missing = form();
    missing.rows[0].curve = "NOPE";
    EXPECT_THROW(preview_log(data, inspection, las, missing), UserError);
}

TEST_F(LogPreviewTest, FormsDifferingOnlyInHiddenRowsOrNotesDrawTheSameLog) {
    PlotForm a = form();
    a.track_count = 1;
    PlotForm b = a;
    b.rows[1].curve = "OTHER";
    b.notes.push_back({"GR", "a note"});
    EXPECT_TRUE(same_log_form(a, b));
    b.depth_end = "1090";
    EXPECT_FALSE(same_log_form(a, b));
    PlotForm c = a;
    c.tops.push_back({"Top A", 1050.0});
    EXPECT_FALSE(same_log_form(a, c));
}

TEST_F(LogPreviewTest, ASurveyOrDepthLabelsChangedDrawAnotherLog) {
    const PlotForm a = form();
    const std::function<void(PlotForm&)> changes[] = {
        [](PlotForm& f) { f.survey = SurveySource{"deviation.csv", "", ""}; },
        [](PlotForm& f) { f.depth_labels = {DepthLabel::Md, DepthLabel::Tvd}; },
    };
    for (const auto& change : changes) {
        PlotForm b = a;
        change(b);
        EXPECT_FALSE(same_log_form(a, b));
    }
    PlotForm csv = a;
    csv.survey = SurveySource{"deviation.csv", "", ""};
    PlotForm section = csv;
    section.survey = SurveySource{"", "", "", "Inclinometry"};
    EXPECT_FALSE(same_log_form(csv, section));
    PlotForm tvdss = csv;
    tvdss.depth_labels = {DepthLabel::Md, DepthLabel::Tvdss};
    PlotForm tvd = csv;
    tvd.depth_labels = {DepthLabel::Md, DepthLabel::Tvd};
    EXPECT_FALSE(same_log_form(tvd, tvdss));
}

}  // namespace
}  // namespace strata
