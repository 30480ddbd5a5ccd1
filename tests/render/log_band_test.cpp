// A band of the on-screen log drawn at a scale other than the log's: its depth labels, in their
// own column or left of the first track, stand on the band's own major grid, with the lines a
// survey adds under them, as an HTML segment of the log draws them.

#include "render/log_band.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "las/las_reader.h"
#include "plot/ticks.h"
#include "render/depth_ticks.h"
#include "render/tvd_log.h"
#include "support/plot_requests.h"
#include "support/synthetic_well.h"
#include "support/temp_folder.h"

namespace strata {
namespace {

namespace fs = std::filesystem;

// GR every half foot from 900 to 2100 ft, drawn at 5 in / 100 ft (majors every 20 ft) and shown
// at 2 in / 100 ft (majors every 50 ft).
class LogBandTest : public ::testing::Test {
  protected:
    LasDataSet write_well() {
        const std::vector<double> depths = test_support::depth_stations(900.0, 2100.0, 0.5);
        std::vector<double> gr;
        for (const double d : depths) {
            gr.push_back(60.0 + 40.0 * std::sin(d / 7.0));
        }
        test_support::write_synthetic_well(las_, "FT", depths, {{"GR", "API", gr}});
        return read_las(las_);
    }
    PlotRequest request_of(DepthTrack place) const {
        PlotRequest request =
            test_support::plot_request(las_, 1000.0, 2000.0, DepthUnit::Feet, 5,
                                       {test_support::track("GR"), test_support::track("GR")});
        request.depth_track = place;
        return request;
    }

    test_support::TempFolder folder_;
    const fs::path las_ = folder_.path() / "well.las";
    const VerticalScale shown = vertical_scale_rows::imperial(2, 50, "2 in / 100 ft");
};

std::vector<std::string> texts_of(const plot::Figure& figure) {
    std::vector<std::string> texts;
    for (const plot::FigureText& text : figure.texts) {
        texts.push_back(text.text);
    }
    return texts;
}

TEST_F(LogBandTest, DepthLabelsInTheirOwnColumnFollowTheBandsScale) {
    const LasDataSet well = write_well();
    const PlotRequest request = request_of(DepthTrack::AfterFirst);
    const PreparedLog log = prepare_log(well, request);
    ASSERT_TRUE(log.columns.depth_column);
    ASSERT_NE(log.vertical_scale.major, shown.major);
    const plot::Figure band =
        log_band_figure(well.index(), log, {}, 1000.0, 1400.0, shown, well.index());

    std::vector<std::string> expected;
    for (const double depth : depth_ticks(1000.0, 1400.0, shown.major)) {
        expected.push_back(plot::tick_label(depth));
    }
    EXPECT_EQ(texts_of(band), expected);
    // The grid under them is the band's too.
    EXPECT_EQ(band.axes.front().yaxis.major.positions, depth_ticks(1000.0, 1400.0, shown.major));
}

TEST_F(LogBandTest, ASurveysLinesStandUnderTheLabelsWhereverTheyAre) {
    const LasDataSet well = write_well();
    for (const DepthTrack place : {DepthTrack::LeftOfFirst, DepthTrack::AfterFirst}) {
        SCOPED_TRACE(place == DepthTrack::AfterFirst ? "own column" : "left of the first track");
        PlotRequest request = request_of(place);
        request.survey = SurveySource{"survey.csv", "", ""};
        request.depth_labels = {DepthLabel::Md, DepthLabel::Tvd};
        PreparedLog log = prepare_log(well, request);
        // Straight at 60 degrees from the reference point: TVD is half the measured depth.
        const std::vector<SurveyStation> slant{{0, 60, 30}, {5000, 60, 30}};
        attach_survey(log, well, request,
                      deviation_survey(slant, {}, DepthUnit::Feet, DepthUnit::Feet));
        const plot::Figure band =
            log_band_figure(well.index(), log, {}, 1000.0, 1400.0, shown, well.index());
        const std::vector<std::string> texts = texts_of(band);
        for (const double depth : depth_ticks(1000.0, 1400.0, shown.major)) {
            const std::string tvd = std::to_string(static_cast<int>(depth / 2)) + ".0";
            EXPECT_NE(std::find(texts.begin(), texts.end(), tvd), texts.end()) << tvd;
        }
    }
}

}  // namespace
}  // namespace strata
